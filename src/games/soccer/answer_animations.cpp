/*
 * Acts out the kick that follows an answer or a time-out, and then books the result. The six
 * constructors differ only in the `Row` they pass; `PlayAnimation` turns that row into delayed
 * calls, the last of which, `ChangeState`, updates questions and scores and shows the result
 * state. Disabling an animation puts ball and keeper back where `OnAttach` found them, ready for
 * the next question. `AnimationState` picks which animation runs, and the two scoreboard keepers
 * at the end act on their own.
 */
#include "games/soccer/answer_animations.h"

#include <cmath>
#include <numbers>

#include "core/account/lesson_manager.h"
#include "core/media/sound_manager.h"
#include "engine/animation/animator.h"
#include "games/soccer/picture_stage.h"
#include "games/soccer/result_state.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::Soccer {
namespace {

using Aim = ResultAnimation::Aim;
using Outcome = ResultAnimation::Outcome;

// The first five are moments, in seconds after `PlayAnimation`; the next three are lengths of
// movements. The dive runs from 1 to 1.3, the ball flies from 1 to 1.4 and spins until 2, and the
// state changes at 2.5, when all of it is over. Longer movements need a later `kChangeState`, or
// they are cut off.
constexpr double kKick = 0.8;
constexpr double kFlight = 1;
constexpr double kGuard = 1.1;
constexpr double kEndOfFlight = 2;
constexpr double kChangeState = 2.5;
constexpr double kDiveSeconds = 0.3;
constexpr double kBallSeconds = 0.4;
constexpr double kSpinSeconds = 1;
constexpr float kSpin = -1200;
constexpr float kBallFar = 0.6F;
constexpr int kHeartsPerMiss = 2;

Container::SoundManager& Sounds() { return Container::SoundManager::Instance(); }

}  // namespace

// The ball goes to the right picture by default, so keeper and ball meet there: in this stage a
// save is the child's success.
SoundSuccess::SoundSuccess(Setup setup)
    : ResultAnimation(std::move(setup), {.keeper = Aim::kTrue, .guard_then_wow = true}) {}
// The keeper dives to the tapped picture while the ball goes to the right one, and so he misses
// it.
SoundFail::SoundFail(Setup setup)
    : ResultAnimation(std::move(setup),
                      {.keeper = Aim::kTapped, .sigh_when_spin_ends = true, .outcome = Outcome::kWrong}) {}
// Without an aim the keeper stays where he is, and the ball goes in at the right picture.
SoundTimeout::SoundTimeout(Setup setup)
    : ResultAnimation(std::move(setup), {.sigh_when_spin_ends = true, .outcome = Outcome::kTimeOut}) {}
// The tapped picture is the right one here, so the ball goes there and the keeper is sent to one
// of the others.
Soccer::WordSuccess::WordSuccess(Setup setup)
    : ResultAnimation(std::move(setup),
                      {.keeper = Aim::kOther, .ball = Aim::kTapped, .wow_at_end_of_flight = true}) {}
// Both go to the tapped picture, so the shot is saved.
WordFail::WordFail(Setup setup)
    : ResultAnimation(std::move(setup), {.keeper = Aim::kTapped,
                                         .ball = Aim::kTapped,
                                         .guard_then_sigh = true,
                                         .outcome = Outcome::kWrong}) {}
// Nobody shoots: all that happens is the sigh after 1 s and the change of state after 2.5 s.
WordTimeOut::WordTimeOut(Setup setup)
    : ResultAnimation(
          std::move(setup),
          {.kick = false, .ball = Aim::kNone, .sigh_at_once = true, .outcome = Outcome::kTimeOut}) {}

// --- An answer animation ---

void ResultAnimation::OnAttach() {
  // The keeper may be left out, but only with a row that gives him no aim, since
  // `GoalKeeperAction` uses him unchecked. The ball is required.
  if (ui_._goalkeeper) _keeperDefaultPosition = ui_._goalkeeper->Position();
  _ballDefaultPosition = ui_._ball->Position();
}

// The number is used only by rows that aim at `kTapped`. Neither time-out row does, so the 0 that
// `GameState` passes for them has no effect.
void ResultAnimation::PlayAnimation(int selectedItemNumber) {
  _selectedItem = selectedItemNumber;
  if (row_.kick) After(kKick, [this] { BallHitSound(); });
  if (row_.keeper != Aim::kNone) After(kFlight, [this] { GoalKeeperAction(); });
  if (row_.ball != Aim::kNone) After(kFlight, [this] { BallAction(); });
  if (row_.guard_then_wow || row_.guard_then_sigh) After(kGuard, [this] { PlayGuardSound(); });
  if (row_.wow_at_end_of_flight) After(kEndOfFlight, [this] { Sounds().Play(ui_._wowSound); });
  if (row_.sigh_at_once) After(kFlight, [this] { PlaySighSound(); });
  After(kChangeState, [this] { ChangeState(); });
}

// Reads the current question, so it must run before `ChangeState` removes that question or moves
// on. `kNone` would fall through to the right picture; `PlayAnimation` avoids that by not
// scheduling the action at all.
Vec2 ResultAnimation::Target(Aim aim) const {
  ItemManager& items = *ui_._itemManager;
  switch (aim) {
    case Aim::kTapped:
      return items.GetSelectedItemPosition(_selectedItem);
    case Aim::kOther:
      return items.GetFalseItemPosition();
    default:
      return items.GetTrueItemPosition();
  }
}

void ResultAnimation::BallHitSound() const { Sounds().Play(ui_._ballHitSound); }

void ResultAnimation::GoalKeeperAction() {
  // Draws the wrong picture first, because `Target` only looks up the number drawn last.
  if (row_.keeper == Aim::kOther) ui_._itemManager->SetFalsePosition();
  Node& keeper = *ui_._goalkeeper;
  const Vec2 target = Target(row_.keeper);
  const Vec2 from = keeper.WorldPosition();
  // With x before y the angle is measured from the vertical: a target straight above gives 0, and
  // one 300 to the right and 300 up gives 45, which is set as -45.
  _digree = std::atan2(target.x - from.x, target.y - from.y) * 180 / std::numbers::pi_v<float>;
  keeper.SetRotation(-_digree);
  ui_._keeperSprite->Play("Action");
  tween::MoveWorld(keeper, target, kDiveSeconds, {.ease = Ease::kOutCubic});
}

void ResultAnimation::BallAction() {
  Node& ball = *ui_._ball;
  tween::MoveWorld(ball, Target(row_.ball), kBallSeconds, {.ease = Ease::kOutCubic});
  tween::Scale(ball, kBallFar, kBallSeconds);
  // The ball arrives after 0.4 s but spins on for the full second, so a sigh tied to the spin
  // comes at 2 s, together with the end of the flight.
  tween::Rotate(ball, kSpin, kSpinSeconds, {.then = {this, [this] {
                                                       if (row_.sigh_when_spin_ends) PlaySighSound();
                                                     }}});
}

// The fallback for a missing clip matters for more than sound: in the losing row the continuation
// also takes the hearts.
void ResultAnimation::PlayGuardSound() {
  const auto then = [this] {
    if (row_.guard_then_wow) {
      Sounds().Play(ui_._wowSound);
    } else {
      PlaySighSound();
    }
  };
  // The guard clip's end carries on; without the clip it is over at once.
  if (!Sounds().Play(ui_._ballGuardSound, {this, then})) then();
}

// Hearts are taken here and not in `ChangeState`, so each losing row needs exactly one of the sigh
// flags. With none the miss would be free, and with two it would cost four hearts.
void ResultAnimation::PlaySighSound() const {
  Sounds().Play(ui_._sighSound);
  Container::CommonUI::Instance().SubHeart(kHeartsPerMiss);
}

// A right answer removes its question and leaves the cursor alone; a miss keeps the question and
// moves the cursor one on. The result state is shown last, so that the scores are already up to
// date when it is enabled.
void ResultAnimation::ChangeState() {
  GameState& game = *ui_._gameState;
  ResultState& result = *ui_._resultState;
  Quiz::QuestionManager& questions = game.Questions();
  if (row_.outcome == Outcome::kRight) {
    game.RemoveQuestion(questions.Currentquestion());
    ui_._animationState->SetActive(false);
    result.SetPlayerScore(result.PlayerScore() + 1);
    Container::LessonManager::Instance().AddScore(1);
  } else {
    questions.SetCurrentquestion(questions.Currentquestion() + 1);
    ui_._animationState->SetActive(false);
    result.SetEnemyScore(result.EnemyScore() + 1);
    // A wrong tap has already stored its verdict in `Item::ClickedItem`. A time-out had no tap, so
    // the verdict of an earlier question could still stand.
    if (row_.outcome == Outcome::kTimeOut) ResultState::Shared()._compareCheck = false;
  }
  result.SetActive(true);
}

// Movements are cancelled before the places are restored, as one still running would carry the
// node off again.
void ResultAnimation::OnDisable() {
  if (ui_._goalkeeper) {
    tween::Cancel(*ui_._goalkeeper);
    ui_._keeperSprite->Play("Ready");
    ui_._goalkeeper->SetPosition(_keeperDefaultPosition);
    ui_._goalkeeper->SetRotation(0);
  }
  Node& ball = *ui_._ball;
  tween::Cancel(ball);
  ball.SetPosition(_ballDefaultPosition);
  ball.SetRotation(0);
  ball.SetScale(1);
}

// --- The state ---

void AnimationState::InitAnimation() const {
  // Runs on attaching and on every disabling, so the state always comes up with no animation
  // active.
  ui_._successAnimation->SetActive(false);
  ui_._failAnimation->SetActive(false);
  ui_._timeOutAnimation->SetActive(false);
}

// Activated first, so that the component is already active when it schedules its calls.
void AnimationState::Show(ResultAnimation& animation, int number) {
  animation.SetActive(true);
  animation.PlayAnimation(number);
}

// --- The keepers of the scoreboard ---

void SoundKeeper::FailAction() {
  // Speed 0 freezes him in his current frame while he shrinks to half size within a second.
  // `OnDisable` has to undo both, or he would come back frozen and small.
  ui_._animation->SetSpeed(0);
  tween::Scale(GetNode(), {0.5F, 0.5F}, 1);
}

void SoundKeeper::OnDisable() {
  ui_._animation->SetSpeed(1);
  tween::Cancel(GetNode());
  GetNode().SetScale(1);
}

void WordKeeper::SuccessAction() {
  // It is the parent that shrinks, not the keeper's own node, so `OnDisable` resets the parent
  // too.
  if (Node* parent = GetNode().Parent()) tween::Scale(*parent, {0.5F, 0.5F}, 1);
  PlayCry();
}

void WordKeeper::FailAction() {
  // Swaps the keeper for the jumping figure. Hiding itself runs `OnDisable`, which restores clip
  // and scale, and the next `OnEnable` hides the jumping figure again.
  ui_.objJumpProvoke->SetActive(true);
  SetActive(false);
}

void WordKeeper::PlayCry() const { ui_._animation->Play("Cry"); }
void WordKeeper::Taunt() const { ui_._animation->Play("Provoke"); }
void WordKeeper::PlayIdle() const { ui_._animation->Play("Ready"); }

void WordKeeper::OnEnable() { ui_.objJumpProvoke->SetActive(false); }

void WordKeeper::OnDisable() {
  ui_._animation->Play("Ready");
  if (Node* parent = GetNode().Parent()) {
    tween::Cancel(*parent);
    parent->SetScale(1);
  }
}

}  // namespace lyrabee::Soccer
