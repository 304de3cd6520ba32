/*
 * Moves the dinosaur and plays its poses and sounds for the stages. Every motion gives back a
 * routine, so a stage can wait for it or let it run beside something else. fn_init and moveDino
 * belong together: one puts it off to the left, the other brings it to its place, so a new entry
 * needs fn_init first.
 */
#include "games/dino/dino_control.h"

#include "base/log.h"

#include "core/media/sound_manager.h"

namespace lyrabee::gameDino {
namespace {

using Container::SoundManager;

constexpr double kWalkInSeconds = 3;
constexpr double kEatSeconds = 1;
constexpr double kAngerStepSeconds = 0.8;
constexpr double kOverSkySeconds = 1.5;
constexpr Vec2 kSkyExit{900, 1200};
constexpr Vec2 kSkyBend{600, 300};
constexpr float kWallWalk = 400;
constexpr double kWallWalkSeconds = 1;
constexpr double kFirstCheerSeconds = 0.8;

}  // namespace

void dinoControlScript::fn_init() {
  log::Debug("dino init ");
  // A home of -580 with an approach of 1500 starts it at x = -2080, already at its final height.
  GetNode().SetPosition(ui_.dinoStartPos - Vec2{ui_.approach, 0});
}

void dinoControlScript::talkDino(bool flag) { ui_.poses->Play(flag ? "talk" : "idle"); }

void dinoControlScript::PlayEffect(effectType effect) const {
  SoundManager::Instance().Play(ui_.dinoEffect[effect]);
}

Routine dinoControlScript::CoAct(const char* pose, effectType effect, double seconds) {
  const auto sound = SoundManager::Instance().Play(ui_.dinoEffect[effect]);
  ui_.poses->Play(pose);
  co_await Seconds(seconds);
  ui_.poses->Play("idle");
  SoundManager::Instance().StopSound(sound);
}

Routine dinoControlScript::moveDino() {
  // Tween and act have the same length, so pose and sound end as it arrives.
  tween::Move(GetNode(), ui_.dinoStartPos, kWalkInSeconds);
  return ui_.flies ? CoAct("idle", FLY, kWalkInSeconds) : CoAct("walk", WALK, kWalkInSeconds);
}

Routine dinoControlScript::eatDino() { return CoAct("correct", EAT, kEatSeconds); }

Routine dinoControlScript::shotDino(double t) { return CoAct("incorrect", SHOT, t); }

Routine dinoControlScript::attackDino(double t) {
  PlayEffect(SHOUT);
  ui_.poses->Play("shout");
  co_await Seconds(t);
  ui_.poses->Play("idle");
}

// Lasts 1.6 s plus `t`, and leaves the incorrect_2 pose on for whatever follows to replace.
Routine dinoControlScript::dropLeafDino(double t, Vec2 prey) {
  ui_.poses->Play("dropLeaf");
  ui_.img_leaf->SetActive(true);
  co_await Seconds(kAngerStepSeconds);
  ui_.poses->Play("incorrect_1");
  co_await Seconds(kAngerStepSeconds);
  ui_.poses->Play("incorrect_2");
  co_await tween::Move(GetNode(), prey, t);
}

Routine dinoControlScript::dropLeafDino(double t) {
  ui_.poses->Play("correct");
  co_await tween::Move(GetNode(), kSkyExit, t);
  ui_.img_leaf->SetActive(false);
  ui_.poses->Play("idle");
  fn_init();
}

Routine dinoControlScript::overSkyDino() {
  // The bend depends on where it starts: from (-357, 305) the middle points are (243, 605) and
  // (243, 305), while the exit is fixed.
  const Vec2 from = GetNode().Position();
  tween::MoveAlong(GetNode(), {from, from + kSkyBend, from + Vec2{kSkyBend.x, 0}, kSkyExit}, kOverSkySeconds,
                   {.ease = Ease::kInOutQuad});
  return CoAct("idle", FLY, kOverSkySeconds);
}

Routine dinoControlScript::moveWallDino() {
  ui_.poses->Play("walk");
  co_await tween::MoveX(GetNode(), GetNode().X() + kWallWalk, kWallWalkSeconds);
  ui_.poses->Play("correct_1");
  co_await Seconds(kFirstCheerSeconds);
  ui_.poses->Play("correct_2");
}

}  // namespace lyrabee::gameDino
