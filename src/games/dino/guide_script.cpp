/*
 * Loops a three-second demonstration: one routine replays the finger's tap, while the other puts
 * the piece back at its start, grips it and carries it to its target.
 */
#include "games/dino/guide_script.h"

#include "base/log.h"

namespace lyrabee::gameDino {
namespace {

constexpr double kGripSeconds = 0.5;
constexpr double kDelaySeconds = 1;
constexpr double kCarrySeconds = 2;

}  // namespace

Routine tapFingerEventScript::co_tapEvent(double duration) {
  while (true) {
    tap_->Play("Tap");
    co_await Seconds(duration);
  }
}

void guideScript::OnEnable() {
  ui_.fingerEventScript->tapStart(kDelaySeconds + kCarrySeconds);
  StartRoutine(co_objectMove());
}

Routine guideScript::co_objectMove() {
  Node& piece = *ui_.objMove;
  log::Debug("check to : ({}, {})", ui_.to.x, ui_.to.y);
  log::Debug("check from : ({}, {})", from.x, from.y);
  log::Debug("check flag : True");
  while (true) {
    tween::Cancel(piece);
    piece.SetPosition(from);
    ui_.hold(false);
    tween::Move(piece, ui_.to, kCarrySeconds, {.ease = Ease::kOutQuad, .delay = kDelaySeconds});
    co_await Seconds(kGripSeconds);
    ui_.hold(true);
    // Waits out the rest of the carry: 1 + 2 - 0.5 = 2.5 seconds, so a pass lasts 3 seconds, as
    // long as the finger's tap.
    co_await Seconds(kDelaySeconds + kCarrySeconds - kGripSeconds);
  }
}

}  // namespace lyrabee::gameDino
