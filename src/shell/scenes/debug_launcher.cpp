/*
 * Keeps one step and one lesson number, shows them in two labels and passes them on to
 * LessonManager. Turning a chooser builds the text of the new entry and hands it to the select
 * method, which reads the number back out of the text. A turn of the step selects the lesson
 * again, so the pair stays within the course.
 */
#include "shell/scenes/debug_launcher.h"

#include "base/text.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/widgets/label.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::Container {
namespace {

// Reads what follows the last space, so "Lesson 14" gives 14, and a tail that is no number gives
// 1.
int NumberOf(const std::string& entry) { return text::ParseInt(text::Split(entry, ' ').back()).value_or(1); }

/// The entry that lies `by` after `number`, in a ring of 1 to `count`.
std::string Entry(const char* word, int number, int by, int count) {
  // In a ring of 26, entry 26 moved by 1 gives (25 + 1 + 26) % 26 + 1 = 1, and entry 1 moved by -1
  // gives 26. Adding `count` keeps the remainder from going negative as long as `by` is not below
  // -`count`. The `min` brings a number from a longer step down to the last entry.
  return word + std::to_string((std::min(number, count) - 1 + by + count) % count + 1);
}

}  // namespace

void Container_Panel_Test::OnStart() {
  // The launcher's key works anywhere, in the middle of an activity too.
  CommonUI::Instance().Clear_Part_Atcivity();
  SoundManager::Instance().StopAllSound();
  const LessonManager& flow = LessonManager::Instance();
  // Outside the course the chooser keeps its own numbers, which start at 1 and 1.
  if (GLOBAL::IsInCourse(flow.CurStep, flow.CurLesson)) {
    CurStep = flow.CurStep;
    CurLesson = flow.CurLesson;
  }
  // A turn by 0 moves nothing, but it fills both labels and sends both numbers to LessonManager.
  TurnStep(0);
}

void Container_Panel_Test::OnStepSelect(const std::string& strStep) {
  ui_.txtStep->SetText(strStep);
  CurStep = NumberOf(strStep);
  LessonManager::Instance().SetStep(CurStep);
}

void Container_Panel_Test::OnLessonSelect(const std::string& strLesson) {
  ui_.txtLesson->SetText(strLesson);
  CurLesson = NumberOf(strLesson);
  LessonManager::Instance().SetLesson(CurLesson);
}

void Container_Panel_Test::TurnStep(int by) {
  OnStepSelect(Entry("Step ", CurStep, by, GLOBAL::MAX_STEP_COUNT));
  TurnLesson(0);  // The new step may have fewer lessons.
}

void Container_Panel_Test::TurnLesson(int by) {
  OnLessonSelect(Entry("Lesson ", CurLesson, by, GLOBAL::LessonCount(CurStep)));
}

void Container_Panel_Test::OnSelectAct(ActCode actCode) {
  DataManager& content = DataManager::Instance();
  if (content.IsDownLoadedLesson(CurStep, CurLesson)) {
    StartActivity(actCode);
  } else {
    content.DownLoadLesson(CurStep, CurLesson, {this, &Container_Panel_Test::StartActivity, actCode});
  }
}

void Container_Panel_Test::StartActivity(ActCode actCode) {
  ActData activity(actCode);
  activity.ActName = "Test Activity";
  LessonManager::Instance().StartActivity(activity);
}

}  // namespace lyrabee::Container
