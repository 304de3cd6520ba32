/*
 * Fills the learning report from the study record that AccountManager holds. Container_Report
 * drives a table of one step: the step and the state picked by the tabs are kept in CurStep and
 * CurState, and UpdateCellText draws the rows from both. The four summaries work out their figures
 * in Init, which Show runs for each of them, and don't depend on the step; the state only chooses
 * which one is visible.
 */
#include "shell/account/report.h"

#include <numeric>

#include <fmt/core.h>

#include "core/account/account_manager.h"
#include "core/account/time_utility.h"
#include "core/content/data_manager.h"

namespace lyrabee::Container {
namespace {

using Content::Common::TimeUtility::getTimeString;

// Indexed by an activity's position in its lesson, so the order must match that of the records.
constexpr std::array kActivityNames{"Sound", "Word", "Story", "Game", "Audiobook", "Song", "Perfomance"};

/// One activity of the course, and what is on record for it.
struct Place {
  // Steps and lessons count from 1 and positions from 0. A step of 0 marks a Place that no
  // activity has filled.
  int step = 0;
  int lesson = 0;
  int position = 0;
  ActStudyInfo record;
};

std::vector<Place> WholeCourse() {
  const StudyInfo& info = AccountManager::Instance().Info;
  std::vector<Place> places;
  for (int step = 1; step <= GLOBAL::MAX_STEP_COUNT; ++step) {
    for (int lesson = 1; lesson <= GLOBAL::LessonCount(step); ++lesson) {
      for (int position = 0; position < GLOBAL::MAX_LESSON_ACT_COUNT; ++position) {
        places.push_back({step, lesson, position, info.GetAct(step, lesson, position)});
      }
    }
  }
  return places;
}

/// A negative time, which only a faulty server sends, reads as none.
std::string TimeText(std::int64_t seconds) {
  // The clamp comes before the cast, which would turn -1 into 4294967295 seconds.
  return getTimeString(static_cast<unsigned>(std::max<std::int64_t>(seconds, 0)));
}

void ShowTime(const Place& place, Label& time, Label& where) {
  time.SetText(TimeText(place.record.sumDurSec));
  where.SetActive(place.record.sumDurSec > 0);
  // With no time on record the place may still be step 0, which is no step to look up.
  if (place.record.sumDurSec <= 0) return;
  where.SetText(fmt::format("Step {} > {} > {}", place.step,
                            DataManager::Instance().GetPhonemeBylesson(place.step, place.lesson).value_or(""),
                            kActivityNames.at(place.position)));
}

/// The current one of a row of tabs is the one that is disabled.
void MarkCurrent(const std::vector<Ref<Button>>& tabs, int current) {
  for (int i = 0; const auto& tab : tabs) tab->SetEnabled(i++ != current);
}

}  // namespace

void Container_Report_Row::Init(int lesson, const StudyInfo::LessonRecords& info,
                                Container_Report_State state) {
  ui_.Txt_Lesson->SetText(std::to_string(lesson));
  for (std::size_t i = 0; i < info.size(); ++i) ui_.arActCell[i]->SetText(GetTextByState(info[i], state));
}

std::string Container_Report_Row::GetTextByState(const ActStudyInfo& info, Container_Report_State state) {
  switch (state) {
    case Container_Report_State::Point:
      return std::to_string(info.sumLpoint);
    case Container_Report_State::Lesson:
      return info.sumLpoint > 0 ? "O" : "X";
    case Container_Report_State::Retry:
      return std::to_string(info.sumRetry);
    case Container_Report_State::Time:
      return TimeText(info.sumDurSec);
    default:
      return {};
  }
}

void Container_Report::Init() {
  IsInit = true;
  for (int i = 0; i < std::ssize(ui_.Ar_StepBtns); ++i) {
    ui_.Ar_StepBtns[i]->SetOnClick({this, &Container_Report::ChangeStep, i});
    // Must run after ChangeStep, as it draws the step that ChangeStep has just stored.
    ui_.Ar_StepBtns[i]->AddOnClick({this, &Container_Report::UpdateCellText});
  }
  for (int i = 0; i < std::ssize(ui_.arMenus); ++i) {
    ui_.arMenus[i]->SetOnClick(
        {this, &Container_Report::ChangeState, static_cast<Container_Report_State>(i)});
  }
}

void Container_Report::Show() {
  if (!IsInit) Init();
  // Unlike the wiring of the buttons, the summaries are worked out at each showing, so they follow
  // changes in the record.
  for (const auto& page : ui_.arPages) page->Init();
  UIPanelObject::Show();
  ui_.Txt_UpdateTime->SetText("Update : " + AccountManager::Instance().Info.updatedDate);
  // ChangeStep only stores the step and marks its tab; ChangeState then draws the table. The other
  // way round, a report last left on step 3 would open with the rows of step 3 under the tab of
  // step 1.
  ChangeStep(0);
  ChangeState(Container_Report_State::Point);
}

void Container_Report::ChangeStep(int step) {
  CurStep = step + 1;
  MarkCurrent(ui_.Ar_StepBtns, step);
}

void Container_Report::ChangeState(Container_Report_State state) {
  CurState = state;
  UpdateCellText();
  MarkCurrent(ui_.arMenus, static_cast<int>(state));
  ShowOnly(ui_.arPages, static_cast<int>(state));
}

void Container_Report::UpdateCellText() {
  const auto& lessons = AccountManager::Instance().Info.arActInfo.at(CurStep - 1);
  for (int i = 0; i < std::ssize(ui_.arRows); ++i) {
    // Rows past the step's last lesson are hidden before the grid is laid out again, and no record
    // is read for them.
    const bool in_step = i < GLOBAL::LessonCount(CurStep);
    ui_.arRows[i]->SetActive(in_step);
    if (in_step) ui_.arRows[i]->Init(i + 1, lessons.at(i), CurState);
  }
  ui_.Grid_Rows->Reposition();
  ui_.scrollView->ResetPosition();
}

void Container_Report_Point::Init() {
  const StudyInfo& info = AccountManager::Instance().Info;
  ui_.Txt_Total->SetText(std::to_string(info.sumLpoint));
  ui_.Txt_Week->SetText(std::to_string(info.weeklyLpoint));
}

void Container_Report_Lesson::Init() {
  const AccountManager& account = AccountManager::Instance();
  ui_.Txt_ClearLesson->SetText(std::to_string(account.Info.GetClearLessonCount()));
  const int level = account.GetCurLesosnLevel();
  for (int i = 0; const auto& badge : ui_.Ar_ClearLabel) badge->SetActive(i++ < level);
}

void Container_Report_Retry::Init() {
  std::array<std::int64_t, GLOBAL::MAX_LESSON_ACT_COUNT> plays{};
  for (const Place& place : WholeCourse()) plays.at(place.position) += std::max(place.record.sumRetry, 0);
  const std::int64_t sum = std::reduce(plays.begin(), plays.end());

  // In whole numbers: 29 / 100.0 * 100 falls just short of 29.
  for (int i = 0; i < GLOBAL::MAX_LESSON_ACT_COUNT; ++i) {
    Node& bar = ui_.Table_Progress->GetNode().Child(i);
    bar.SetActive(plays[i] != 0);
    // Also keeps the divisions below from a sum of 0, as then every count is 0.
    if (plays[i] == 0) continue;
    // With 30 of 120 plays and a MaxWidth of 360 the bar is 90 wide and reads 25%. Both figures
    // round down, so three equal shares read 33% each.
    bar.SetSize({plays[i] * ui_.MaxWidth / sum, bar.Size().y});
    ui_.Ar_ProgressText[i]->SetText(fmt::format("{}%", plays[i] * 100 / sum));
  }
  ui_.Table_Progress->Reposition();
  ui_.Obj_Empty->SetActive(sum == 0);
}

void Container_Report_Time::Init() {
  Place longest;
  Place shortest;
  std::int64_t sum = 0;
  int count = 0;
  for (const Place& place : WholeCourse()) {
    const int seconds = place.record.sumDurSec;
    if (seconds > longest.record.sumDurSec) longest = place;
    // A shortest of 0 means none found yet. Both comparisons are strict, so of equal times the
    // first in course order stays. Times of 0, 40, 15 and 15 give 40, the first 15, and an average
    // of 70 / 3 = 23, as the 0 is not counted.
    if (seconds > 0 && (shortest.record.sumDurSec == 0 || seconds < shortest.record.sumDurSec))
      shortest = place;
    sum += seconds;
    if (seconds != 0) ++count;
  }
  ShowTime(longest, *ui_.Txt_Vest, *ui_.Txt_VestAct);
  ShowTime(shortest, *ui_.Txt_Worst, *ui_.Txt_WorstAct);
  ui_.Txt_Average->SetText(TimeText(count > 0 ? sum / count : 0));
}

}  // namespace lyrabee::Container
