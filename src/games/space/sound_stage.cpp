/*
 * Deals the ships of a question, lets the child drag one to the jail, and judges the drop.
 * SoundGameState deals whenever it is shown, so Replay hides and shows it again to go on. Drop
 * raises the board's blocker; Replay or SoundResultState lowers it after an answer, and a timer
 * after a drop beside the jail. A right answer takes its question off the list and a wrong one
 * costs hearts: an empty list ends in success, no hearts in failure. The ships share one catch
 * flag, and the jail opens only while it is set.
 */
#include "games/space/sound_stage.h"

#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/picture.h"
#include "games/space/endings.h"
#include "games/space/word_stage.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::SpaceInvaders {
namespace {

using Container::CommonUI;
using Container::FeedbackType;

constexpr float kFloatDrop = 20;
/// Within this distance of the door point a dragged ship opens the doors.
constexpr float kDoorDistance = 0.7F * kWorldUnit;
constexpr double kHomeSeconds = 0.5;
// Longer than the way home, so a ship dropped beside the jail is back and floating half a second
// before the blocker goes down.
constexpr double kUnblockAfterDrop = 1;
constexpr double kCatchSeconds = 0.5;
constexpr double kBounceSeconds = 0.1;
constexpr double kJudgeAfterBounce = 1;
constexpr int kHeartsPerMiss = 2;

CommonUI& Overlay() { return CommonUI::Instance(); }
Container::SoundManager& Sounds() { return Container::SoundManager::Instance(); }

/// What all the ships of a sound stage share.
struct DraggedShips {
  bool _isCatch = false;
};

bool& IsCatching() { return Scenes::Local<DraggedShips>()._isCatch; }

}  // namespace

// --- A ship ---

void SoundItem::SetSprite(const std::string& shipSpriteName, const Container::WordData& word) const {
  ui_._spaceShipSprite->SetArt(ShipArt(shipSpriteName));
  ui_._wordSprite->SetArt(word.spWordImg);
}

// The body starts 20 above its place, falls in 0.3 to 1 second and then bobs between 0 and -10.
// The bob waits for the fall to end, since both move the body, and the random fall puts the ships
// out of step.
void SoundItem::TweenEnabled() const {
  Node& body = *ui_.body;
  TweenDisabled();
  body.SetPosition({0, kFloatDrop});
  body.SetAlpha(0.3F);
  const double fall = Random::Between(0.3F, 1);
  tween::Move(body, {}, fall, {.ease = Ease::kOutCubic});
  tween::Fade(body, 1, Random::Between(1.5F, 2));
  tween::MoveY(body, -kFloatDrop / 2, 1.4,
               {.ease = Ease::kInOutSine, .delay = fall, .passes = tween::kForever, .ping_pong = true});
}

// The bob has no end of its own, so it must be cancelled and the body put back on its node before
// a drag moves that node.
void SoundItem::TweenDisabled() const {
  tween::Cancel(*ui_.body);
  ui_.body->SetPosition({});
  ui_.body->SetAlpha(1);
}

// --- Dragging ---

bool SoundDragItem::IsCatch() { return IsCatching(); }

void SoundDragItem::OnDragStart() {
  // dragging_ stays false here, so the moves and the end of this gesture are ignored as well.
  if (Overlay().IsShowAffordance()) return;
  dragging_ = true;
  tween::Cancel(GetNode());
  ui_._item->TweenDisabled();
  GetNode().BringToFront();
  IsCatching() = true;
}

void SoundDragItem::OnDrag(Vec2 world_delta) {
  if (!dragging_) return;
  GetNode().SetWorldPosition(GetNode().WorldPosition() + world_delta);
  const float distance = Distance(GetNode().WorldPosition(), ui_._jail->DoorPosition());
  if (distance < kDoorDistance) {
    ui_._jail->OpenDoor();
  } else {
    ui_._jail->CloseDoor();
  }
}

void SoundDragItem::OnDragEnd() {
  if (!std::exchange(dragging_, false)) return;
  // The pointer decides, not the ship: a ship near enough to open the doors still goes home if the
  // pointer is off the jail.
  Pressable* surface = Input::HitTest(Input::Pointer(), &GetNode());
  Drop(surface ? &surface->GetNode() : nullptr);
  IsCatching() = false;
}

void SoundDragItem::Drop(Node* surface) {
  SoundGameState& game = *ui_._gameStateObject;
  game.Board().EnableBlock();
  Jail* jail = surface ? surface->GetInParents<Jail>() : nullptr;
  if (!jail) {
    tween::Move(GetNode(), _defaultPosition, kHomeSeconds, {.then = {this, &SoundDragItem::DropEnd}});
    After(kUnblockAfterDrop, [this] { ui_._gameStateObject->Board().DisableBlock(); });
    return;
  }

  _trueTargetPosition = jail->DoorPosition();
  QuestionManager& questions = game.Questions();
  _selectedValue = questions.GetCurrentQuestion().CompareData(ui_._selfNumber);
  game.Board().showExampleFlag = false;
  game.Board().StopHint();
  if (_selectedValue) {
    Container::LessonManager::Instance().AddScore(1);
    game.RemoveQuestion(questions.Currentquestion());
    Overlay().ShowFeedback(FeedbackType::Right, {this, &SoundDragItem::CatchedAlien});
  } else {
    // A missed question stays in the list, so success still waits for a right answer to it.
    questions.SetCurrentquestion(questions.Currentquestion() + 1);
    Overlay().SubHeart(kHeartsPerMiss);
    Overlay().ShowFeedback(FeedbackType::TryAgain, {this, &SoundDragItem::MoveToTarget});
  }
}

void SoundDragItem::CatchedAlien() {
  Sounds().Play(Random::Range(0, 2) == 1 ? ui_._soundAlien02 : ui_._soundAlien01);
  Node& ship = GetNode();
  tween::MoveWorld(ship, _trueTargetPosition, kCatchSeconds,
                   {.ease = Ease::kInQuart, .then = {ui_._jail, &Jail::CloseDoor}});
  // Both tweens last half a second: the move shuts the doors at its end, and this one picks the
  // way on. Drop has already removed the question, so if two were left the count is now 1 and play
  // goes on; if one was left it is 0 and the stage is won.
  tween::Scale(
      ship, 0, kCatchSeconds,
      {.ease = Ease::kInQuart, .then = {this, [this] {
                                          if (ui_._gameStateObject->Questions().QuestionCount() != 0) {
                                            RePlay();
                                          } else {
                                            ui_._resultState->SetIsSuccess(true);
                                            ChangeState();
                                          }
                                        }}});
}

void SoundDragItem::RePlay() {
  SetActive(false);
  ui_._gameStateObject->Replay();
}

void SoundDragItem::ChangeState() {
  SetActive(false);
  ui_._gameStateObject->ChangeState();
}

void SoundDragItem::MoveToTarget() {
  Sounds().Play(ui_._soundBounceOff);
  tween::MoveWorld(GetNode(), ui_._falseTarget->WorldPosition(), kBounceSeconds,
                   {.then = {this, &SoundDragItem::MoveToEndPostion}});
}

void SoundDragItem::MoveToEndPostion() {
  ui_._boyAnimation->Hit();
  tween::Move(GetNode(), _defaultPosition, kHomeSeconds, {.then = {this, &SoundDragItem::MoveEnd}});
}

// The blocker is still up from Drop. Once the feedback is over, the bounce takes 0.1, the way home
// 0.5 and the wait below 1, so the next question or the failure comes after about 1.6 seconds.
void SoundDragItem::MoveEnd() {
  DropEnd();
  ui_._boyAnimation->Idle();
  After(kJudgeAfterBounce, [this] {
    if (Overlay().GetCurHeart() <= 0) {
      // Set before the change of state, since SoundResultState reads it as soon as it is shown.
      ui_._resultState->SetIsSuccess(false);
      ui_._gameStateObject->ChangeState();
    } else {
      ui_._gameStateObject->Replay();
    }
  });
}

void SoundDragItem::DropEnd() const {
  ui_._item->TweenEnabled();
  ui_._jail->CloseDoor();
}

// --- The jail ---

void JailDoor::OpenDoor() const {
  // OnDrag asks again with each move, so a new turn has to replace the running one.
  tween::Cancel(GetNode());
  tween::Turn(GetNode(), {0, static_cast<float>(_dirction) * 120}, 0.3, {.ease = Ease::kInOutElastic});
}

void JailDoor::CloseDoor() const {
  tween::Cancel(GetNode());
  tween::Turn(GetNode(), {}, 0.2, {.ease = Ease::kInCirc});
}

void Jail::OpenDoor() const {
  // Closing has no such check, because the doors must also shut after the drag is over.
  if (!SoundDragItem::IsCatch()) return;
  for (const auto& door : ui_.doors) door->OpenDoor();
}

void Jail::CloseDoor() const {
  for (const auto& door : ui_.doors) door->CloseDoor();
}

Vec2 Jail::DoorPosition() const { return ui_._doorPosition->WorldPosition(); }

void SoundBoy::Idle() const { ui_._animation->Play("BoyIdle"); }
void SoundBoy::Hit() const { ui_._animation->Play("Hit"); }

// --- The word ---

void SoundListenButton::OnAttach() { ui_._button->SetOnClick({this, &SoundListenButton::ClickedButton}); }

// The wait lets a game state enabled in the same frame draw its questions first. With an empty
// list the routine leaves before the blocker goes up, as no clip would end to lower it.
Routine SoundListenButton::PlaySound() {
  co_await NextFrame();
  SoundGameState& game = *ui_.gameState;
  if (game.Questions().QuestionCount() == 0) co_return;
  game.Board().EnableBlock();
  ui_._button->SetEnabled(false);
  // A word without its clip counts as heard at once, so that the blocker does not stay up.
  if (!Sounds().Play(game.Questions().GetCurrentQuestion().TrueWord().acSound,
                     {this, &SoundListenButton::EndSound})) {
    EndSound();
  }
}

void SoundListenButton::EndSound() const {
  ui_.gameState->Board().DisableBlock();
  ui_._button->SetEnabled(true);
}

// --- The game state ---

Routine SoundItemManager::SetItemData() {
  SoundGameState& game = *ui_.gameState;
  game.Board().showExampleFlag = true;
  game.Board().StartHint();
  co_await NextFrame();

  QuestionManager& questions = game.Questions();
  const int cursor = questions.Currentquestion();
  const Quiz::Question& question = questions.GetQuestion(cursor);
  const Quiz::PositionItem& places = questions.GetPositionData(cursor);
  for (int i = 0; i < std::ssize(ui_._itemList); ++i) {
    SoundItem& item = *ui_._itemList[i];
    item.SetSprite(question.GetShipSpriteNumber(i), question.GetWord(i));
    Node& ship = item.GetNode();
    // A caught ship comes here at scale 0 and away from its place, so tweens, scale and position
    // are all reset.
    tween::Cancel(ship);
    ship.SetScale(1);
    ship.SetPosition(places.GetPosition(i));
    item.EnableObject();
    ship.Get<SoundDragItem>()->SetDefaultPostion(places.GetPosition(i));
    // EnableObject can run SoundItem::OnEnable, which stops the float, so the float has to start
    // after it.
    item.TweenEnabled();
  }
}

void SoundGameState::OnEnable() {
  // Asked before SetQuestion fills an empty list. On a Replay with questions left it is false, and
  // on_drawn is not called again.
  const bool fresh = _questionManager.QuestionCount() == 0;
  if (!_questionManager.SetQuestion()) return Container::DataManager::ReportUnusableContent();
  if (fresh) ui_.on_drawn();
  ui_._itemManager->StartRoutine(ui_._itemManager->SetItemData());
}

void SoundGameState::Replay() {
  Board().DisableBlock();
  SetActive(false);
  SetActive(true);
}

void SoundGameState::ChangeState() {
  SetActive(false);
  ui_._nextState->SetActive(true);
}

void SoundResultState::OnEnable() {
  // Both are hidden first, so that a result from an earlier round cannot show beside the new one.
  ui_._soundSuccess->SetActive(false);
  ui_._soundFail->SetActive(false);
  ui_.board->DisableBlock();
  if (_isSuccess) {
    ui_._soundSuccess->SetActive(true);
    ui_._soundSuccess->StartAction();
  } else {
    ui_._soundFail->SetActive(true);
    ui_._soundFail->StartAction();
  }
}

}  // namespace lyrabee::SpaceInvaders
