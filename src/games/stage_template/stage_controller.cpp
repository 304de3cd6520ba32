/*
 * Draws a run's questions from the current lesson into a record shared with the play panel, then
 * starts the intro. The intro's end starts the play panel, and the play panel's restart comes back
 * to `LoadData` for a new draw. The derived controllers differ in the record they fill.
 */
#include "games/stage_template/stage_controller.h"

#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "games/stage_template/sentence_stage_play.h"
#include "games/stage_template/stage_intro.h"
#include "games/stage_template/word_stage_play.h"

namespace lyrabee {
namespace {

using Container::DataManager;
using Container::LessonManager;

constexpr int kFirstLessonToRecall = 3;

}  // namespace

StageController::StageController(Ref<StageIntro> intro, Ref<StagePlay> play)
    : intro_(std::move(intro)), play_(std::move(play)) {}

void StageController::OnAttach() {
  intro_->SetEnd({this, &StageController::ChangeStage, Stage::Play});
  play_->SetRestart({this, &StageController::LoadData});
}

void StageController::LoadData() {
  const auto lesson = DataManager::Instance().GetCurLessonData();
  if (!lesson || !MixingData(*lesson)) return DataManager::ReportUnusableContent();
  ChangeStage(Stage::Intro);
}

void StageController::ChangeStage(Stage state) {
  // The two arms have different types, so the cast to the common base is what lets the conditional
  // compile.
  ActivityPanelObject& panel = state == Stage::Intro ? static_cast<ActivityPanelObject&>(*intro_) : *play_;
  panel.Init();
  panel.Play();
}

WordStageController::WordStageController(StageIntro& intro, WordStagePlay& play, WordStageRules rules)
    : StageController(intro, &play) {
  ActData->rules = rules;
  // The panel shares this record, so a later `Draw` reaches it without another `SetData`. Refill
  // the object; putting a new one in `ActData` would leave the panel with the old questions.
  play.SetData(ActData);
}

bool WordStageController::MixingData(const Container::LessonData& lesson) {
  const bool recalls =
      ActData->rules.recalls_previous_lesson && LessonManager::Instance().CurLesson >= kFirstLessonToRecall;
  // When this is null, the distractors come from the lesson's own words alone.
  const auto before = recalls ? DataManager::Instance().GetBeforeLessonData() : nullptr;
  return ActData->Draw(lesson, before.get());
}

SentenceStageController::SentenceStageController(StageIntro& intro, SentenceStagePlay& play)
    : StageController(intro, &play) {
  play.SetData(ActData);
}

}  // namespace lyrabee
