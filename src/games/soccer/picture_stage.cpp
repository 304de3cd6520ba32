/*
 * Runs a picture question from its dealing to its answer. Enabling `GameState` starts the clock
 * and fills the pictures; then either a tap on an `Item` or the end of `TimePlus` hands over to
 * `AnimationState` and hides the game state. The listen button, the word board and the pictures
 * all work on the question manager and clock that `GameState` owns.
 */
#include "games/soccer/picture_stage.h"

#include "core/content/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/random.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "games/soccer/answer_animations.h"
#include "games/soccer/result_state.h"
#include "shell/overlay/common_ui.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::Soccer {
namespace {

using Container::CommonUI;
using Container::FeedbackType;

constexpr Color kTapped = Color::Hex(0xFFD84D);  // The honey of the current choice.
// Alarms sound after 1, 2 and 3 s, and the time is up one second after the last.
constexpr float kAlarms = 3;
constexpr double kWordDelay = 0.1;

Container::SoundManager& Sounds() { return Container::SoundManager::Instance(); }

}  // namespace

// --- The pictures ---

void Item::OnAttach() { ui_.button->SetOnClick({this, &Item::ClickedItem}); }

// The white tint clears the mark that a tap left on this target in an earlier question.
void Item::SetSprite(const Container::WordData& word) const {
  ui_._wordSprite->SetArt(word.spWordImg);
  ui_.background->SetTint(kWhite);
}

void Item::ClickedItem() {
  GameState& game = *ui_._gameState;
  if (!game.IsShown()) return;
  Sounds().Play(ui_._soundTouch);
  // The block and the stopped clock come before the feedback, so that neither a second tap nor a
  // time-out can answer the same question again while it shows. Stopping keeps the count, hence
  // the separate reset.
  game.GetBlock().EnableBlock();
  game.TimeStop();
  game.InitTime();
  ui_.background->SetTint(kTapped);
  const bool right = game.Questions().GetCurrentQuestion().CompareData(ui_._selfNumber);
  ResultState::Shared()._compareCheck = right;
  CommonUI::Instance().ShowFeedback(right ? FeedbackType::Right : FeedbackType::TryAgain,
                                    {this, right ? &Item::ShowSuccess : &Item::ShowFail});
}

void Item::ShowSuccess() {
  // The animation state must be active before one of its animations is started. The game state is
  // hidden last.
  ui_._animationState->SetActive(true);
  ui_._animationState->ShowSuccess(ui_._selfNumber);
  ui_._gameState->SetActive(false);
}

void Item::ShowFail() {
  ui_._animationState->SetActive(true);
  ui_._animationState->ShowFail(ui_._selfNumber);
  ui_._gameState->SetActive(false);
}

// Item i gets word i and place i, so places may vary while an item's number still names its word,
// which `ClickedItem` relies on.
void ItemManager::SetItemData() {
  QuestionManager& questions = ui_.gameState->Questions();
  const int cursor = questions.Currentquestion();
  const Quiz::Question& question = questions.GetQuestion(cursor);
  const Quiz::PositionItem& places = questions.GetPositionData(cursor);
  for (int i = 0; i < std::ssize(ui_._itemList); ++i) {
    ui_._itemList[i]->SetSprite(question.GetWord(i));
    ui_._itemList[i]->GetNode().SetPosition(places.GetPosition(i));
  }
}

Vec2 ItemManager::ItemPosition(int number) const {
  // In world coordinates, because ball and keeper are moved there in world coordinates as well.
  return ui_._itemList.at(number)->GetNode().WorldPosition();
}

Vec2 ItemManager::GetTrueItemPosition() const {
  return ItemPosition(ui_.gameState->Questions().GetCurrentQuestion().TrueWordNumber());
}

void ItemManager::SetFalsePosition() {
  const int right = ui_.gameState->Questions().GetCurrentQuestion().TrueWordNumber();
  // Any of the other two, without drawing again and again.
  _selectFalseNumber = (right + Random::Range(1, Quiz::kItemCount)) % Quiz::kItemCount;
}

// --- The question and its clock ---

void GameState::OnEnable() {
  targets_->SetActive(true);
  TimeStart();
  if (!_questionManager.SetQuestion()) return Container::DataManager::ReportUnusableContent();
  ui_._itemManager->SetItemData();
}

// Stops a running clock first, so that two never count together. `_time` is not reset here;
// whoever wants the full time calls `InitTime`.
void GameState::TimeStart() {
  TimeStop();
  StartRoutine("TimePlus", TimePlus());
}

Routine GameState::TimePlus() {
  for (;;) {
    co_await Seconds(1);
    Sounds().Play(ui_._soundAlarm);
    if (++_time >= kAlarms) break;
  }
  co_await Seconds(1);
  // Reset by hand, since the next `TimeStart` would otherwise carry on from 3.
  _time = 0;
  ui_._animationState->SetActive(true);
  ui_._animationState->ShowTimeOut(0);
  SetActive(false);
}

void ListenButton::OnAttach() { ui_._button->SetOnClick({this, &ListenButton::ClickedButton}); }

void ListenButton::OnEnable() {
  After(kWordDelay, [this] { ClickedButton(); });
}

void ListenButton::ClickedButton() {
  GameState& game = *ui_._gameState;
  if (!game.IsShown() || game.Questions().QuestionCount() == 0) return;
  // While the word plays, taps are blocked, the clock stands still and the button is off.
  // `EndSound` undoes all three, so each path from here must reach it.
  game.GetBlock().EnableBlock();
  game.TimeStop();
  ui_._button->SetEnabled(false);
  // A word without its clip counts as heard at once.
  if (!Sounds().Play(game.Questions().GetCurrentQuestion().TrueWord().acSound,
                     {this, &ListenButton::EndSound})) {
    EndSound();
  }
}

void ListenButton::EndSound() const {
  GameState& game = *ui_._gameState;
  game.GetBlock().DisableBlock();
  // The count starts from zero, so the child has the full four seconds after every hearing. The
  // clock stays off if the state was hidden while the word played.
  game.InitTime();
  if (game.IsShown()) game.TimeStart();
  ui_._button->SetEnabled(true);
}

void WordHighlight::OnEnable() {
  // Lifts the block that the previous answer left on; in the sound stage `EndSound` does this. The
  // text is set by a deferred call, so that it does not hang on whether the question is dealt
  // before or after this component is enabled.
  ui_._gameState->GetBlock().DisableBlock();
  tween::Call(0, {this, &WordHighlight::ShowHighlight});
}

void WordHighlight::ShowHighlight() const {
  QuestionManager& questions = ui_._gameState->Questions();
  if (questions.QuestionCount() == 0) return;
  ui_._label->SetText(Highlighted(questions.GetCurrentQuestion().TrueWord(), "f00000", "FFFFFF"));
}

void WordHighlight::OnDisable() { ui_._label->SetText({}); }

void StopWatch::OnEnable() {
  // The sound is kept so that `OnDisable` can stop this one when the question closes.
  _soundObject = Sounds().Play(ui_._soundTime, true, 0, 1);
  ui_.hand->Play("Run");
}

void StopWatch::OnDisable() { Sounds().StopSound(_soundObject); }

}  // namespace lyrabee::Soccer
