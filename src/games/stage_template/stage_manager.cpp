/*
 * Keeps one stage of a game on show and covers a restart with a black fade. On start it opens the
 * stage that the lesson flow remembers, and `ChangeStage` hides what was shown before it shows the
 * next. `RePlayGame` starts a routine, so its action runs later, behind the cover.
 */
#include "games/stage_template/stage_manager.h"

#include "core/account/lesson_manager.h"
#include "engine/time.h"

namespace lyrabee {
namespace {

/// The fade covers this share of its remaining way in a second, so it needs a point at which to snap.
constexpr float kFadeRate = 2;
constexpr float kAsGoodAsBlack = 0.9F;
constexpr float kAsGoodAsClear = 0.1F;
constexpr double kBlackSeconds = 1.5;

void StepFade(Node& cover, float target) {
  // The clamp keeps a slow frame from overshooting: 0.8 seconds would give 1.6, and counts as 1.
  cover.SetAlpha(Lerp(cover.Alpha(), target, Clamp01(kFadeRate * Time::Delta())));
}

}  // namespace

void StageManager::OnStart() {
  currentStagesNum = Container::LessonManager::Instance().GetLastGameStage();
  // The saved number counts from 1 and the roots from 0, so 2 opens index 1; 0, 1 and numbers past
  // the last stage open index 0.
  const bool resumes = currentStagesNum > 1 && currentStagesNum <= GLOBAL::GAME_STAGE_COUNT;
  ChangeStage(resumes ? currentStagesNum - 1 : 0);
}

void StageManager::ChangeStage(int stageNum) {
  for (const auto& stage : ui_.stages) stage->SetActive(false);
  ui_.stages.at(stageNum)->SetActive(true);
}

void StageManager::RePlayGame(Action<> rePlayCallBack) { StartRoutine(CoSetFade(std::move(rePlayCallBack))); }

Routine StageManager::CoSetFade(Action<> rePlayCallBack) {
  Node& cover = *ui_.fadeIMG;
  for (StepFade(cover, 1); cover.Alpha() < kAsGoodAsBlack; StepFade(cover, 1)) co_await NextFrame();
  cover.SetAlpha(1);
  co_await Seconds(kBlackSeconds);

  StepFade(cover, 0);
  rePlayCallBack();
  for (; cover.Alpha() > kAsGoodAsClear; StepFade(cover, 0)) co_await NextFrame();
  cover.SetAlpha(0);
}

void StageSceneManager::ChangeStage(int stageNum) {
  if (currentStages) currentStages->SetActive(false);
  currentStages = stages.at(stageNum);
  currentStages->SetActive(true);
}

}  // namespace lyrabee
