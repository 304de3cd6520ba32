#include "engine/sounds.h"
#include "shell/kit/scenery.h"
#include "shell/kit/text.h"
#include "shell/overlay/feedback.h"
#include "shell/overlay/overlay_layout.h"

namespace lyrabee::Container {
namespace {

using Design = CommonUI_Feedback_Complete::Design;

const std::vector<Color>& PartyTints() {
  static const std::vector kTints{kit::kHoney.light, kit::kCoral.light, kit::kLeaf.light, kit::kSky.light,
                                  kit::kGrape.light};
  return kTints;
}

/// Coloured letters with a white edge and a shadow.
TextStyle Shout(float size, const kit::Tone& tone) {
  return {.size = size,
          .color = tone.base,
          .outline_width = 10,
          .outline_color = kWhite,
          .shadow_offset = {0, 8},
          .shadow_color = kit::kInk.WithAlpha(0.2F)};
}

/// Confetti shot up from along the bottom edge.
Design AddConfettiDesign(Node& parent) {
  const Art scrap = "shell/kit/particle-confetti";
  Design design;
  for (const float x : {-860.0F, 860.0F, -380.0F, 380.0F}) {
    const double aim = 90 + x / 26;
    design.push_back({parent
                          .Add<Particles>("Confetti", {.arts = {scrap, scrap, "shell/kit/particle-streamer"},
                                                       .tints = PartyTints(),
                                                       .seconds = {1.4, 1.9},
                                                       .speed = {1100, 2700},
                                                       .degrees = {aim - 18, aim + 18},
                                                       .scale = {0.6, 1.1},
                                                       .spin = {-400, 400},
                                                       .gravity = {0, -900},
                                                       .drag = 2})
                          .At(x, -540),
                      20});
  }
  return design;
}

Design AddFireworksDesign(Node& parent) {
  Design design;
  for (const Vec2 place : {Vec2{-560, 200}, Vec2{540, 240}, Vec2{-240, -140}, Vec2{300, -110}}) {
    const Color tint = PartyTints()[design.size()];
    design.push_back(
        {parent
             .Add<Particles>("Firework", {.arts = {"shell/kit/particle-star", "shell/kit/particle-sparkle"},
                                          .tints = {tint, tint, kit::kHoney.light, kWhite},
                                          .seconds = {1.1, 1.7},
                                          .speed = {600, 1250},
                                          .scale = {0.7, 1.4},
                                          .growth = 0.5,
                                          .spin = {-200, 200},
                                          .gravity = {0, -380},
                                          .drag = 3})
             .At(place),
         20});
  }
  return design;
}

Design AddBalloonDesign(Node& parent) {
  std::vector<Art> balloons;
  for (const kit::Tone& tone : {kit::kLeaf, kit::kHoney, kit::kSky, kit::kCoral, kit::kGrape}) {
    balloons.push_back(kit::Toned("shell/overlay/balloon", tone));
  }
  Design design;
  for (const float x : {-690.0F, 230.0F, -230.0F, 690.0F}) {
    design.push_back({parent
                          .Add<Particles>("Balloons", {.arts = balloons,
                                                       .seconds = {1.9},
                                                       .speed = {450, 850},
                                                       .degrees = {82, 98},
                                                       .scale = {0.9, 1.4},
                                                       .gravity = {0, 260}})
                          .At(x, -680)
                          .Sized(420, 0),
                      3});
  }
  return design;
}

}  // namespace

Placed<CommonUI_Feedback> AddFeedbackLayer(Node& overlay, const std::vector<AudioClip>& try_again_voices) {
  auto layer = overlay.Add("Feedback");
  auto cloud = layer.Add<Picture>("TryAgain", "shell/overlay/retry-cloud");
  auto splash = layer.Add<Picture>("Praise", "shell/overlay/praise-splash");
  auto burst = layer.Add("Complete");
  auto& complete = burst.Attach<CommonUI_Feedback_Complete>(
      {{AddConfettiDesign(burst), AddFireworksDesign(burst), AddBalloonDesign(burst)},
       Sound("common/complete")});
  return layer.Attach<CommonUI_Feedback>(
      {.objTryAgain = cloud,
       .arTryAgainSound = try_again_voices,
       .Txt_Worng = kit::Line(cloud, "Words", {}, Shout(130, kit::kGrape), 760).At(0, 10),
       .objRight = splash,
       .txtRight = kit::Line(splash, "Words", {}, Shout(150, kit::kCoral), 860).At(0, 8),
       .objComplete = complete});
}

}  // namespace lyrabee::Container
