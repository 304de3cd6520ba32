/*
 * Fills the scoreboard from the account's study record and runs its detail popup. A press travels
 * upward: a cell reports its lesson, its tab adds the step, and the board opens the popup for that
 * pair. The popup's go button and the board's resume button end in the same helper, which enters
 * the lesson if it is open. Show refills the board on each visit and gives the popup its MainUI,
 * without which the popup could not lead on to a lesson.
 */
#include "shell/account/score_board.h"

#include <fmt/core.h>

#include "core/account/account_manager.h"
#include "core/content/data_manager.h"

namespace lyrabee::Container {
namespace {

constexpr double kSlideTime = 0.5;

/// Opens an open lesson's activity map, after its download if it needs one.
void GoToLesson(Container_Panel_Main& main, int step, int lesson) {
  if (!AccountManager::Instance().Info.IsOpenLesson(step, lesson)) return;
  const Action<> open{&main, &Container_Panel_Main::ChangeState, Container_Main_State::ActMap,
                      ScreenParams{.step = step, .lesson = lesson}};
  DataManager& content = DataManager::Instance();
  content.IsDownLoadedLesson(step, lesson) ? open() : content.DownLoadLesson(step, lesson, open);
}

}  // namespace

void Container_ScoreItem::Init(int step, int lesson, Action<int> callback) {
  LessonNum = lesson;
  BtnCallback = std::move(callback);
  const int points = AccountManager::Instance().GetLessonScore(step, lesson);
  ui_.txtNum->SetText(std::to_string(lesson));
  ui_.txtScore->SetText(std::to_string(points));
  ui_.txtScore->SetActive(points > 0);
  ui_.objEarned->SetActive(points > 0);
  ui_.btnItem->SetEnabled(points > 0);
  ui_.btnItem->SetOnClick({this, &Container_ScoreItem::OnClickButton});
}

void Container_ScoreTab::Init(int step, Action<int, int> callback) {
  StepNum = step;
  Callback_Detail = std::move(callback);
  // Lessons are numbered by the order in which the cells are found, starting at 1. The search
  // includes hidden nodes because the layout builds these views hidden.
  for (int lesson = 1; auto* item : GetNode().GetAllInChildren<Container_ScoreItem>(Search::kIncludeHidden)) {
    item->Init(step, lesson++, {this, &Container_ScoreTab::OnShowDetail});
  }
}

void Container_ScoreBord::Init() {
  const StudyInfo& info = AccountManager::Instance().Info;
  // The cast keeps the division from truncating: 30 clear lessons out of 120 give 0.25, which the
  // label shows as 25.
  const float progress = static_cast<float>(info.GetClearLessonCount()) / GLOBAL::GetAllLessonCount();
  ui_.txtScore->SetText(std::to_string(info.sumLpoint));
  ui_.txtProgress->SetText(std::to_string(std::lround(progress * 100)));
  ui_.barProgress->SetValue(progress);

  laststep = info.LastStep == 0 ? 1 : info.LastStep;
  lastLesson = info.LastLesosn == 0 ? 1 : info.LastLesosn;
  ui_.txtStep->SetText(fmt::format("Step {}", laststep));
  ui_.txtLesson->SetText(std::to_string(lastLesson));
  for (int step = 1; const auto& tab : ui_.arScoreTab)
    tab->Init(step++, {this, &Container_ScoreBord::OnShowDetail});
}

void Container_ScoreBord::Show() {
  Init();
  ui_.objDetailPopup->MainUI = MainUI;
  // A popup left open on an earlier visit would otherwise still cover the board.
  ui_.objDetailPopup->Dismiss();
  UIPanelObject::Show();
}

void Container_ScoreBord::OnNowPlay() { GoToLesson(*MainUI, laststep, lastLesson); }

void Container_ScoreBord::OnClick_Back() {
  // The maps get back the step and lesson that they came with; other screens do not read them.
  MainUI->ChangeState(Params.previous, {.step = Params.step, .lesson = Params.lesson});
}

void Container_ScoreDetail::Init() {
  IsMotion = false;
  ui_.txtStep->SetText(fmt::format("STEP {}", StepNum));
  ui_.txtLesson->SetText(fmt::format("LESSON {}", LessonNum));
  for (int i = 0; i < GLOBAL::MAX_LESSON_ACT_COUNT; ++i) {
    const ActStudyInfo record = AccountManager::Instance().Info.GetAct(StepNum, LessonNum, i);
    ui_.arPointLabel[i]->SetText(std::to_string(record.sumLpoint));
    ui_.arClearLabel[i]->SetText(std::to_string(record.sumRetry));
  }
}

void Container_ScoreDetail::Show(int step, int lesson) {
  StepNum = step;
  LessonNum = lesson;
  Init();
  // A slide-out that is still waiting would otherwise wake later and dismiss the popup that is
  // being opened here.
  StopAllRoutines();
  tween::Cancel(*ui_.objPopup);
  ui_.objPopup->SetY(kDesignSize.y);
  ui_.objPopup->SetScale(1.0F);
  // The overload without arguments is the base panel's, which the class brings in with a using
  // declaration.
  Show();
  StartRoutine(CoSlideIn());
}

void Container_ScoreDetail::Hide() {
  if (IsMotion) return;
  if (!IsShown()) return Dismiss();
  StopAllRoutines();
  tween::Cancel(*ui_.objPopup);
  StartRoutine(CoSlideOut());
}

void Container_ScoreDetail::Dismiss() {
  IsMotion = false;
  // Names the base explicitly, since this class's own Hide would start a slide instead.
  UIPanelObject::Hide();
}

void Container_ScoreDetail::OnGoAct() {
  if (!IsMotion) GoToLesson(*MainUI, StepNum, LessonNum);
}

Routine Container_ScoreDetail::CoSlideIn() {
  IsMotion = true;
  tween::MoveY(*ui_.objPopup, oriPos_Y, 0.4, {.ease = Ease::kOutBack});
  Wobble(0.2);
  co_await Seconds(kSlideTime);
  IsMotion = false;
}

Routine Container_ScoreDetail::CoSlideOut() {
  IsMotion = true;
  // Hide may have cancelled a tween halfway, so the slide starts from the rest position.
  ui_.objPopup->SetY(oriPos_Y);
  Wobble(0);
  tween::MoveY(*ui_.objPopup, kDesignSize.y, 0.3, {.ease = Ease::kInBack});
  co_await Seconds(kSlideTime);
  Dismiss();
}

void Container_ScoreDetail::Wobble(double delay) {
  // Three stretches run back to back. With a delay of 0.2 the popup goes wide until 0.3, tall
  // until 0.4 and is back to its normal scale at 0.5.
  tween::Scale(*ui_.objPopup, Vec2{1.1, 0.9}, 0.1, {.delay = delay});
  tween::Scale(*ui_.objPopup, Vec2{0.9, 1.1}, 0.1, {.delay = delay + 0.1});
  tween::Scale(*ui_.objPopup, 1.0F, 0.1, {.delay = delay + 0.2});
}

}  // namespace lyrabee::Container
