/*
 * Builds the figures and effects by adding a node to the given parent and handing back its
 * placement, so that a caller can go on to position, scale or extend it in the same expression.
 * The clips and the state of a figure come from the caller, while art paths and particle settings
 * are fixed here. `PopIn` differs: it adds nothing, and animates a node that already exists.
 */
#include "shell/kit/scenery.h"

#include "shell/kit/palette.h"

namespace lyrabee::kit {

Placed<Puppet> Panda(Node& parent, std::string name, std::string state, std::string clips) {
  return parent.Add<Puppet>(std::move(name), {"shell/kit/panda", std::move(clips), std::move(state)});
}

Placed<Puppet> Child(Node& parent, std::string name, std::string state, std::string clips) {
  return parent.Add<Puppet>(std::move(name), {"shell/kit/child", std::move(clips), std::move(state)});
}

Placed<Picture> Shadow(Node& parent, float width) {
  // The height is a fifth of the width: 300 wide gives 60 high.
  return parent.Add<Picture>("Shadow", "shell/kit/shadow").Sized(width, width / 5);
}

Placed<Picture> Cloud(Node& parent, int shape, Vec2 position, float scale) {
  constexpr float kWindSpeed = 14;  // Nearer clouds are larger, and pass faster.
  // The scale sets both size and speed: at 0.5 a cloud moves 7 units a second, at 2 it moves 28.
  return parent.Add<Picture>("Cloud", "shell/kit/cloud-" + std::to_string(shape))
      .At(position)
      .Scaled(scale)
      .With<Drift>({.velocity = {kWindSpeed * scale, 0}});
}

Placed<Particles> Sparkles(Node& parent, std::string name) {
  return parent.Add<Particles>(std::move(name),
                               {.arts = {"shell/kit/particle-star", "shell/kit/particle-sparkle"},
                                .tints = {kHoney.light, kHoney.light, kWhite, kCoral.light},
                                .seconds = {0.6, 1},
                                .speed = {350, 900},
                                .scale = {0.5, 1.1},
                                .growth = 0.6,
                                .spin = {-180, 180},
                                .gravity = {0, -500},
                                .drag = 3});
}

Placed<Particles> Confetti(Node& parent, std::string name) {
  const Art scrap = "shell/kit/particle-confetti";
  // The source is a line as wide as the design and without height, 30 units beyond its upper edge
  // if the parent is centred. The directions lie within 20 degrees of 270, straight down.
  return parent
      .Add<Particles>(std::move(name),
                      {.arts = {scrap, scrap, "shell/kit/particle-streamer", "shell/kit/particle-star"},
                       .tints = {kHoney.light, kCoral.light, kLeaf.light, kSky.light, kGrape.light},
                       .burst = 20,
                       .rate = 16,
                       .seconds = {3, 4},
                       .speed = {220, 420},
                       .degrees = {250, 290},
                       .scale = {0.45, 0.8},
                       .spin = {-240, 240}})
      .Sized(kDesignSize.x, 0)
      .At(0, kDesignSize.y / 2 + 30);
}

Tween PopIn(Node& node, float scale) {
  // The tween is given only its goal, so the start must be set first: for a `scale` of 2 it runs
  // from 1.4 to 2.
  node.SetScale(0.7F * scale);
  return tween::Scale(node, scale, 0.3, {.ease = Ease::kOutBack, .unscaled = true});
}

}  // namespace lyrabee::kit
