/*
 * Shows the road of one step and matches its lesson buttons to the study record. The map picks the
 * step, builds its road on first use, gives it the map and the step number, and then shows it,
 * which sets up every item anew and scrolls to the one in focus. A click travels back from the
 * item to the map, which explains a lock or opens the lesson.
 */
#include "shell/scenes/lesson_map.h"

#include "base/text.h"
#include "core/account/account_manager.h"
#include "core/account/language_manager.h"
#include "core/account/setting_manager.h"
#include "core/content/data_manager.h"
#include "shell/scenes/map_scenery.h"

namespace lyrabee::Container {
namespace {

const StudyInfo& Study() { return AccountManager::Instance().Info; }

}  // namespace

void Container_Lesson_Item::Init(Container_Lesson_Map& lessonMap, int step, int lesson, int last_lesson) {
  using enum LessonItem_State;
  LessonMap = lessonMap;
  LessonNum = lesson;
  const std::string phoneme = DataManager::Instance().GetPhonemeBylesson(step, lesson).value_or("");
  // A phoneme stored as "/a/" is shown as "a", and a lesson without one gets an empty label.
  ui_.txtNum->SetText(text::ReplaceAll(phoneme, "/", ""));
  ui_.objStudingEffect->SetActive(step == Study().LastStep && lesson == Study().LastLesosn);

  const int cleared = Study().GetClearActCount(step, lesson);
  // The lock is tested before the count, so a closed lesson looks locked even if some of its
  // activities are cleared.
  if (!Study().IsOpenLesson(step, lesson)) {
    ChangeStage(StudyLock);
  } else if (cleared == GLOBAL::MAX_LESSON_ACT_COUNT) {
    ChangeStage(Complete);
  } else {
    ChangeStage(cleared == 0 ? NotStudy : Studing);
  }
  // Reads the state that ChangeStage has just set, so it has to come last. At most one item on a
  // road is lit, and none if the furthest lesson is locked or complete.
  ui_.beacon->SetLit(lesson == last_lesson && CurState != StudyLock && CurState != Complete);
}

void Container_Lesson_Item::ChangeStage(LessonItem_State state) {
  CurState = state;
  // The state's number is the index, so the four faces must stay in the order of the enum.
  ui_.face->SetArt(ui_.faces.at(static_cast<int>(state)));
  // Init may have just turned the effect on for the last lesson studied, and a lock takes it away
  // again.
  if (state == LessonItem_State::StudyLock) ui_.objStudingEffect->SetActive(false);
}

void Container_Lesson_Item::OnClick_Lesson() {
  if (CurState == LessonItem_State::StudyLock) {
    LessonMap->ShowStutyTooltip(GetNode());
  } else {
    LessonMap->OnShowActMap(LessonNum);
  }
}

void Container_Lesson_Group::Init() {
  const int last_lesson = Study().GetCurStudyLesson(StepNum);
  // Lesson numbers come from the place in the list, starting at 1.
  for (int lesson = 1; const Ref<Container_Lesson_Item>& item : ui_.items) {
    item->Init(*LessonMap, StepNum, lesson++, last_lesson);
  }
}

void Container_Lesson_Group::Show() {
  Init();
  UIPanelObject::Show();
  ui_.road->ScrollTo(FocusItem());
}

Node& Container_Lesson_Group::FocusItem() const {
  const bool was_here = Study().LastStep == StepNum && GLOBAL::IsInCourse(StepNum, Study().LastLesosn);
  // Lessons count from 1 and the list from 0, so lesson 14 is entry 13. The course check comes
  // first because the stored last lesson is used as an index here.
  return ui_.items.at((was_here ? Study().LastLesosn : Study().GetCurStudyLesson(StepNum)) - 1)->GetNode();
}

void Container_Lesson_Map::Show() {
  // The step becomes an index below, so one outside the course is moved to the nearest end.
  CurStep = std::clamp(Params.step, 1, GLOBAL::MAX_STEP_COUNT);
  UIPanelObject::Show();

  Ref<Container_Lesson_Group>& group = arLessonGroups.at(CurStep - 1);
  // The road stays in its slot, and a later visit to the step uses it again.
  if (!group) group = ui_.build_group(CurStep);
  group->LessonMap = this;
  group->StepNum = CurStep;
  group->Show();

  SoundManager& sounds = SoundManager::Instance();
  sounds.StopAllSound();
  if (SettingManager::Instance().Info.IsPlayBGM) sounds.Play(ui_.acBGM, true, 0, 1);
  ui_.txtScore->SetText(std::to_string(Study().sumLpoint));
  // Comes after the road has its step number, because the tutorial points at that road's focus
  // item.
  ShowTutorialIfDue(ui_.Prefab_Tutorial(*group));
}

void Container_Lesson_Map::Hide() {
  for (const Ref<Container_Lesson_Group>& group : arLessonGroups) {
    // Steps that have not been opened yet have an empty slot.
    if (group) group->Hide();
  }
  StudyMap::Hide();
}

void Container_Lesson_Map::OnShowActMap(int lesson) {
  SoundManager::Instance().StopAllSound();
  OpenLesson(CurStep, lesson);
}

void Lesson_Lock_Text::OnStart() {
  const std::string needed = std::to_string(GLOBAL::NEED_LESSON_COUNT.at(level));
  GetNode().Get<Label>()->SetText(
      LanguageManager::Instance().GetText("progress_lesson_completed"_key, {needed}));
}

}  // namespace lyrabee::Container
