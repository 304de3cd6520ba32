/*
 * Runs the levels in which the child picks one of two bubbles. CoIntro leads to CoQuestion, which
 * opens the bubbles; a tap sends the diver there, and on arrival CoRight or CoWrong plays the
 * result and goes on to CoSwimOn, CoClear or CoLose. QuestionList and OtherWordList are parallel,
 * both read at CurQuestion, while the size of RightList decides how far the view has risen.
 */
#include "games/underwater/bubble_level.h"

#include "core/account/lesson_manager.h"
#include "core/content/common_util.h"
#include "core/content/data_manager.h"
#include "engine/widgets/button.h"
#include "shell/overlay/common_ui.h"
#include "shell/widgets/game_content.h"
#include "shell/widgets/shuffle_utill.h"

namespace lyrabee::UnderWater {
namespace {

using Container::CommonUI;
using Container::WordData;

constexpr int kHeartsPerMiss = 2;
/// From this lesson on, half of the wrong pictures come from the lesson before.
constexpr int kFirstLessonWithReview = 4;
constexpr int kBubbleScatter = 100;
/// The view of the last question: one screen below the surface.
constexpr float Max_BG_Y = 1.5F * kDesignSize.y;

}  // namespace

// The base class is built first and copies the parts; only then is the setup moved into ui_.
UnderWater_Bubble::UnderWater_Bubble(Setup setup)
    : UnderWater_Level(setup.parts, kHeartsPerMiss), ui_(std::move(setup)) {}

void UnderWater_Bubble::Init() {
  UnderWater_Level::Init();
  ui_.objFish->Hide();
  QuestionInit();
  HideBubbles(false);
}

void UnderWater_Bubble::QuestionInit() {
  QuestionList.clear();
  OtherWordList.clear();
  auto& content = Container::DataManager::Instance();
  const auto cur = content.GetCurLessonData();
  // Without lesson data both lists stay empty, and QuestionCount is 0.
  if (!cur) return;
  const bool reviews = Container::LessonManager::Instance().CurLesson >= kFirstLessonWithReview;
  const auto before = reviews ? content.GetBeforeLessonData() : nullptr;

  QuestionList = cur->WordList;
  // Shuffled before the wrong words are drawn, so that entry i of OtherWordList belongs to entry i
  // of QuestionList.
  ShuffleUtill::ShuffleList(QuestionList);
  for (const WordData& question : QuestionList) {
    std::optional<WordData> other;
    if (before && Random::Range(0, 2) == 0) other = before->GetRandomWord(-1);
    if (!other) other = cur->GetRandomWord(question.Index);
    // A lesson of one word has only that to show.
    OtherWordList.push_back(other.value_or(question));
  }
}

Routine UnderWater_Bubble::CoIntro() {
  co_await CoStartSign();
  // EnableTimerBar stops the diver's routines, a running clock included, so it has to come before
  // StartTimer.
  Diver().EnableTimerBar(true);
  co_await CoGuide();
  CommonUI::Instance().ShowHeart();
  parts.btnListen->SetActive(!IsReadingLevel());
  parts.btnListen->SetEnabled(false);
  StartTimer();
  StartRoutine(CoQuestion());
}

// --- A question ---

Routine UnderWater_Bubble::CoQuestion() {
  if (IsReadingLevel()) {
    ui_.objFish->Show(QuestionList[CurQuestion].Highlight);
    co_await Seconds(0.5);
  }

  // The slot of the right picture is drawn anew for each question; the other slot takes the wrong
  // word of the same question.
  const int right = Random::Range(0, kBubbleCount);
  for (int i = 0; i < kBubbleCount; ++i) {
    UnderWater_Bubble_Item& bubble = *ui_.arBubbles[i];
    // Stays off until the question has been put, so an early tap can't start an answer while
    // bubbles are still appearing or the word is being spoken.
    bubble.SetEnableButton(false);
    bubble.GetNode().SetPosition(CommonUtil::GetRandRangePos(ui_.arBubblePositions[i], kBubbleScatter));
    bubble.Init(i, (i == right ? QuestionList : OtherWordList)[CurQuestion],
                {this, &UnderWater_Bubble::OnSelectAnswer});
    bubble.Show();
    co_await Seconds(0.2);
  }
  if (!IsReadingLevel()) co_await Hear(QuestionSound());

  EnableAnswers(true);
  parts.btnListen->SetEnabled(true);
  Diver().ResumeTimer();
  StartAffodance();
}

void UnderWater_Bubble::EnableAnswers(bool enable) {
  for (const auto& bubble : ui_.arBubbles) bubble->SetEnableButton(enable);
}

void UnderWater_Bubble::HideBubbles(bool IsShowMotion) const {
  for (const auto& bubble : ui_.arBubbles) bubble->Hide(IsShowMotion);
}

// --- An answer ---

void UnderWater_Bubble::OnSelectAnswer(int index) {
  // From here to the next question nothing may compete with the answer: the hint goes, the swim
  // costs no oxygen, and a second tap is shut out.
  CommonUI::Instance().StopAffordance();
  Diver().PauseTimer();
  parts.btnListen->SetEnabled(true);
  EnableAnswers(false);
  Diver().Move(ui_.arBubbles[index]->GetNode().Position(), 1,
               {this, &UnderWater_Bubble::OnBubbleReached, index}, /*IsUp=*/false);
}

void UnderWater_Bubble::OnBubbleReached(int index) {
  const UnderWater_Bubble_Item& bubble = *ui_.arBubbles[index];
  bubble.ShowBubbleMotion();
  if (IsReadingLevel()) ui_.objFish->OutMotion();
  // Compares the words, not the slots. In a lesson of one word both bubbles carry that word, so
  // either one is right.
  StartRoutine(IsCheckAnswer(bubble.wordData.Word) ? CoRight() : CoWrong());
}

Routine UnderWater_Bubble::CoRight() {
  CountRight();
  Diver().Motion_Right();
  CommonUI::Instance().ShowFeedback(Container::FeedbackType::Right);
  co_await Seconds(0.5);
  HideBubbles(true);
  co_await Seconds(0.5);
  RewardOxygen();
  co_await Hear(QuestionSound());
  // CoSwimOn's move cuts short what is left of the diver's four-second lap of joy.
  StartRoutine(IsAllClear() ? CoClear() : CoSwimOn());
}

Routine UnderWater_Bubble::CoWrong() {
  ShowMiss();
  co_await Seconds(0.5);
  HideBubbles(true);
  co_await Seconds(2);
  TakeHearts();
  co_await Seconds(0.5);
  // IsLost is asked only after TakeHearts, so that this miss counts.
  StartRoutine(IsLost() ? CoLose() : CoSwimOn());
}

Routine UnderWater_Bubble::CoSwimOn() {
  // The height depends on right answers only, so after a miss the view keeps its height and just
  // the diver returns.
  tween::MoveY(Sea(), GetCurBG_Y(), 1.5);
  Diver().Move(ui_.trCharBasePos->Position(), 1.5, {}, /*IsUp=*/true);
  // Half a second longer than the two moves, so the diver is at rest when the next question
  // begins.
  co_await Seconds(2);
  NextQuestion();
}

// Goes from the floor to Max_BG_Y in equal steps, one for each right answer. With 5 questions
// there are 4 steps: 2 right answers give the halfway height, and 4 give the full height for the
// last question. A single question has no steps and goes straight to the top, which also avoids a
// division by zero.
float UnderWater_Bubble::GetCurBG_Y() const {
  const int steps = QuestionCount() - 1;
  const float risen = steps > 0 ? static_cast<float>(RightList.size()) / static_cast<float>(steps) : 1;
  return Lerp(lagoon.FloorY(), Max_BG_Y, Clamp01(risen));
}

Routine UnderWater_Bubble::CoClear() {
  co_await Seconds(1);
  Diver().Move(ui_.trCharEndPos->Position(), 1, {}, /*IsUp=*/false);
  co_await Seconds(1.5);

  // The end character takes over from the diver as the view rises to the surface. Hide also stops
  // the diver's clock, so it can't run out during the finish.
  Diver().Hide();
  parts.objEndCharacter->SetActive(true);
  tween::MoveY(Sea(), Lagoon::kSurfaceY, 1, {.ease = Ease::kOutExpo});
  co_await Seconds(1.5);

  co_await CoComplete();
  parts.objEndCharacter->SetActive(false);
}

}  // namespace lyrabee::UnderWater
