/*
 * Takes a stage from its title through the walk-in, the guide and the first question to a win or a
 * loss. fn_init resets the chosen stage, co_startFlow brings the characters in, and
 * CoFirstQuestion opens the play. From then on the stage's own routines lead, calling back to
 * speak a word, show the choices, and finish with CoWin or Lose. showExampleFlag links the two
 * sides: fn_showExample raises it when a question opens, and TakeAnswer lowers it when a drop is
 * accepted.
 */
#include "games/dino/game_dino_manager.h"

#include <algorithm>

#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/input.h"
#include "games/dino/dino_control.h"
#include "games/dino/player_control.h"
#include "shell/overlay/activity_game_title.h"
#include "shell/overlay/activity_guide.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/feedback.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::gameDino {
namespace {

using namespace Container;

constexpr double kStartTitleSeconds = 1;
constexpr double kFadeInSeconds = 0.5;
constexpr double kFadeOutSeconds = 0.2;
constexpr double kThrowSeconds = 1;
constexpr double kPerchSeconds = 1;

}  // namespace

void StageScript::fn_showExample() const {
  Node& example = *cast.tfExample;
  if (example.IsActive()) return;
  // A fade-out still under way would work against the fade-in.
  tween::Cancel(example);
  example.SetAlpha(0);
  example.SetActive(true);
  tween::Fade(example, 1, kFadeInSeconds);
}

void StageScript::FadeOutExample() const { tween::Fade(*cast.tfExample, 0, kFadeOutSeconds); }

void StageScript::EnableListening(bool enabled) const {
  // The word stage has no such button.
  if (cast.btn_listen) cast.btn_listen->SetEnabled(enabled);
}

// --- Opening a stage ---

void gameDinoManager::OnStart() {
  // A stored stage of 0 becomes 1, and one past the end becomes the last.
  stageNum = std::clamp(LessonManager::Instance().GetLastGameStage(), 1, GLOBAL::GAME_STAGE_COUNT);
  SoundManager::Instance().PlayRandomBGM();
  fn_init();
}

void gameDinoManager::fn_init() {
  // A word still being spoken from the round before would free the choices when it ends.
  listening_.Stop();
  for (const auto& stage : ui_.objStages) stage->SetActive(false);
  StageScript& stage = Stage();
  stage.SetActive(true);
  stage.cast.dinoControl->fn_init();
  stage.cast.playerControl->fn_init();
  stage.EnableListening(false);
  // Until the first question the guide's Play button stands where the listen button does.
  if (stage.cast.btn_listen) stage.cast.btn_listen->SetActive(false);
  CommonUI::Instance().objFeedback->PlaceWords(stage.cast.praise);

  const auto lessonData = DataManager::Instance().GetCurLessonData();
  // Without usable content the title is not shown, so the flow stops here.
  if (!lessonData || !stage.fn_init(*lessonData)) return DataManager::ReportUnusableContent();
  ui_.gameTitleScript->Show(stageNum, {this, [this] { StartRoutine(co_startFlow()); }});
}

Routine gameDinoManager::co_startFlow() {
  co_await Stage().cast.dinoControl->moveDino();
  co_await Stage().cast.playerControl->surprisePlayer();
  if (AccountManager::Instance().IsShowGuide(ActCode::Game_Dino, stageNum)) {
    CommonUI::Instance().SetCommonAlpha(CommonButtonType::Home, 0);
    // The first question now waits for fn_tap, which also brings back the Home button dimmed
    // above.
    ui_.objGuide->Show(stageNum, {this, &gameDinoManager::fn_tap});
  } else {
    co_await CoFirstQuestion();
  }
}

void gameDinoManager::fn_tap() {
  CommonUI::Instance().SetCommonAlpha(CommonButtonType::Home, 1);
  StartRoutine(CoFirstQuestion());
}

Routine gameDinoManager::CoFirstQuestion() {
  ui_.startTitle->SetActive(true);
  co_await Seconds(kStartTitleSeconds);
  ui_.startTitle->SetActive(false);
  if (Stage().cast.btn_listen) {
    Stage().cast.btn_listen->SetActive(true);
    playSound();
  }
  CommonUI::Instance().ShowHeart();
  fn_showExample();
}

// --- Asking ---

void gameDinoManager::playSound() {
  // QuestionSound reads the front of the list, and in a bubble stage that list is empty once the
  // last word is answered.
  if (Stage().IsDone()) return;
  // The end of an earlier call would free the choices and the button in the middle of this one.
  listening_.Stop();
  listening_ = StartRoutine(CoListenWord());
}

Routine gameDinoManager::CoListenWord() {
  Stage().EnableListening(false);
  co_await CoSayQuestion();
  Stage().EnableListening(true);
}

Routine gameDinoManager::CoSayQuestion() {
  StageScript& stage = Stage();
  // Locks the bubbles on offer at this moment, so a stage has to make the new ones before it calls
  // playSound.
  stage.SetPickable(false);
  stage.cast.dinoControl->talkDino(true);
  co_await Hear(stage.QuestionSound());
  stage.cast.dinoControl->talkDino(false);
  stage.SetPickable(true);
}

void gameDinoManager::fn_showExample() {
  showExampleFlag = true;
  SoundManager::Instance().Play(ui_.acShowExample);
  fn_startAffordance();
  Stage().fn_showExample();
}

bool gameDinoManager::TakeAnswer() {
  CommonUI::Instance().StopAffordance();
  // Gives back the old flag and clears it: the first accepted drop gets true, later ones false
  // until fn_showExample sets it again.
  return std::exchange(showExampleFlag, false);
}

void gameDinoManager::OnUpdate() {
  // Each release while a question is open starts the affordance afresh.
  if (showExampleFlag && Input::Released()) fn_startAffordance();
}

void gameDinoManager::fn_startAffordance() const { CommonUI::Instance().StartAffordance(Stage().cast.page); }

// --- Ending ---

Routine gameDinoManager::CoWin() {
  CommonUI::Instance().ShowFeedback(FeedbackType::Complete);
  co_await Stage().cast.playerControl->completePlayer();

  LessonManager& flow = LessonManager::Instance();
  // In a bubble stage with five words, the five points for right answers are joined by five more
  // if the hearts are full.
  if (CommonUI::Instance().IsFullHeart()) flow.AddScore(Stage().questionLength);
  const Action<> retry{this, &gameDinoManager::fn_rePlay};
  // The last stage has no next one to offer, so it completes the activity instead.
  if (stageNum == GLOBAL::GAME_STAGE_COUNT) {
    flow.ActivityComplete(retry);
  } else {
    flow.GameStageComplete(retry, {this, &gameDinoManager::fn_nextPlay});
  }
}

// Needs a dinosaur whose head position is set, as the boy is thrown onto it.
Routine gameDinoManager::CoThrowAndLose() {
  const StageScript::Cast& cast = Stage().cast;
  co_await cast.playerControl->failPlayer(cast.dinoControl->HeadPosition(), kThrowSeconds);
  co_await Seconds(kPerchSeconds);
  Lose();
}

void gameDinoManager::Lose() {
  CommonUI::Instance().ShowFeedback(FeedbackType::End);
  CommonUI::Instance().ShowResult({this, &gameDinoManager::fn_rePlay}, {this, &gameDinoManager::fn_nextPlay},
                                  ResultPopupType::Fail);
  LessonManager::Instance().ResetScore();
}

void gameDinoManager::fn_rePlay() {
  // CoFirstQuestion shows the hearts again once the title and walk-in are over.
  CommonUI::Instance().HideHeart();
  fn_init();
}

void gameDinoManager::fn_nextPlay() {
  // Lose offers this action after any stage, so it can be reached from the last one, where there
  // is no stage to count up to.
  if (stageNum == GLOBAL::GAME_STAGE_COUNT) return LessonManager::Instance().Next();
  ++stageNum;
  fn_rePlay();
}

}  // namespace lyrabee::gameDino
