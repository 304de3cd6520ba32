/*
 * Moves the diver and drains its oxygen. Moves and answer motions are tweens on the diver's own
 * node, each cancelling the previous one, while following is done frame by frame in OnUpdate. The
 * oxygen is a separate routine over CurTime, which can be paused and topped up without touching
 * the movement.
 */
#include "games/underwater/diver.h"

#include "core/content/common_util.h"
#include "core/media/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/widgets/picture.h"
#include "games/underwater/tween_sprite_size.h"

namespace lyrabee::UnderWater {
namespace {

constexpr const char* kIdle = "0_idle";
constexpr const char* kSwim = "1_move";
constexpr const char* kFail = "3_fail";

constexpr float kFullTurn = 360;
constexpr Vec2 kTopOfScreen{0, kDesignSize.y / 2};
/// The diver keeps below what it follows, so as not to be hidden by it.
constexpr Vec2 kTrail{0, -200};
constexpr int kTumbleReach = 300;
constexpr float kSunkY = -1200;

}  // namespace

void UnderWater_Character::Show() {
  // ChangeTube swaps the figure for the tube, so both are put back here for a new level.
  ui_.Ani->SetActive(true);
  ui_.Ani->Play(kIdle);
  ui_.objTube->SetActive(false);
  ui_.ptcRight->SetActive(false);
  SetActive(true);
}

void UnderWater_Character::Hide() {
  StopAllRoutines();
  SetActive(false);
}

void UnderWater_Character::SetBreathing(bool breathing) const { ui_.ptcBreath->SetEmitting(breathing); }

// --- The oxygen ---

void UnderWater_Character::StartTimer(Action<> onFinish) {
  // An earlier timer has to be ended first, with EnableTimerBar or Hide, as two loops would both
  // drain CurTime.
  CurTime = MAX_TIME;
  IsPause = false;
  StartRoutine(CoTimer(std::move(onFinish)));
}

Routine UnderWater_Character::CoTimer(Action<> onFinish) {
  while (CurTime > 0) {
    // A pause keeps the loop alive and only skips the draining, so ResumeTimer goes on from the
    // same value.
    if (!IsPause) {
      CurTime -= Time::Delta();
      ShowTime();
    }
    co_await NextFrame();
  }
  onFinish();
}

void UnderWater_Character::EnableTimerBar(bool enable) {
  // Stopping the routine comes first: with CurTime at 0 alone, CoTimer would leave its loop and
  // run onFinish.
  StopAllRoutines();
  ui_.objTimer->SetActive(enable);
  // The bar comes up before the timer starts, and must not show what the last level left in it.
  ui_.spTimerBar->SetFillAmount(1);
  if (!enable) CurTime = 0;
}

void UnderWater_Character::AddTime(float fAddTime) {
  // Never more than a full tank: 55 seconds plus 10 gives 60.
  CurTime = std::min(MAX_TIME, CurTime + fAddTime);
  ShowTime();
}

void UnderWater_Character::ShowTime() const { ui_.spTimerBar->SetFillAmount(CurTime / MAX_TIME); }

// --- Swimming ---

void UnderWater_Character::HeadFor(Vec2 point) const {
  // Within half a turn of upright, so that straightening up takes the short way.
  GetNode().SetRotation(std::remainder(CommonUtil::GetAngle(point, GetNode().Position()), kFullTurn));
}

void UnderWater_Character::SetFollowObject(Node& objFollow) {
  // A tween still running would fight with OnUpdate over the position.
  tween::Cancel(GetNode());
  trFollowObject = objFollow;
  ui_.Ani->Play(kSwim);
}

void UnderWater_Character::OnUpdate() {
  if (!trFollowObject) return;
  const Vec2 followed = trFollowObject->Position();
  HeadFor(followed);
  // Closes a share of the remaining gap equal to the frame's time, so the diver slows as it gets
  // near: at 0.02 seconds a gap of 100 shrinks by 2.
  GetNode().SetPosition(Lerp(GetNode().Position(), followed + kTrail, Time::Delta()));
}

void UnderWater_Character::Move(Vec2 target_pos, float time, Action<> callback, bool IsUp) {
  tween::Cancel(GetNode());
  // A lap by Motion_Right may have been cut short while its particles were still streaming.
  ui_.ptcRight->SetEmitting(false);
  HeadFor(IsUp ? kTopOfScreen : target_pos);
  ui_.Ani->Play(kSwim);
  const auto arrive = [this, callback = std::move(callback)] {
    ui_.Ani->Play(kIdle);
    // Straightening up starts before the callback, so a callback that begins another move can
    // cancel it. The callback doesn't wait for the second it takes.
    tween::Rotate(GetNode(), 0, 1, {.ease = Ease::kOutBack});
    callback();
  };
  tween::Move(GetNode(), target_pos, time, {.ease = Ease::kOutSine, .then = {this, arrive}});
}

void UnderWater_Character::MoveBase(float time, Action<> callback) {
  Move(ui_.trBasePos->Position(), time, std::move(callback), /*IsUp=*/true);
}

void UnderWater_Character::MoveFinish(float time, Action<> callback) {
  Move(ui_.trFinishPos->Position(), time, std::move(callback), /*IsUp=*/true);
}

void UnderWater_Character::ChangeTube() const {
  ui_.Ani->SetActive(false);
  ui_.objTube->SetActive(true);
  ui_.objTube->Play();
}

// --- Answers ---

void UnderWater_Character::Motion_Right() {
  tween::Cancel(GetNode());
  ui_.ptcRight->SetActive(true);
  ui_.ptcRight->SetEmitting(true);
  ui_.Ani->Play(kSwim);

  const Vec2 start = GetNode().Position();
  // Places the diver on a flattened ellipse around the origin, where `turned` runs from 0 to 360
  // degrees. The distance shrinks to half over the lap: from 400 it is 300 after half a turn and
  // 200 at the end. A start on the left runs clockwise and one on the right anticlockwise.
  const auto circle = [this, start, start_angle = CommonUtil::GetAngle({}, start) - 90](float turned) {
    const bool mirrored = start.x < 0;
    const float distance = start.Length() * Lerp(1, 0.5F, turned / kFullTurn);
    const float angle = start_angle + (mirrored ? -turned : turned);
    GetNode().SetPosition(Vec2(std::cos(Radians(angle)), std::sin(Radians(angle)) / 2) * distance);
    // Clockwise travel needs the extra half turn to keep the head pointing forwards.
    GetNode().SetRotation(mirrored ? angle + kFullTurn / 2 : angle);
  };
  tween::Value(GetNode(), 0, kFullTurn, 4, {this, circle},
               {.ease = Ease::kOutExpo, .then = {this, [this] { ui_.Ani->Play(kIdle); }}});
  // The lap slows down sharply, so by now over nine tenths of it is done, and the particles stop
  // while the diver glides out.
  After(1.5, [this] { ui_.ptcRight->SetEmitting(false); });
}

void UnderWater_Character::Motion_Fail() {
  Container::SoundManager::Instance().Play(ui_.acFail);
  ui_.Ani->Play(kFail);
  Node& diver = GetNode();
  // Must come before the tweens below, or it would cancel them too.
  tween::Cancel(diver);
  // In degrees, so between three and a bit more than four turns. The diver ends at a slant, which
  // the next Move corrects.
  const auto tumble = static_cast<float>(Random::Range(1200, 1500));
  tween::Value(diver, 0, tumble, 2, {&diver, &Node::SetRotation}, {.ease = Ease::kOutExpo});
  tween::Move(diver, CommonUtil::GetRandRangePos(diver.Position(), kTumbleReach), 2.5,
              {.ease = Ease::kOutExpo});
}

void UnderWater_Character::Motion_Die() {
  Container::SoundManager::Instance().Play(ui_.acFail);
  Node& diver = GetNode();
  tween::Cancel(diver);
  ui_.Ani->Play(kFail);
  // Tilts by 30 degrees from the present angle, so the sinking begins without a jerk.
  tween::Rotate(diver, diver.Rotation() - 30, 3);
  tween::MoveY(diver, kSunkY, 3);
}

}  // namespace lyrabee::UnderWater
