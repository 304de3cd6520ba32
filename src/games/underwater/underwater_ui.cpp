/*
 * Chains the panels of the dive: a panel that ends calls OnPanelEnd, which opens the next one or
 * hands LessonManager the actions to offer. Retry, and Next below the last level, lead back in
 * here. A panel gets CurLevel as it opens, so the level is set before ChangeStage runs.
 */
#include "games/underwater/underwater_ui.h"

#include "core/account/lesson_manager.h"
#include "games/underwater/panel.h"

namespace lyrabee::UnderWater {

using Container::LessonManager;

void UnderWater_UI::OnStart() {
  const int stored = LessonManager::Instance().GetLastGameStage();
  // A stored stage outside 1 to GAME_STAGE_COUNT, such as 0, starts the game at level 1.
  ChangeLevel(stored >= 1 && stored <= GLOBAL::GAME_STAGE_COUNT ? stored : 1);
}

void UnderWater_UI::ChangeLevel(int level) {
  CurLevel = level;
  ChangeStage(UnderWater_Stage::Intro);
}

void UnderWater_UI::ChangeStage(UnderWater_Stage state) {
  for (const auto& panel : ui_.arPanels) panel->Hide();
  UnderWater_Panel& panel = *ui_.arPanels.at(static_cast<int>(state));
  panel.CurLevel = CurLevel;
  panel.gameUI = this;
  panel.Init();
  panel.SetEnd({this, &UnderWater_UI::OnPanelEnd, state});
  panel.Play();
}

void UnderWater_UI::OnPanelEnd(UnderWater_Stage state) {
  if (state == UnderWater_Stage::Intro) {
    // The last level skips the bubbles: its intro leads straight to the tubes, whose end completes
    // the activity.
    ChangeStage(IsLastLevel() ? UnderWater_Stage::Tube : UnderWater_Stage::Bubble);
  } else if (state == UnderWater_Stage::Bubble) {
    LessonManager::Instance().GameStageComplete(Retry(), Next());
  } else {
    LessonManager::Instance().ActivityComplete(Retry());
  }
}

Action<> UnderWater_UI::Retry() { return {this, &UnderWater_UI::ChangeStage, UnderWater_Stage::Intro}; }

Action<> UnderWater_UI::Next() {
  if (IsLastLevel()) return {this, [] { LessonManager::Instance().Next(); }};
  return {this, &UnderWater_UI::ChangeLevel, CurLevel + 1};
}

bool UnderWater_UI::IsLastLevel() const { return CurLevel == GLOBAL::GAME_STAGE_COUNT; }

}  // namespace lyrabee::UnderWater
