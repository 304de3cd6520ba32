/*
 * Switches the skier between a standing and a moving form and plays his jumps, poses and last
 * flight. Jumps belong to the moving form and are found by clip name, while the timed poses swap
 * one node for another and back again. The last flight borrows the `complete` node and leaves it
 * hidden where it began.
 */
#include "games/ski/skier.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "games/ski/sounds.h"

namespace lyrabee::gameSki {
namespace {

constexpr Vec2 kFlightEnd{-2750, 145};
constexpr float kFlightScale = 3;
/// He creeps off, and then he is gone.
constexpr float kFlightPower = 5;

// The flight of the last jump, outside the routine so that its lambda is a plain function.
void FlyToTheFinish(Node& flyer, Vec2 start) {
  // With a power of 5 he has covered about 3% of the way at half time and 59% at nine tenths.
  // Place and size share this one value, so they stay in step.
  const auto fly = [&flyer, start](float t) {
    const float share = std::pow(t, kFlightPower);
    flyer.SetPosition(start + (kFlightEnd - start) * share);
    flyer.SetScale(Lerp(1.0F, kFlightScale, share));
  };
  tween::Value(flyer, 0, 1, 1, {&flyer, fly});
}

}  // namespace

void playerControlScript::ShowForm(bool moving) {
  ui_.standing->SetActive(!moving);
  ui_.moving->SetActive(moving);
}

float playerControlScript::skiJumpPlayer(int lineNum, bool right) {
  movePlayer();
  PlaySound(SkiSound::kRun);
  PlaySound(SkiSound::kTakeOff);
  // The name must match a clip defined on the animator: lane 2 and a wrong choice give
  // "skiJump_line_2_incorrect".
  ui_.skiJump->CrossFade("skiJump_line_" + std::to_string(lineNum) + (right ? "_correct" : "_incorrect"), 0);
  return ui_.skiJump->Length();
}

Routine playerControlScript::CoPose(Ref<Node> pose, Ref<Node> partner, double time) {
  pose->SetActive(true);
  // The partner gives way while the pose shows and is always the one left showing.
  partner->SetActive(false);
  co_await Seconds(time);
  pose->SetActive(false);
  partner->SetActive(true);
}

Routine playerControlScript::co_sentenceCompletePlayer(double time) {
  Node& flyer = *ui_.complete;
  const Vec2 start = flyer.Position();
  flyer.SetActive(true);
  ui_.idle->SetActive(false);
  FlyToTheFinish(flyer, start);
  co_await Seconds(time);
  // A `time` below the flight's one second ends it early. The tween has to go before the node is
  // put back, or it would carry the flyer off again.
  tween::Cancel(flyer);
  flyer.SetPosition(start);
  flyer.SetScale(1);
  flyer.SetActive(false);
}

}  // namespace lyrabee::gameSki
