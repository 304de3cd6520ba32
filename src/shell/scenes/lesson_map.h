#pragma once

#include <array>
#include <functional>

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/scroll_view.h"
#include "shell/scenes/study_map.h"

namespace lyrabee::Container {

class Beacon;
class Container_Lesson_Map;

/// One lesson's button.
class Container_Lesson_Item : public Component {
 public:
  enum class LessonItem_State { Studing, NotStudy, StudyLock, Complete };

  struct Setup {
    Ref<Picture> face;
    /// By `LessonItem_State`.
    std::array<Art, 4> faces;
    Ref<Label> txtNum;
    Ref<Node> objStudingEffect;
    Ref<Beacon> beacon;
  };
  explicit Container_Lesson_Item(Setup setup) : ui_(std::move(setup)) {}

  /// `last_lesson` is the furthest one that the study order allows.
  void Init(Container_Lesson_Map& lessonMap, int step, int lesson, int last_lesson);
  void ChangeStage(LessonItem_State state);
  void OnClick_Lesson();

  int LessonNum = 0;
  LessonItem_State CurState = LessonItem_State::NotStudy;

 private:
  Setup ui_;
  Ref<Container_Lesson_Map> LessonMap;
};

/// The road of one step, which scrolls sideways.
class Container_Lesson_Group : public UIPanelObject {
 public:
  struct Setup {
    Ref<ScrollView> road;
    /// In lesson order.
    std::vector<Ref<Container_Lesson_Item>> items;
  };
  explicit Container_Lesson_Group(Setup setup) : ui_(std::move(setup)) {}

  void Init() override;
  /// Opens on `FocusItem`.
  void Show() override;
  /// The lesson studied last if that is in this step, or else the first that is not complete.
  Node& FocusItem() const;

  // Both are set before `Show`.
  Ref<Container_Lesson_Map> LessonMap;
  int StepNum = 1;

 private:
  Setup ui_;
};

/// The lessons of one step.
class Container_Lesson_Map : public StudyMap {
 public:
  struct Setup {
    /// Builds a step's road, hidden, when that step is first shown.
    std::function<Container_Lesson_Group&(int step)> build_group;
    AudioClip acBGM;
    Ref<Label> txtScore;
    /// Gives the tutorial for the road that is shown.
    std::function<Template(const Container_Lesson_Group&)> Prefab_Tutorial;
    Ref<UITooltipObject> Tooltip;
  };
  explicit Container_Lesson_Map(Setup setup)
      : StudyMap(setup.Tooltip, GLOBAL::SAVE_TUTORIAL_LESSON, GLOBAL::SAVE_STUDY_TYPE_LESSON),
        ui_(std::move(setup)) {}

  void Show() override;
  void Hide() override;

  void OnShowActMap(int lesson);
  void OnBackButton() { MainUI->ChangeState(Container_Main_State::MainMap); }
  void OnClick_ScoreBord() { MainUI->ChangeState(Container_Main_State::ScoreBoard, {.step = CurStep}); }

 private:
  Setup ui_;
  std::array<Ref<Container_Lesson_Group>, GLOBAL::MAX_STEP_COUNT> arLessonGroups;
  int CurStep = 1;
};

/// Makes the label on its node say how many completed lessons a level needs.
class Lesson_Lock_Text : public Component {
 public:
  /// `level` counts from 0.
  explicit Lesson_Lock_Text(int level) : level(level) {}

 protected:
  void OnStart() override;

 private:
  int level;
};

void BuildLessonMap(Node& screen);

}  // namespace lyrabee::Container
