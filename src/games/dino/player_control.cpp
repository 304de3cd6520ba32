/*
 * Plays the boy's motions by pairing animator poses with tweens and timed waits, so that a caller
 * can await the end of each. Positions are measured from his home, to which the hop and the walk
 * after a fall return him. Being hit and being kidnapped share the same knock-over and differ only
 * in what follows.
 */
#include "games/dino/player_control.h"

#include "core/media/sound_manager.h"
#include "games/dino/dino_control.h"
#include "games/dino/game_dino_manager.h"

namespace lyrabee::gameDino {
namespace {

using Container::SoundManager;

/// Of a hop, and of each part of a fall: down, lying, up, and home.
constexpr double kBeatSeconds = 0.5;
constexpr double kFlinchSeconds = 0.15;
constexpr double kCheerSeconds = 1.6;
constexpr double kLongCheerSeconds = 4;
constexpr double kRunOffSeconds = 1;
constexpr float kRunOffX = 1200;
constexpr double kFlightSeconds = 1.5;
/// He is taken off the dinosaur just before it is put back at its start.
constexpr double kCarriedSeconds = 1.45;
constexpr double kGoneSeconds = 1.5;
constexpr float kLyingDegrees = -90;

// From his home.
constexpr Vec2 kHopBend{0, 100};
constexpr Vec2 kFallBend{70, 200};
constexpr Vec2 kLying{250, -50};
constexpr Vec2 kRiseBend{250, 60};
constexpr Vec2 kRisen{250, 0};

}  // namespace

// Undoes what the motions leave behind: the run-off position, the lying rotation, the figure's
// half turn and the hiding after a kidnapping.
void playerControlScript::fn_init() {
  SetActive(true);
  GetNode().SetPosition(ui_.playerLocalPos);
  GetNode().SetRotation(0);
  ui_.figure->SetRotation(0);
  ui_.figure->SetTurn({});
  ui_.poses->Play("idle");
  if (ui_.img_dino_complete) ui_.img_dino_complete->SetActive(false);
}

Routine playerControlScript::surprisePlayer() {
  ui_.poses->Play("hit");
  const Vec2 from = GetNode().Position();
  // Ends at home and not at `from`, so a hop that begins elsewhere still brings him back.
  tween::MoveAlong(GetNode(), {from, from + kHopBend, from + kHopBend, ui_.playerLocalPos}, kBeatSeconds);
  co_await Seconds(kBeatSeconds);
  ui_.poses->Play("idle");
}

Routine playerControlScript::correctPlayer() {
  ui_.poses->Play("correct");
  co_await Seconds(kCheerSeconds);
  ui_.poses->Play("idle");
}

Routine playerControlScript::completePlayer() {
  if (ui_.img_dino_complete) {
    ui_.poses->Play("correct");
    ui_.img_dino_complete->SetActive(true);
    co_await Seconds(kLongCheerSeconds);
    co_return;
  }
  ui_.poses->Play("walk");
  ui_.figure->SetTurn({0, 180});
  // The handle is kept so that the footsteps can be stopped once he has run off.
  const auto steps = SoundManager::Instance().Play(ui_.playerEffect[WALK]);
  co_await tween::MoveX(GetNode(), kRunOffX, kRunOffSeconds);
  SoundManager::Instance().StopSound(steps);
}

Routine playerControlScript::failPlayer(Vec2 head, double t) {
  ui_.poses->Play("hit");
  ui_.spin->SetEnabled(true);
  SoundManager::Instance().Play(ui_.playerEffect[FAIL]);
  co_await tween::MoveWorld(GetNode(), head, t, {.ease = Ease::kInOutQuad});
  ui_.spin->SetEnabled(false);
}

// Offsets count from home, not from where he is now. It returns at once, so the caller has to wait
// `kBeatSeconds` for the landing.
void playerControlScript::Leap(Vec2 from, Vec2 bend, Vec2 to, float degrees) {
  const Vec2 home = ui_.playerLocalPos;
  tween::MoveAlong(GetNode(), {home + from, home + bend, home + bend, home + to}, kBeatSeconds,
                   {.ease = Ease::kOutQuad});
  tween::Rotate(GetNode(), degrees, kBeatSeconds, {.ease = Ease::kOutQuad});
}

Routine playerControlScript::CoKnockOver(Ref<const StageScript> stage) {
  SoundManager::Instance().Play(ui_.playerEffect[HIT]);
  Leap({}, kFallBend, kLying, kLyingDegrees);
  co_await Seconds(kFlinchSeconds);
  ui_.poses->Play("hit");
  // 0.15 + 0.35 = 0.5 seconds, the length of the leap, so the choices start to fade as he lands.
  co_await Seconds(kBeatSeconds - kFlinchSeconds);
  stage->FadeOutExample();
}

// Four beats of 0.5 seconds: down, lying, up and home, 2 seconds in all.
Routine playerControlScript::fn_hitPlayer(Ref<const StageScript> stage) {
  co_await CoKnockOver(stage);
  co_await Seconds(kBeatSeconds);
  Leap(kLying, kRiseBend, kRisen, 0);
  co_await Seconds(kBeatSeconds);
  ui_.poses->Play("walk");
  co_await tween::Move(GetNode(), ui_.playerLocalPos, kBeatSeconds, {.ease = Ease::kOutQuad});
  ui_.poses->Play("idle");
}

Routine playerControlScript::fn_kidnappedPlayer(Ref<const StageScript> stage) {
  co_await CoKnockOver(stage);
  dinoControlScript& dino = *stage->cast.dinoControl;
  // Ends any leap still running, since its points were meant for the old parent.
  tween::Cancel(GetNode());
  GetNode().SetParent(dino.GetNode());
  // Started on the dinosaur and not awaited, so that the flight goes on while this routine counts
  // the time to take him off.
  dino.StartRoutine(dino.dropLeafDino(kFlightSeconds));
  co_await Seconds(kCarriedSeconds);
  // The parent is restored first, because fn_init sets his home as a local position. Hiding comes
  // last, because fn_init shows him.
  GetNode().SetParent(stage->GetNode());
  fn_init();
  SetActive(false);
  co_await Seconds(kGoneSeconds);
}

}  // namespace lyrabee::gameDino
