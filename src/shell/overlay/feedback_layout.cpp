/*
 * Builds the feedback layer: two word pictures under one movable node, and a burst node with three
 * designs of fireworks. A design is a list of actions, one per launch point. CoBurst fires them
 * one by one in list order and then all together, so the order of the positions here is the order
 * on screen. The parts have to exist before the component that refers to them, so the components
 * are attached last.
 */
#include "engine/sounds.h"
#include "shell/kit/scenery.h"
#include "shell/kit/text.h"
#include "shell/overlay/feedback.h"
#include "shell/overlay/overlay_layout.h"

namespace lyrabee::Container {
namespace {

using Design = CommonUI_Feedback_Complete::Design;

// AddFireworksDesign takes its tones from this list by index, so it must hold at least as many
// tones as there are fireworks, four at present.
constexpr kit::Tone kPartyTones[] = {kit::kHoney, kit::kCoral, kit::kGrape, kit::kTeal, kit::kSky};

/// Coloured letters with a white edge and a shadow.
TextStyle Shout(float size, const kit::Tone& tone) {
  return {.size = size,
          .color = tone.base,
          .outline_width = 10,
          .outline_color = kWhite,
          .shadow_offset = {0, 8},
          .shadow_color = kit::kInk.WithAlpha(0.2F)};
}

/// Makes a picture that is unseen until its state "Fire" swells it and fades it away.
Animator& MakeFlash(Node& picture, double from_scale, double to_scale) {
  auto& animator = picture.Attach<Animator>();
  animator.Define("Rest").Key(picture, Property::kAlpha, {{0, 0}});
  // The picture reaches its full size at 0.45, stays opaque until 0.55 and is gone at 0.9, back at
  // the alpha that "Rest" holds.
  animator.Define("Fire")
      .Key(picture, Property::kScale, {{0, from_scale}, {0.45, to_scale, Ease::kOutBack}})
      .Key(picture, Property::kAlpha, {{0, 1}, {0.55, 1}, {0.9, 0}});
  animator.SetDefaultState("Rest");
  return animator;
}

// The action is bound to `flash`; the particles are a second object, so they are held by Ref and
// tested before each burst.
Action<> Firing(Animator& flash, Particles& particles, int count) {
  return {&flash, [&flash, particles = Ref<Particles>(particles), count] {
            flash.Play("Fire");
            if (particles) particles->Burst(count);
          }};
}

/// Party poppers along the bottom edge.
Design AddConfettiDesign(Node& parent) {
  const Art scrap = "shell/kit/particle-confetti";
  std::vector<Color> tints;
  for (const kit::Tone& tone : kPartyTones) tints.push_back(tone.base);

  Design design;
  for (const float x : {-800.0F, 800.0F, -330.0F, 330.0F}) {
    // Tilts each popper towards the middle, 90 being straight up: x = -800 gives about 61 degrees,
    // leaning right, and x = 800 about 119, leaning left.
    const double aim = 90 + x / 28;
    auto place = parent.Add("Popper").At(x, -430);
    auto confetti = place.Add<Particles>("Confetti", {.arts = {scrap, scrap, "shell/kit/particle-streamer"},
                                                      .tints = tints,
                                                      .seconds = {1.4, 1.9},
                                                      .speed = {1000, 2800},
                                                      .degrees = {aim - 22, aim + 22},
                                                      .scale = {0.8, 1.4},
                                                      .spin = {-400, 400},
                                                      .gravity = {0, -900},
                                                      .drag = 2});
    auto popper = place.Add<Picture>("Cone", "shell/overlay/popper");
    popper->SetFlip(x > 0);
    design.push_back(Firing(MakeFlash(popper, 0.6, 1.1), confetti, 18));
  }
  return design;
}

Design AddFireworksDesign(Node& parent) {
  Design design;
  for (const Vec2 position : {Vec2{-600, 170}, Vec2{580, 190}, Vec2{-240, -160}, Vec2{260, -130}}) {
    // Read before the push below, so the first firework gets tone 0 and the fourth tone 3.
    const kit::Tone& tone = kPartyTones[design.size()];
    auto place = parent.Add("Firework").At(position);
    auto rays = place.Add<Picture>("Rays", "shell/overlay/firework").Tinted(tone.base);
    auto stars =
        place.Add<Particles>("Stars", {.arts = {"shell/kit/particle-star", "shell/kit/particle-sparkle"},
                                       .tints = {tone.base, tone.light, kit::kHoney.light, kWhite},
                                       .seconds = {1.1, 1.7},
                                       .speed = {600, 1250},
                                       .scale = {0.7, 1.4},
                                       .growth = 0.5,
                                       .spin = {-200, 200},
                                       .gravity = {0, -380},
                                       .drag = 3});
    design.push_back(Firing(MakeFlash(rays, 0.2, 1.3), stars, 16));
  }
  return design;
}

Design AddBalloonDesign(Node& parent) {
  std::vector<Art> arts;
  for (const kit::Tone& tone : kPartyTones) arts.push_back(kit::Toned("shell/overlay/balloon", tone));

  Design design;
  for (const float x : {-690.0F, 230.0F, -230.0F, 690.0F}) {
    // The pull is upward here, unlike the confetti's, so the balloons gain speed as they rise.
    // They start at -680, well below the poppers at -430, and so come up from under the edge.
    auto balloons = parent.Add<Particles>("Balloons", {.arts = arts,
                                                       .seconds = {1.9},
                                                       .speed = {450, 850},
                                                       .degrees = {82, 98},
                                                       .scale = {0.9, 1.4},
                                                       .gravity = {0, 260}});
    // There is no flash picture here: the action calls Burst directly, three balloons a shot.
    design.emplace_back(balloons.At(x, -680).Sized(420, 0), &Particles::Burst, 3);
  }
  return design;
}

}  // namespace

Placed<CommonUI_Feedback> AddFeedbackLayer(Node& overlay, const std::vector<AudioClip>& try_again_voices) {
  auto layer = overlay.Add("Feedback");
  // PlaceWords moves this node, so only the words follow it; the burst hangs on the layer and
  // stays put.
  auto place = layer.Add("Place");
  auto cloud = place.Add<Picture>("TryAgain", "shell/overlay/retry-cloud");
  auto splash = place.Add<Picture>("Praise", "shell/overlay/praise-splash");
  auto burst = layer.Add("Complete");
  // The particles are children of the node that CoBurst hides, so their longest life, 1.9 seconds,
  // has to stay under the 2.0 seconds it waits after the last salvo.
  auto& complete = burst.Attach<CommonUI_Feedback_Complete>(
      {{AddConfettiDesign(burst), AddFireworksDesign(burst), AddBalloonDesign(burst)},
       Sound("common/complete")});
  return layer.Attach<CommonUI_Feedback>(
      {.objPlace = place,
       .objTryAgain = cloud,
       .arTryAgainSound = try_again_voices,
       .Txt_Worng = kit::Line(cloud, "Words", {}, Shout(130, kit::kGrape), 760).At(0, 10),
       .objRight = splash,
       .txtRight = kit::Line(splash, "Words", {}, Shout(150, kit::kCoral), 860).At(0, 8),
       .objComplete = complete});
}

}  // namespace lyrabee::Container
