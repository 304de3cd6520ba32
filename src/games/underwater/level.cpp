/*
 * Runs the order of questions, the oxygen, the hearts and the two endings of a level, while the
 * derived level supplies the questions and judges the answers. `Init` must come before `Play`,
 * which hands over to `CoIntro`; after that, routines on the panel start one another, and
 * `CurQuestion` and `RightList` carry the progress between them. The oxygen timer runs beside
 * these routines and can cut them off through `OnTimeOut`.
 */
#include "games/underwater/level.h"

#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "engine/widgets/button.h"
#include "games/underwater/tween_sprite_size.h"
#include "shell/overlay/activity_guide.h"
#include "shell/overlay/common_ui.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::UnderWater {
namespace {

using Container::CommonUI;
using Container::FeedbackType;
using Container::LessonManager;

constexpr float kRewardSeconds = 10;
constexpr int kShakeMoves = 5;
constexpr double kShakeMoveSeconds = 0.05;
constexpr float kShakeDrop = 50;

}  // namespace

void UnderWater_Level::Init() {
  CurQuestion = 0;
  IsAllRightAnswer = true;
  RightList.clear();
  parts.btnListen->SetOnClick({this, &UnderWater_Level::OnListenWord});
  parts.btnListen->SetActive(false);
  parts.objEndCharacter->SetActive(false);
}

void UnderWater_Level::Play() {
  // An empty list has to stop here, because questions are read by index, beginning with 0.
  if (QuestionCount() == 0) return Container::DataManager::ReportUnusableContent();
  UnderWater_Panel::Play();
  StartRoutine(CoIntro());
}

// --- The beginning ---

Routine UnderWater_Level::CoStartSign() const {
  parts.spStart->SetActive(true);
  parts.spStart->Play();
  co_await Seconds(1);
  parts.spStart->SetActive(false);
  co_await Seconds(0.5);
}

Routine UnderWater_Level::CoGuide() {
  if (!Container::AccountManager::Instance().IsShowGuide(ActCode::Game_Underwater, CurLevel)) co_return;
  parts.objGuide->Show(CurLevel, {});
  co_await Until([this] { return !parts.objGuide->IsShown(); });
}

// --- A question ---

void UnderWater_Level::StartTimer() { Diver().StartTimer({this, &UnderWater_Level::OnTimeOut}); }

void UnderWater_Level::OnTimeOut() {
  TakeHearts();
  // While hearts are left, only the timer starts afresh; the question on screen goes on
  // undisturbed.
  if (!IsLost()) return StartTimer();
  // An answer given from now on would run beside the loss, and end the level a second time.
  EnableAnswers(false);
  CommonUI::Instance().StopAffordance();
  // `CoWrong` is started after this, or it would be stopped together with the question.
  StopAllRoutines();
  StartRoutine(CoWrong());
}

void UnderWater_Level::StartAffodance() const {
  CommonUI::Instance().StartAffordance(parts.arStageGuide[CurLevel - 1]);
}

Routine UnderWater_Level::CoListen() const {
  parts.btnListen->SetEnabled(false);
  co_await Hear(QuestionSound());
  parts.btnListen->SetEnabled(true);
}

void UnderWater_Level::NextQuestion() {
  // The search begins after the current question and can come back round to it, so the last open
  // one is asked again. With 4 questions, `CurQuestion` at 2 and places 0 and 3 struck off, it
  // passes 3 and 0 and stops at 1.
  for (int tried = 0; tried < QuestionCount(); ++tried) {
    CurQuestion = (CurQuestion + 1) % QuestionCount();
    if (std::ranges::find(RightList, CurQuestion) == RightList.end()) break;
  }
  StartRoutine(CoQuestion());
}

// --- An answer ---

void UnderWater_Level::CountRight() {
  RightList.push_back(CurQuestion);
  LessonManager::Instance().AddScore(1);
}

void UnderWater_Level::RewardOxygen() const { Diver().AddTime(kRewardSeconds); }

void UnderWater_Level::ShowMiss() {
  IsAllRightAnswer = false;
  // Moves 0, 2 and 4 aim at the starting height and moves 1 and 3 at 50 below it, so the odd count
  // leaves the sea where it was, after 0.25 seconds.
  for (int move = 0; move < kShakeMoves; ++move) {
    tween::MoveY(Sea(), Sea().Y() - (move % 2 == 0 ? 0 : kShakeDrop), kShakeMoveSeconds,
                 {.delay = move * kShakeMoveSeconds});
  }
  Diver().Motion_Fail();
  CommonUI::Instance().ShowFeedback(FeedbackType::TryAgain);
}

void UnderWater_Level::TakeHearts() const { CommonUI::Instance().SubHeart(hearts_per_miss_); }

// --- The end ---

bool UnderWater_Level::IsLost() { return CommonUI::Instance().GetCurHeart() <= 0; }

Routine UnderWater_Level::CoLose() {
  Diver().PauseTimer();
  Diver().Motion_Die();
  co_await Seconds(3);
  LessonManager::Instance().ResetScore();
  CommonUI::Instance().ShowResult(gameUI->Retry(), gameUI->Next(), Container::ResultPopupType::Fail);
}

Routine UnderWater_Level::CoComplete() {
  CommonUI::Instance().ShowFeedback(FeedbackType::Complete);
  co_await Seconds(4);
  // Running out of oxygen takes hearts without clearing `IsAllRightAnswer`, so the flag alone
  // would not rule out the bonus.
  if (IsAllRightAnswer && CommonUI::Instance().IsFullHeart()) {
    LessonManager::Instance().AddScore(QuestionCount());
  }
  End();
}

}  // namespace lyrabee::UnderWater
