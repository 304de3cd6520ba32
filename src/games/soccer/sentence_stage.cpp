/*
 * Runs the sentence stage from the dealt tiles to the final result. Checking an order leads to a
 * goal, a save or a second try; the chosen scene plays on fixed timers, adds to the score and
 * opens the scoreboard, which starts the next question or ends the game. The steps hand over by
 * switching nodes on, because their work begins in OnEnable. Scores and questions therefore have
 * to be changed before the node that reads them is enabled.
 */
#include "games/soccer/sentence_stage.h"

#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "games/soccer/picture_stage.h"
#include "games/soccer/result_state.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::Soccer {
namespace {

using Container::CommonUI;
using Container::FeedbackType;

constexpr float kReplayDelay = 2;
constexpr double kUnblockAfterWrongTry = 2;
// Seconds from the start of a scene: kick sound at 1.8, the keeper's move at 1.9, the flight at 2,
// the crowd at 2.5, the scoreboard at 5. The keeper, the ball and the scene each run their own
// timers, so they keep in step because they are enabled together.
constexpr double kGuardAt = 1.9;
constexpr double kKickSoundAt = 1.8;
constexpr double kFlightAt = 2;
constexpr double kCrowdAt = 2.5;
constexpr double kScoreAt = 5;
constexpr double kShowSeconds = 2;
constexpr double kWonSeconds = 3;
constexpr int kBonus = 3;
// Places in objKeepers, which the builder fills as Cry, Ready, JumpProvoke: the keeper cries when
// the child wins and provokes when the child loses.
constexpr int kWonKeeper = 0;
constexpr int kLostKeeper = 2;

CommonUI& Overlay() { return CommonUI::Instance(); }
Container::SoundManager& Sounds() { return Container::SoundManager::Instance(); }

}  // namespace

// --- The game state ---

void SentenceGameState::OnEnable() {
  // Loads the questions on the first start and again after Replay has emptied them. If the set is
  // still empty there is nothing to ask, so the second check reports it and leaves before a
  // question is read.
  if (QuestionCount() == 0) _questionData.SetSentenceQuestion(false);
  if (QuestionCount() == 0) return Container::DataManager::ReportUnusableContent();
  ui_._listenButton->PlaySound();
  SetSentenceItem();
  SetActiveItem();
  _isTrue = false;
  _playCount = 0;
  ui_._animationState->InitResult();
}

// Also runs as the feedback's callback after a first wrong try, which deals the same sentence
// again. The slices stay here in their right order for CompleteSentence to compare with.
void SentenceGameState::SetSentenceItem() {
  _sentenceSlice = _questionData.GetSentenceQuestion(CurrentQuestionNumber());
  ui_._itemManager->Deal(Quiz::ShuffledSlices(_sentenceSlice));
}

void SentenceGameState::SetActiveItem() {
  ui_._animationState->SetActive(false);
  ui_.board->showExampleFlag = true;
  ui_.board->StartHint();
}

// Covers the stage first, so the same order is not checked twice while feedback and sound are
// running.
void SentenceGameState::CompleteSentence() {
  GetBlock().EnableBlock();
  ui_.board->showExampleFlag = false;
  ui_.board->StopHint();
  _isTrue = Quiz::CompareSentence(ui_._itemManager->Words(), _sentenceSlice);
  if (_isTrue) {
    Sounds().Play(ui_._soundTrue);
    Overlay().ShowFeedback(FeedbackType::Right);
    // A sentence without its clip goes on after the same pause.
    if (!Sounds().Play(CurrentSound(), kReplayDelay, {this, &SentenceGameState::ShowSuccess})) {
      After(kReplayDelay, [this] { ShowSuccess(); });
    }
    return;
  }

  ++_playCount;
  Overlay().SubHeart(1);
  Sounds().Play(ui_._soundFalse);
  // With 3 hearts, a first wrong try leaves 2 hearts and a count of 1, so the tiles come back; a
  // second makes the count 2 and the sentence is lost. With 1 heart the first wrong try already
  // loses it.
  if (_playCount > 1 || Overlay().GetCurHeart() <= 0) {
    _playCount = 0;
    // The lost sentence stays in the set and is only stepped over, so it can come round again. The
    // stored number may pass the end; CurrentQuestionNumber wraps it.
    _currentQuestionNumber = CurrentQuestionNumber() + 1;
    Overlay().ShowFeedback(FeedbackType::TryAgain, {this, &SentenceGameState::ShowFail});
  } else {
    Overlay().ShowFeedback(FeedbackType::TryAgain, {this, &SentenceGameState::SetSentenceItem});
    // Uncovering runs on its own timer, apart from the callback that deals the tiles.
    After(kUnblockAfterWrongTry, [this] { GetBlock().DisableBlock(); });
  }
}

void SentenceGameState::ShowSuccess() {
  // Removing the question moves the stage towards its end: after the last right answer the count
  // is 0, which ResultAction takes as a win.
  if (_isTrue) _questionData.RemoveQuestion(CurrentQuestionNumber());
  // InitResult has left both scenes off, so switching on their parent starts neither until the
  // next call picks one.
  ui_._animationState->SetActive(true);
  ui_._animationState->ShowSuccess();
  SetActive(false);
}

void SentenceGameState::ShowFail() {
  ui_._animationState->SetActive(true);
  ui_._animationState->ShowFail();
  SetActive(false);
}

// --- The scenes ---

void SentenceGoalKeeper::OnEnable() {
  PlayIdle();
  After(kGuardAt, [this] { PlayGuard(); });
}

void SentenceGoalKeeper::PlayIdle() const { ui_._animation->Play("Ready"); }
void SentenceGoalKeeper::PlayGuard() const { ui_._animation->Play("Guard"); }
void SentenceGoalKeeper::PlayCry(const std::string& type) const {
  ui_._animation->Play(type.empty() ? "Cry" : type);
}

void SentenceBall::OnEnable() {
  ui_._animtaion->Play("Idle");
  After(kKickSoundAt, [this] { Sounds().Play(ui_._soundBallHit); });
  // The builder sets the flight to Goal or Save, so one class serves both scenes.
  After(kFlightAt, [this] { ui_._animtaion->Play(ui_.flight); });
}

void SentenceScene::OnEnable() {
  After(kCrowdAt, [this] { Sounds().Play(ui_.crowd); });
  After(kScoreAt, [this] { ChangeState(); });
}

void SentenceScene::ChangeState() {
  // The score has to be counted before the scoreboard is enabled, because its OnEnable writes the
  // labels just once. A goal also adds to the lesson's score; a save does not.
  SentenceResultState& result = *ui_._resultState;
  if (ui_.goal) {
    result.AddGoal();
    Container::LessonManager::Instance().AddScore(1);
  } else {
    result.AddSave();
  }
  result.SetActive(true);
  ui_.keeper->PlayCry(ui_.goal ? "" : "Provoke");
}

void SentenceAnimationState::InitResult() const {
  ui_._successObject->SetActive(false);
  ui_._failObject->SetActive(false);
}

// The scene's timers start when its node goes from off to on, so it relies on InitResult having
// switched it off for this question.
void SentenceAnimationState::ShowSuccess() const {
  ui_._successObject->SetActive(true);
  ui_._failObject->SetActive(false);
}

void SentenceAnimationState::ShowFail() const {
  ui_._failObject->SetActive(true);
  ui_._successObject->SetActive(false);
}

// --- The scoreboard and the end ---

void SentenceResultState::OnEnable() {
  ui_._playerScoreLabel->SetText(ScoreText(_playerScore));
  ui_._enemyScoreLabel->SetText(ScoreText(_enemyScore));
  After(kShowSeconds, [this] { ResultAction(); });
}

// A save does not remove its question, so with hearts left the count reaches 0 only when the
// sentences have been solved, and that is the win.
void SentenceResultState::ResultAction() {
  SentenceGameState& game = *ui_._gameState;
  if (Overlay().GetCurHeart() > 0 && game.QuestionCount() > 0) {
    SetActive(false);
    game.SetActive(true);
    return;
  }
  ui_._animationState->SetActive(false);
  if (Overlay().GetCurHeart() <= 0) {
    ui_.objKeepers.at(kLostKeeper)->SetActive(true);
    // The jeer's end carries on to the result; without the clip it is over at once.
    if (!Sounds().Play(ui_._soundJeer, {this, &SentenceResultState::StageFail})) StageFail();
    return;
  }
  ui_.objKeepers.at(kWonKeeper)->SetActive(true);
  Overlay().ShowFeedback(FeedbackType::Complete);
  Sounds().Play(ui_._soundWowLong);
  After(kWonSeconds, [this] { StageClear(); });
}

void SentenceResultState::StageClear() { Quiz::GameWon(kBonus, {this, &SentenceResultState::Replay}); }

void SentenceResultState::StageFail() {
  // No stage follows this one, so the second choice leaves the game instead of opening a next
  // node.
  Quiz::StageLost({this, &SentenceResultState::Replay}, {this, [] { Quiz::LeaveGame(); }});
}

void SentenceResultState::Replay() {
  Quiz::RestartStage(3, {this, [this] {
                           Init();
                           SentenceGameState& game = *ui_._gameState;
                           // Must come before the game node is enabled: OnEnable loads a fresh set
                           // only when it finds the old one empty.
                           game.ClearQuestion();
                           game.SetCurrentQuestionNumber(0);
                           game.SetActive(true);
                           SetActive(false);
                           // Puts away the keeper shown at the end, so the next scoreboard opens
                           // without it.
                           for (const auto& keeper : ui_.objKeepers) keeper->SetActive(false);
                         }});
}

}  // namespace lyrabee::Soccer
