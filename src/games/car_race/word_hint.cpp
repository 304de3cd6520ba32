/*
 * Plays the idle hint in an endless loop: after Reset the hand and the light move left together in
 * small steps, the bubble lights up on the way, and the hand then tilts to tap it.
 */
#include "games/car_race/word_hint.h"

#include "games/car_race/torch.h"

namespace lyrabee::Racing {
namespace {

constexpr int kSteps = 80;
constexpr int kStepThatFinds = 51;
constexpr float kOffsetPerStep = 0.003F;
constexpr float kHandPerStep = -0.0075F * kWorldUnit;
constexpr float kUnlitAlpha = 0.4F;
constexpr Vec2 kTapTilt{30, 0};
constexpr double kTapSeconds = 0.5;

}  // namespace

void RacingWordAffordance::Reset() {
  ui_.light->SetOffset({});
  ui_.hand->SetPosition({});
  ui_.hand->SetTurn({});
  ui_.img->SetAlpha(kUnlitAlpha);
  ui_.point->SetScale(0.5F);
  ui_.point->SetAlpha(1);
  ui_.point->SetActive(false);
}

Routine RacingWordAffordance::Affordance() {
  for (;;) {
    Reset();
    for (int step = 1; step <= kSteps; ++step) {
      ui_.hand->SetX(kHandPerStep * step);
      ui_.light->SetOffset({kOffsetPerStep * step, 0});
      if (step == kStepThatFinds) ui_.img->SetAlpha(1);
      co_await Seconds(0.01);
    }

    co_await tween::Turn(*ui_.hand, kTapTilt, kTapSeconds);
    ui_.point->SetPosition(ui_.hand->Position());
    ui_.point->SetActive(true);
    // These three run side by side and are done after 0.5 s; the 2 s wait keeps Reset from cutting
    // into them.
    tween::Turn(*ui_.hand, {}, kTapSeconds);
    tween::Scale(*ui_.point, 1.0F, kTapSeconds);
    tween::Fade(*ui_.point, 0, kTapSeconds);
    co_await Seconds(2);
  }
}

}  // namespace lyrabee::Racing
