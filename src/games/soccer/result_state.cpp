/*
 * Shows the score after an answer of a picture stage and decides whether the stage goes on, is
 * lost or is won. Enabling the component starts a pass: the figures are reset, the score is shown,
 * and two seconds later hearts and remaining questions are checked. When the stage ends, the
 * keeper reacts and the quiz code gets callbacks for a replay or the next game. Scores and the
 * shared flag have to be set before the node is enabled, since the labels are written at that
 * moment.
 */
#include "games/soccer/result_state.h"

#include "core/media/sound_manager.h"
#include "engine/scenes.h"
#include "engine/widgets/label.h"
#include "games/soccer/answer_animations.h"
#include "games/soccer/picture_stage.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::Soccer {
namespace {

constexpr double kShowSeconds = 2;
// Equal to kShowSeconds, so the keeper's reaction lasts as long as the score is shown.
constexpr double kTauntSeconds = 2;
// Equal to kNewsSeconds, so the picture sound comes as the newspaper finishes opening; kWonSeconds
// leaves two more seconds to look at it.
constexpr double kPictureDelay = 1;
constexpr double kWonSeconds = 3;
constexpr double kNewsSeconds = 1;
constexpr float kNewsTurn = 3600;
constexpr float kNewsFolded = 0.1F;

Container::SoundManager& Sounds() { return Container::SoundManager::Instance(); }

}  // namespace

// The flag lives outside the single ResultState, so the boards of both picture stages read the
// same one.
ResultState::SharedState& ResultState::Shared() { return Scenes::Local<SharedState>(); }

std::string ScoreText(int score) { return "[00408F]" + std::to_string(score); }

void ResultState::OnEnable() {
  // ShowScore can swap to the crying figure but never back, so the idle one is restored before it
  // runs.
  ui_.objIdleAnim->SetActive(true);
  ui_.objCryAnim->SetActive(false);
  NewsPaperDisable();
  ShowScore();
  After(kShowSeconds, [this] { ResultAction(); });
}

// In the word stage the rival reacts, crying at a right answer and taunting at a wrong one. In the
// sound stage the child's own figure reacts, and it changes on a wrong answer only.
void ResultState::ShowScore() {
  ui_._playerScoreLabel->SetText(ScoreText(_playerScore));
  ui_._enemyScoreLabel->SetText(ScoreText(_enemyScore));
  if (ui_.word_keeper) {
    if (Shared()._compareCheck) {
      ui_.word_keeper->PlayCry();
    } else {
      ui_.word_keeper->Taunt();
    }
    After(kTauntSeconds, [this] { ui_.word_keeper->PlayIdle(); });
  } else if (!Shared()._compareCheck) {
    ui_.objIdleAnim->SetActive(false);
    ui_.objCryAnim->SetActive(true);
  }
}

// Hearts are tested before questions: 2 hearts with 3 questions go on, 1 heart with 0 questions
// wins, and 0 hearts lose even when no question is left.
void ResultState::ResultAction() {
  auto& overlay = Container::CommonUI::Instance();
  GameState& game = *ui_._gameState;
  if (overlay.GetCurHeart() > 0 && game.Questions().QuestionCount() > 0) {
    if (ui_._nextStageNumber == 2) {
      ui_.objIdleAnim->SetActive(true);
      ui_.objCryAnim->SetActive(false);
    }
    SetActive(false);
    game.SetActive(true);
    return;
  }
  if (overlay.GetCurHeart() <= 0) {
    ui_._keeperObject->FailAction();
    // The jeer's end carries on to the result; without the clip it is over at once.
    if (!Sounds().Play(ui_._soundJeer, {this, &ResultState::ShowFailResult})) ShowFailResult();
    return;
  }
  ui_._keeperObject->SuccessAction();
  NewsPaperAction();
  After(kPictureDelay, [this] { PlayPictureSound(); });
  Sounds().Play(ui_._soundWowLong);
  After(kWonSeconds, [this] { ShowSuccessResult(); });
}

void ResultState::PlayPictureSound() const {
  if (ui_._soundPicture) Sounds().Play(ui_._soundPicture);
}

void ResultState::NewsPaperAction() const {
  if (!ui_._newsPaper) return;
  Node& paper = *ui_._newsPaper;
  paper.SetActive(true);
  tween::Scale(paper, 1, kNewsSeconds, {.ease = Ease::kOutBack});
  tween::Rotate(paper, kNewsTurn, kNewsSeconds);
}

void ResultState::NewsPaperDisable() const {
  if (!ui_._newsPaper) return;
  Node& paper = *ui_._newsPaper;
  // Cancelled first, because a tween still running would overwrite the folded scale and the zero
  // rotation set next.
  tween::Cancel(paper);
  paper.SetScale(kNewsFolded);
  paper.SetRotation(0);
  paper.SetActive(false);
}

void ResultState::ShowSuccessResult() {
  Quiz::StageWon(Quiz::LessonWordCount(), {this, &ResultState::RePlay}, {this, &ResultState::NextGame});
}

void ResultState::ShowFailResult() {
  Quiz::StageLost({this, &ResultState::RePlay}, {this, &ResultState::NextGame});
}

void ResultState::RePlay() {
  // The sound stage passes 2 - 1 = 1. The reset sits in the callback, so scores and questions stay
  // as they are until RestartStage calls it.
  Quiz::RestartStage(ui_._nextStageNumber - 1, {this, [this] {
                                                  _playerScore = 0;
                                                  _enemyScore = 0;
                                                  NewsPaperDisable();
                                                  // A keeper that jeered or sank comes back as it was.
                                                  ui_._keeperObject->SetActive(false);
                                                  ui_._keeperObject->SetActive(true);
                                                  Shared()._compareCheck = true;
                                                  ui_._gameState->ClearQuestion();
                                                  ui_._gameState->SetActive(true);
                                                  SetActive(false);
                                                }});
}

void ResultState::NextGame() {
  ui_._gameState->GetBlock().DisableBlock();
  ui_._nextGame->SetActive(true);
  // This hides the result node too, but that node is also switched off by itself, so the
  // scoreboard does not reappear if the stage is switched on again.
  ui_._stage->SetActive(false);
  SetActive(false);
}

}  // namespace lyrabee::Soccer
