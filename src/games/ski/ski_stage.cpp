/*
 * Holds the steps that the stages share: setting up a question, and the win and loss that lead to
 * the end screen and the result. A stage supplies fn_init for a run and SetQuestion for each
 * question.
 */
#include "games/ski/ski_stage.h"

#include "shell/overlay/feedback.h"

namespace lyrabee::gameSki {

Tween FadeIn(Node& node) {
  // Alpha drops to 0 before the node is switched on, so it does not flash at full strength.
  node.SetAlpha(0);
  node.SetActive(true);
  return tween::Fade(node, 1, kFadeSeconds);
}

void SkiStage::fn_setStage() {
  // Sets the flag and tests its old value in one go, so a run is set up once and later calls only
  // change the question. The endings clear the flag, which makes a replay start afresh.
  if (!std::exchange(isInit, true)) {
    SetActive(true);
    Overlay().objFeedback->PlaceWords(feedback_place, feedback_scale);
    fn_init();
  }
  SetQuestion();
}

Routine SkiStage::CoWin() {
  isInit = false;
  Overlay().ShowFeedback(FeedbackType::Complete);
  co_await gm->CoShowEnd(/*isComplete=*/true);
  // With every heart left, the child earns one more point for each word in the lesson.
  if (Overlay().IsFullHeart()) Flow().AddScore(static_cast<int>(gm->lessonData->WordList.size()));
  Flow().GameStageComplete({gm, &gameSkiManager::fn_rePlay}, {gm, &gameSkiManager::fn_nextPlay});
}

Routine SkiStage::CoLose() {
  isInit = false;
  co_await gm->CoShowEnd(/*isComplete=*/false);
  Overlay().ShowFeedback(FeedbackType::End);
  Overlay().ShowResult({gm, &gameSkiManager::fn_rePlay}, {gm, &gameSkiManager::fn_nextPlay},
                       Container::ResultPopupType::Fail);
  Flow().ResetScore();
}

}  // namespace lyrabee::gameSki
