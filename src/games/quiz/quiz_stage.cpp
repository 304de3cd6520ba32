/*
 * Drives a quiz stage from its first showing to its result by switching nodes on and off.
 * StageManager shows one stage, whose StateManager checks the content and shows the ready state;
 * from there control passes through the title, the guide if it is due, and the game start, which
 * calls back into ReadyState to open the game. The steps share the QuizBoard for the variant, the
 * touch blocker and the idle hint. The free functions at the end settle wins, losses and restarts.
 */
#include "games/quiz/quiz_stage.h"

#include "base/log.h"
#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/input.h"
#include "games/quiz/picture_questions.h"
#include "shell/overlay/activity_game_title.h"
#include "shell/overlay/activity_guide.h"
#include "shell/overlay/common_ui.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::Quiz {
namespace {

using Container::CommonUI;
using Container::LessonManager;

constexpr double kStartPause = 2;

CommonUI& Overlay() { return CommonUI::Instance(); }

void SetHomeAlpha(float alpha) { Overlay().SetCommonAlpha(Container::CommonButtonType::Home, alpha); }

}  // namespace

// --- The scene ---

void QuizBoard::StartHint() const {
  if (cloneGuide) Overlay().StartAffordance(cloneGuide);
}

void QuizBoard::StopHint() { Overlay().StopAffordance(); }

void StageManager::OnStart() {
  for (const auto& stage : ui_.stages) stage->SetActive(false);
  const int reached = LessonManager::Instance().GetLastGameStage();
  // A value other than 2 or 3, such as 0, falls back to stage 1, so the index below stays between
  // 0 and 2.
  const int shown = reached == 3 ? 3 : reached == 2 ? 2 : 1;
  ui_.stages.at(shown - 1)->SetActive(true);
}

void StateManager::OnEnable() {
  // Leaves before a state is shown, so a stage without usable content never reaches its title. An
  // empty playable skips the check.
  if (ui_.playable && !ui_.playable()) return Container::DataManager::ReportUnusableContent();
  Container::SoundManager::Instance().PlayRandomBGM();
  ui_._readyState->SetActive(true);
  ui_._gameState->SetActive(false);
  ui_._resultState->SetActive(false);
  if (ui_._animationState) ui_._animationState->SetActive(false);
}

void StateManager::OnUpdate() {
  QuizBoard& board = *ui_.board;
  // A release restarts the hint only while a question waits for a touch, which showExampleFlag
  // tells.
  if (!Input::Released() || !board.showExampleFlag) return;
  if (ui_._stageNumber < board.GetVariant().first_hinted_stage) return;
  board.StartHint();
}

// --- The ready state ---

void ReadyState::OnEnable() {
  // Must be set before the title is activated, because Title::OnEnable passes it on to the card.
  ui_._titleObject->stageNum = ui_._stageNumber;
  ui_._titleObject->SetActive(true);
  ui_._introObject->SetActive(false);
  ui_._startObject->SetActive(false);
  QuizBoard& board = *ui_.board;
  // While the board already holds a page this is skipped, so showing the stage again neither
  // replaces the page nor repeats the log line.
  if (!board.cloneGuide && ui_._stageNumber >= board.GetVariant().first_hinted_stage) {
    board.cloneGuide = ui_.guide_page;
    if (!board.GetVariant().hint_note.empty()) log::Debug("{}", board.GetVariant().hint_note);
  }
}

void ReadyState::ChangeState() {
  if (ui_.board->GetVariant().scene_blocker) ui_.board->DisableBlock();
  ui_._gameState->SetActive(true);
  SetActive(false);
}

// --- The title ---

void Title::OnEnable() {
  if (_pandaObject) _pandaObject->SetActive(false);
  // The card calls ChangeState when it is done, so a tap merely asks the card to finish and does
  // not change the state itself.
  ui_.card->Show(stageNum, {this, &Title::ChangeState});
}

void Title::OnUpdate() {
  if (Input::Pressed()) ClickedScreen();
}

void Title::ClickedScreen() const { ui_.card->SkipTitle(); }

void Title::ChangeState() {
  const bool guide_due = Container::AccountManager::Instance().IsShowGuide(ui_.game, stageNum);
  (guide_due ? ui_._introObject : ui_._gameStartObject)->SetActive(true);
  SetActive(false);
}

// --- The guide ---

void Intro::OnEnable() {
  // Cleared for each showing, since the component may be enabled again on a retry.
  armed_ = false;
  SetHomeAlpha(0);
  ui_.guide->Show(1, {this, &Intro::ChangeState});
}

void Intro::OnDisable() { SetHomeAlpha(1); }

// The exchange returns the old value, so the first update after a showing just sets armed_, and
// the second is the earliest that can close the guide.
void Intro::OnUpdate() {
  // The press that showed the guide is not the one that closes it.
  if (!std::exchange(armed_, true)) return;
  if (Input::Pressed()) ClickedScreen();
}

void Intro::ClickedScreen() { ui_.guide->OnClick_Close(); }

void Intro::ChangeState() {
  ui_._gameStart->SetActive(true);
  SetActive(false);
}

// The idle hint shows the page without Intro, so the page has to fade Home itself. Under the guide
// both set the same values.
void IntroHome::OnEnable() { SetHomeAlpha(0); }
void IntroHome::OnDisable() { SetHomeAlpha(1); }

Template IntroPage(Template page) {
  return [page = std::move(page)](Node& root) {
    page(root);
    root.Attach<IntroHome>();
  };
}

// --- The game start ---

void GameStart::OnEnable() {
  const Variant& variant = ui_.board->GetVariant();
  if (!variant.kick_off) {
    // Without a kick-off clip the hearts appear after the pause, together with the game; with one
    // they appear at once and the sounds follow.
    After(kStartPause, [this] {
      Overlay().ShowHeart();
      ui_._readyState->ChangeState();
    });
    return;
  }
  Overlay().ShowHeart();
  SoundPlayBall();
}

void GameStart::SoundPlayBall() {
  auto& sounds = Container::SoundManager::Instance();
  // A missing clip counts as played, so that the start never waits for it.
  if (!sounds.Play(ui_.board->GetVariant().kick_off, {this, &GameStart::SoundWhistle})) SoundWhistle();
}

void GameStart::SoundWhistle() {
  Container::SoundManager::Instance().Play(ui_.board->GetVariant().whistle);
  // The pause counts from the start of the whistle, not from its end, so a missing whistle does
  // not hold up the game.
  After(kStartPause, [this] { ui_._readyState->ChangeState(); });
}

// --- The ends of a stage ---

void StageWon(int bonus, Action<> retry, Action<> next) {
  if (Overlay().IsFullHeart()) LessonManager::Instance().AddScore(bonus);
  Overlay().HideHeart();
  LessonManager::Instance().GameStageComplete(std::move(retry), std::move(next));
}

// Differs from StageWon in its report: the whole activity is complete, so there is no action for a
// next stage.
void GameWon(int bonus, Action<> retry) {
  if (Overlay().IsFullHeart()) LessonManager::Instance().AddScore(bonus);
  Overlay().HideHeart();
  LessonManager::Instance().ActivityComplete(std::move(retry));
}

void StageLost(Action<> retry, Action<> next) {
  Overlay().HideHeart();
  // Clears the points before the popup appears, so a retry does not build on those of the lost
  // round.
  LessonManager::Instance().ResetScore();
  Overlay().ShowResult(std::move(retry), std::move(next), Container::ResultPopupType::Fail);
}

void RestartStage(int stage, Action<> then) {
  // The wrapper keeps the owner of the original action and holds a copy of it, since the call
  // comes back after this function has returned.
  LessonManager::Instance().StudyStart_Game(stage, {then.Owner(), [then] {
                                                      Overlay().ShowHeart();
                                                      then();
                                                    }});
}

void LeaveGame() { LessonManager::Instance().Next(); }

int LessonWordCount() {
  const auto lesson = Container::DataManager::Instance().GetCurLessonData();
  // A lesson that is not there counts as 0 words, so HasPictureQuestions turns the stage down
  // without a check of its own.
  return lesson ? static_cast<int>(lesson->WordList.size()) : 0;
}

bool HasPictureQuestions() { return LessonWordCount() >= kFewestWords; }

bool HasSentences() {
  const auto lesson = Container::DataManager::Instance().GetCurLessonData();
  return lesson && !PlayableSentences(*lesson).empty();
}

}  // namespace lyrabee::Quiz
