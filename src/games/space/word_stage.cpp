/*
 * Runs the reading stage: deals a question to the row of ships, lets the child drag or fling the
 * row, and fires at the ship that settles in the sight. TargetLine finds and centres the target
 * and judges it; EnemyShip then plays the outcome as a chain of timed steps. A right answer leads
 * to Hit, a wrong one to Miss, ReturnMove, ShotFire and PlayHit, and both end by dealing again or
 * showing an ending. From the shot on, two flags of TargetLine and the board's block hold input
 * back until AnimationEnd lifts them.
 */
#include "games/space/word_stage.h"

#include <algorithm>
#include <cmath>

#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "games/space/effects.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/shake.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::SpaceInvaders {
namespace {

using Container::CommonUI;
using Container::FeedbackType;

/// A ship whose middle is this near the sight's is in its trigger.
constexpr float kTriggerHalfWidth = 110;
// Set on the ship's outer node at each deal and again on its way back after a miss, so both must
// use this value.
constexpr float kShipScale = 0.5F;
/// How fast centring brings a ship into the sight, as a share of the way a second.
constexpr float kCentringRate = 9;
// Centring closes in by shares and would creep for a long time; within this distance the row is
// moved the rest of the way at once.
constexpr float kCentred = 2;
/// A fling loses about this share of its speed in a second.
constexpr float kFlingDrag = 4;
// Below this speed a fling counts as over and the row stays where it is.
constexpr float kSlowestFling = 20;

// Seconds, chained one after another. For a wrong answer counted from the shot: the ship turns
// back at 0.7, fires at 1.4, strikes at 1.9, input opens at 2.9 and the result is judged at 3.1.
constexpr double kHitDelay = 0.5;
constexpr double kAfterExplosion = 1.2;
constexpr double kOffSeconds = 0.5;
constexpr double kBackAfter = 0.7;
constexpr double kFireAfter = 0.7;
constexpr double kHitAfter = 0.5;
constexpr double kReadyAfterHit = 1;
constexpr double kJudgeAfterHit = 1.2;
constexpr int kHeartsPerMiss = 2;

CommonUI& Overlay() { return CommonUI::Instance(); }
void Play(const AudioClip& clip) { Container::SoundManager::Instance().Play(clip); }

}  // namespace

// Looks at the last character alone; any other ending, and an empty name, gives ship_0.
std::string ShipArt(const std::string& spriteName) {
  return spriteName.ends_with('1') ? "games/space/ship_1" : "games/space/ship_0";
}

// --- Items and prompt ---

void WordItem::SetSprite(const std::string& shipSpriteName, const Container::WordData& word) const {
  ui_._spaceShipSprite->SetArt(ShipArt(shipSpriteName));
  ui_._wordSprite->SetArt(word.spWordImg);
}

void WordPanel::ViewPanel(const Container::WordData& word) const {
  ui_._label->SetText(Highlighted(word, "C00000", "FFFFFF"));
}

// Also undoes what the last round did to the ships: Miss changes scale, rotation and position, and
// Hit fades the body, which SetDefaultPosition makes visible again.
void WordItemManager::SetItemData() {
  WordGameState& game = *ui_.gameState;
  QuestionManager& questions = game.Questions();
  const int cursor = questions.Currentquestion();
  const Quiz::Question& question = questions.GetQuestion(cursor);
  const Quiz::PositionItem& places = questions.GetPositionData(cursor);
  ui_.targetLine->ResetRow();
  for (int i = 0; i < std::ssize(ui_._itemList); ++i) {
    WordItem& item = *ui_._itemList[i];
    item.SetSprite(question.GetShipSpriteNumber(i), question.GetWord(i));
    Node& ship = item.GetNode();
    ship.SetScale(kShipScale);
    ship.SetRotation(0);
    ship.SetPosition(places.GetPosition(i));
    ship.Get<EnemyShip>()->SetDefaultPosition(places.GetPosition(i));
  }
  game.Board().showExampleFlag = true;
  game.Board().StartHint();
  ui_._wordPanel->ViewPanel(question.TrueWord());
}

// --- The game state ---

void WordGameState::OnEnable() { tween::Call(0, {this, &WordGameState::Init}); }

// Needs the item manager to be set by then. Without usable questions nothing is dealt and the
// problem is reported instead.
void WordGameState::Init() {
  if (!_questionManager.SetQuestion()) return Container::DataManager::ReportUnusableContent();
  ui_._itemManager->SetItemData();
}

// Needs a WordResultState on the result node itself, not on a child. The game goes off last, after
// the ending has been chosen.
void WordGameState::ShowSuccess() {
  ui_._resultState->SetActive(true);
  ui_._resultState->Get<WordResultState>()->SetState(WordResultState::State::SUCCESS);
  SetActive(false);
}

void WordGameState::ShowFail() {
  ui_._resultState->SetActive(true);
  ui_._resultState->Get<WordResultState>()->SetState(WordResultState::State::FAIL);
  SetActive(false);
}

// Sets both nodes, so that one ending shows and the other is hidden whatever was shown before.
void WordResultState::SetState(State state) const {
  ui_._successObject->SetActive(state == State::SUCCESS);
  ui_._failObject->SetActive(state == State::FAIL);
}

// --- The sight and the row ---

void TargetLine::OnEnable() {
  ui_._targetLineSprite->SetArt("games/space/sight");
  ResetRow();
}

void TargetLine::ResetRow() {
  ui_.content->SetX(0);
  velocity_ = 0;
  centring_ = false;
  // Read after the row is back at zero. A ship that already stands in the trigger counts as
  // inside, so it does not become a target without entering.
  inside_ = InTrigger();
  _targetEnemy = nullptr;
  ui_._targetLineSprite->SetArt("games/space/sight");
}

// Compares x alone and picks the nearest ship. With ships 100 and 60 away the second wins; one
// exactly 110 away is outside, and with none in range the result is null.
Ref<EnemyShip> TargetLine::InTrigger() const {
  const float sight = GetNode().WorldPosition().x;
  Ref<EnemyShip> nearest;
  float best = kTriggerHalfWidth;
  for (const auto& ship : ui_.ships) {
    const float off = std::abs(ship->GetNode().WorldPosition().x - sight);
    if (off < best) {
      best = off;
      nearest = ship;
    }
  }
  return nearest;
}

void TargetLine::OnPress() {
  // A press that only dismisses the hint does not take hold of the row.
  if (!Overlay().IsShowAffordance()) _isPress = true;
  // Stops a running fling even when the press does not take hold.
  velocity_ = 0;
}

void TargetLine::OnRelease() { _isPress = false; }

void TargetLine::OnDrag(Vec2 world_delta) {
  // While a shot plays out the row must not move, or the ship would slide from under the laser.
  if (!_isPress || _isCenterOn) return;
  MoveRow(ui_.content->X() + world_delta.x);
  // A frame of no length would divide by zero, so the last speed is kept. A drag of 16 in 0.016
  // seconds gives 1000 a second.
  if (Time::Delta() > 0) velocity_ = world_delta.x / Time::Delta();
}

void TargetLine::MoveRow(float x) { ui_.content->SetX(std::clamp(x, -ui_.reach, ui_.reach)); }

void TargetLine::OnUpdate() {
  const float dt = Time::Delta();
  if (!_isPress && !centring_ && std::abs(velocity_) > kSlowestFling) {
    MoveRow(ui_.content->X() + velocity_ * dt);
    // With a frame of 0.02 seconds 92 percent of the speed remains. The floor of zero keeps a
    // frame longer than a quarter of a second from turning the row around.
    velocity_ *= std::max(0.0F, 1 - kFlingDrag * dt);
  }

  const Ref<EnemyShip> now = InTrigger();
  // Acts on a change of ship, not on presence: a ship becomes the target as it enters, and one
  // that has been let go must leave and enter again. Passing straight from one ship to the next
  // runs both halves.
  if (now != inside_) {
    if (inside_) {
      ui_._targetLineSprite->SetArt("games/space/sight");
      RelieveTarget();
    }
    inside_ = now;
    // inside_ follows the row even during a shot, but a new target is taken only once the last
    // round has ended.
    if (now && _isEnd) {
      ui_._targetLineSprite->SetArt("games/space/sight_red");
      _targetEnemy = now;
    }
  }
  // A held ship waits for the release. A flung row is caught by the first ship to enter, since
  // centring then sets its speed to zero.
  if (_targetEnemy && inside_ == _targetEnemy && !_isCenterOn && !_isPress) centring_ = true;

  if (!centring_ || !_targetEnemy) return;
  velocity_ = 0;
  const float off = GetNode().WorldPosition().x - _targetEnemy->GetNode().WorldPosition().x;
  if (std::abs(off) <= kCentred) {
    MoveRow(ui_.content->X() + off);
    CenterOn();
    return;
  }
  // Covers a share of what is left: at 0.02 seconds a frame, 18 of the remaining 100. The cap of 1
  // keeps a long frame from overshooting.
  MoveRow(ui_.content->X() + off * std::min(1.0F, kCentringRate * dt));
}

void TargetLine::RelieveTarget() {
  centring_ = false;
  _targetEnemy = nullptr;
}

// The target is dropped after the shot, because ShotFire reads it.
void TargetLine::CenterOn() {
  ShotFire();
  RelieveTarget();
}

void TargetLine::ShotFire() {
  if (!_targetEnemy) return;
  WordGameState& game = *ui_._gameState;
  _isCenterOn = true;
  _isEnd = false;
  game.Board().EnableBlock();
  game.Board().showExampleFlag = false;
  game.Board().StopHint();

  QuestionManager& questions = game.Questions();
  // Compared before the question is removed or the cursor moves on; afterwards the current
  // question would be another one.
  _isTrue = questions.GetCurrentQuestion().CompareData(_targetEnemy->SelfNumber());
  ui_._laser->Fire();
  // The ship is bound now: the line lets go of its target right after the shot.
  Ref<EnemyShip> ship = _targetEnemy;
  if (_isTrue) {
    Container::LessonManager::Instance().AddScore(1);
    Overlay().ShowFeedback(FeedbackType::Right);
    game.RemoveQuestion(questions.Currentquestion());
    // Tells Hit whether the game is won, not whether the answer was right. Removing the last
    // question leaves a count of 0 and makes it true; with one still left it is false and Hit
    // deals again.
    ship->IsTrue = questions.QuestionCount() < 1;
    tween::Call(kHitDelay, {ship, &EnemyShip::Hit});
  } else {
    Overlay().ShowFeedback(FeedbackType::TryAgain);
    // The missed question is not removed here; the cursor just moves on from it.
    questions.SetCurrentquestion(questions.Currentquestion() + 1);
    ship->Miss();
  }
}

// --- An enemy ship ---

int EnemyShip::SelfNumber() const { return ui_.item->SelfNumber(); }

// Cancelling the ship's tweens keeps a leftover move or scale from pulling it off its new place.
void EnemyShip::SetDefaultPosition(Vec2 position) {
  _defaultPosition = position;
  tween::Cancel(GetNode());
  ui_.body->SetAlpha(1);
}

void EnemyShip::Hit() {
  ui_._shake->Shaking(0.5, 20);
  ui_._explosion->Explosion();
  // The fade starts at 0.4 seconds and ends at 1.0, before the next deal at 1.2 sets the alpha
  // back to 1. If it ran longer, it would work against that.
  tween::Fade(*ui_.body, 0, kAfterExplosion / 2, {.delay = kAfterExplosion / 3});
  After(kAfterExplosion, [this] {
    AnimationEnd();
    if (IsTrue) {
      ui_._gameState->ShowSuccess();
    } else {
      ui_._itemManager->SetItemData();
    }
  });
}

// Throws the ship off its place, spinning and shrinking, as the first step of the enemy's answer.
void EnemyShip::Miss() {
  Play(ui_._soundBounceOff);
  Node& ship = GetNode();
  const float d = Random::Between(100, 150) * (Random::Range(0, 2) == 0 ? -1.0F : 1.0F);
  const float b = static_cast<float>(Random::Range(0, 2));
  // b decides how far the ship also moves up or down. From (420, -20) with d -120 and b 1 it lands
  // at (300, -140); with b 0 it stays level.
  tween::Move(ship, {_defaultPosition.x + d, _defaultPosition.y + d * b}, kOffSeconds,
              {.ease = Ease::kOutCubic});
  // Whole turns, so ReturnMove can set the rotation to 0 without a visible jump.
  tween::Rotate(ship, 360.0F * static_cast<float>(Random::Range(1, 4)), kOffSeconds,
                {.ease = Ease::kOutCubic});
  tween::Scale(ship, Random::Between(0.4F, 0.45F), kOffSeconds, {.ease = Ease::kOutCubic});
  After(kBackAfter, [this] { ReturnMove(); });
}

// The throw takes 0.5 seconds and this runs after 0.7, so its tweens do not overlap those of Miss.
// The way back also takes 0.5, which leaves the ship at rest before it fires.
void EnemyShip::ReturnMove() {
  Node& ship = GetNode();
  ship.SetRotation(0);
  tween::Move(ship, _defaultPosition, kOffSeconds);
  tween::Scale(ship, kShipScale, kOffSeconds);
  After(kFireAfter, [this] { ShotFire(); });
}

void EnemyShip::ShotFire() {
  ui_._laser->Fire();
  After(kHitAfter, [this] { PlayHit(); });
}

void EnemyShip::PlayHit() {
  Play(ui_._soundBrokenWindow);
  Overlay().SubHeart(kHeartsPerMiss);
  ui_._shakeObject->Shaking(0.5, 50);
  ui_._redScreen->ViewRedScreen(0.5);
  // Lets the row be dragged again, but no ship can become a target until AnimationEnd a second
  // later.
  ui_._targetLine->SetIsCenterOn(false);
  After(kReadyAfterHit, [this] { AnimationEnd(); });
  After(kJudgeAfterHit, [this] {
    if (Overlay().GetCurHeart() <= 0) {
      ui_._gameState->ShowFail();
    } else {
      ui_._itemManager->SetItemData();
    }
  });
}

// Undoes the locks set by TargetLine::ShotFire. A path from a shot that skips this would leave the
// board blocked.
void EnemyShip::AnimationEnd() const {
  ui_._targetLine->SetIsEnd(true);
  ui_._targetLine->SetIsCenterOn(false);
  ui_._gameState->Board().DisableBlock();
}

}  // namespace lyrabee::SpaceInvaders
