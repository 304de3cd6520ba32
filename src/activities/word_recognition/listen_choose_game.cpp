/*
 * Runs the round that the word games share, and the button that says the word. Showing the node
 * draws the words and starts a question; the word plays behind the block, and its end calls
 * on_listen_end. A game then counts the pick with TakeAnswer, announces it with Judge, and either
 * repeats the word or calls RePlay. That hides the node and shows it again for the next question,
 * until _playCount reaches the question count and EndGame takes over.
 */
#include "activities/word_recognition/listen_choose_game.h"

#include "activities/voice.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "engine/widgets/button.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::ListenAndChoose {
namespace {

using Container::CommonUI;
using Container::FeedbackType;
using Container::LessonManager;

constexpr int kTries = 2;
constexpr double kFirstWordDelay = 1;

}  // namespace

void ListenButton::OnAttach() { ui_._button->AddOnClick({this, &ListenButton::ClickedSoundButton}); }
void ListenButton::PlaySound() const { PlayEffect(word); }
void ListenButton::EnableButton() { ui_._button->SetEnabled(true); }
void ListenButton::DisableButton() { ui_._button->SetEnabled(false); }

Routine ListenButton::CoListen() {
  // Both are closed before the wait, so a second tap cannot start the word over itself.
  DisableButton();
  ui_._block->EnableBlock();
  co_await Say(word);
  ListenEnd();
}

void ListenButton::ListenEnd() {
  EnableButton();
  ui_._block->DisableBlock();
  on_listen_end();
}

ListenChooseGame::ListenChooseGame(Shared shared, int choice_count, int question_count)
    : shared_(std::move(shared)), _wordData(choice_count), question_count_(question_count) {}

void ListenChooseGame::OnEnable() {
  shared_._block->EnableBlock();
  _continueCount = 0;
  _wordData.InitWord(*Container::DataManager::Instance().GetCurLessonData());
  // The right word is known only after InitWord.
  shared_._listenButton->word = _wordData.TrueWord().acSound;
  StartQuestion();
}

void ListenChooseGame::SayWordWhenReady() {
  if (_playCount > 0) return shared_._listenButton->ClickedSoundButton();
  tween::Call(kFirstWordDelay, {shared_._listenButton, &ListenButton::ClickedSoundButton});
}

bool ListenChooseGame::TakeAnswer(int selfNumber) {
  CommonUI::Instance().StopAffordance();
  shared_._block->EnableBlock();
  shared_._listenButton->DisableButton();
  const bool right = selfNumber == _wordData.TrueWordNumber();
  // Counted before HasAnotherTry reads it. Wrong then right leaves _playCount one higher, and so
  // does wrong twice; a first wrong pick leaves it alone.
  if (!right) ++_continueCount;
  if (right || !HasAnotherTry()) ++_playCount;
  return right;
}

void ListenChooseGame::Judge(bool right, Action<> then) const {
  PlayEffect(right ? shared_._soundTrue : shared_._soundFalse);
  CommonUI::Instance().ShowFeedback(right ? FeedbackType::Right : FeedbackType::TryAgain, std::move(then));
  if (right) LessonManager::Instance().AddScore(1);
}

bool ListenChooseGame::HasAnotherTry() const { return _continueCount < kTries; }

void ListenChooseGame::RePlay() {
  // The node has to be hidden first, or showing it below would not run OnEnable again.
  SetActive(false);
  shared_._listenButton->EnableButton();
  OnQuestionEnd();
  // The node stays hidden once the game is over.
  if (IsOver()) return EndGame();
  SetActive(true);
}

void ListenChooseGame::EndGame() {
  _wordData.ClearTrueList();
  // The next showing then starts a whole new game.
  _playCount = 0;

  CommonUI& overlay = CommonUI::Instance();
  LessonManager& flow = LessonManager::Instance();
  if (flow.CurScore > 0) {
    overlay.ShowFeedback(FeedbackType::Complete);
    flow.ActivityComplete();
    return;
  }
  // Without a point the server is told nothing, but the child is not held back either.
  overlay.ShowFeedback(FeedbackType::End);
  overlay.ShowResult({&flow, &LessonManager::ReStart}, {&flow, &LessonManager::Next},
                     Container::ResultPopupType::Fail);
}

}  // namespace lyrabee::ListenAndChoose
