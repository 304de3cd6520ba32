#pragma once

#include "core/account/study_info.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "shell/account/settings.h"

// The learning report. Every figure is worked out on the device, from the account's study record.
namespace lyrabee::Container {

enum class Container_Report_State { Point, Lesson, Retry, Time, End };

/// One lesson of the table.
class Container_Report_Row : public Component {
 public:
  struct Setup {
    Ref<Label> Txt_Lesson;
    /// By `ActivityIndex`.
    std::array<Ref<Label>, GLOBAL::MAX_LESSON_ACT_COUNT> arActCell;
  };

  explicit Container_Report_Row(Setup setup) : ui_(std::move(setup)) {}

  void Init(int lesson, const StudyInfo::LessonRecords& info, Container_Report_State state);
  static std::string GetTextByState(const ActStudyInfo& info, Container_Report_State state);

 private:
  Setup ui_;
};

/// A table of one step's lessons and activities, beside a summary of the whole course, in one of four views.
class Container_Report : public Container_Setting_Page {
 public:
  struct Setup {
    Ref<Label> Txt_UpdateTime;
    std::vector<Ref<Button>> Ar_StepBtns;
    /// These two by `Container_Report_State`.
    std::vector<Ref<Button>> arMenus;
    std::vector<Ref<UIPanelObject>> arPages;
    Ref<ScrollView> scrollView;
    Ref<Grid> Grid_Rows;
    /// As many as the longest step has lessons.
    std::vector<Ref<Container_Report_Row>> arRows;
  };

  explicit Container_Report(Setup setup) : ui_(std::move(setup)) {}

  /// Wires the buttons.
  void Init() override;
  /// Always on the points of step 1.
  void Show() override;

 private:
  /// `step` counts from 0.
  void ChangeStep(int step);
  void ChangeState(Container_Report_State state);
  void UpdateCellText();

  Setup ui_;
  int CurStep = 1;
  Container_Report_State CurState = Container_Report_State::Point;
  bool IsInit = false;
};

/// Marks the report among the pages of the settings. It has no behaviour.
class Container_Settiing_Report : public Component {};

// The summaries. Each works its figures out in `Init`.

class Container_Report_Point : public UIPanelObject {
 public:
  struct Setup {
    Ref<Label> Txt_Total;
    Ref<Label> Txt_Week;
  };

  explicit Container_Report_Point(Setup setup) : ui_(std::move(setup)) {}
  void Init() override;

 private:
  Setup ui_;
};

/// The cleared lessons, and a badge for each level that they have earned.
class Container_Report_Lesson : public UIPanelObject {
 public:
  struct Setup {
    Ref<Label> Txt_ClearLesson;
    std::vector<Ref<Node>> Ar_ClearLabel;
  };

  explicit Container_Report_Lesson(Setup setup) : ui_(std::move(setup)) {}
  void Init() override;

 private:
  Setup ui_;
};

/// Each kind of activity's share of all plays.
class Container_Report_Retry : public UIPanelObject {
 public:
  struct Setup {
    /// Of a bar that has all the plays.
    int MaxWidth = 1000;
    /// Its children are the bars, by `ActivityIndex`.
    Ref<Layout> Table_Progress;
    std::vector<Ref<Label>> Ar_ProgressText;
    /// Shown while nothing has been played.
    Ref<Node> Obj_Empty;
  };

  explicit Container_Report_Retry(Setup setup) : ui_(std::move(setup)) {}
  void Init() override;

 private:
  Setup ui_;
};

/// The longest ("Vest"), the shortest ("Worst") and the average time spent on an activity.
class Container_Report_Time : public UIPanelObject {
 public:
  struct Setup {
    Ref<Label> Txt_Vest;
    Ref<Label> Txt_VestAct;
    Ref<Label> Txt_Worst;
    Ref<Label> Txt_WorstAct;
    Ref<Label> Txt_Average;
  };

  explicit Container_Report_Time(Setup setup) : ui_(std::move(setup)) {}
  void Init() override;

 private:
  Setup ui_;
};

}  // namespace lyrabee::Container
