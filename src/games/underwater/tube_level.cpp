/*
 * Plays the sentence level as a chain of routines: `CoIntro` leads to `CoQuestion`, which lays out
 * the tiles and reads the sentence, and `CoPlay` waits for a full row and picks `CoRight` or
 * `CoWrong`. Those two either ask again, move on, or end the level through `CoClear` or `CoLose`.
 * Tiles can be dragged only while `CoPlay` waits, and `tryCount` belongs to the current sentence,
 * so it goes back to 0 whenever the question changes.
 */
#include "games/underwater/tube_level.h"

#include "core/content/common_util.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/input.h"
#include "engine/widgets/button.h"
#include "shell/overlay/common_ui.h"
#include "shell/widgets/shuffle_utill.h"

namespace lyrabee::UnderWater {
namespace {

using Container::CommonUI;
using Container::SoundManager;

constexpr int kHeartsPerMiss = 1;
constexpr int kTriesAtATime = 2;
constexpr int kTileScatter = 40;
/// A longer sentence needs narrow tiles to fit across the screen.
constexpr int kMostWideTiles = 4;
constexpr int kWideTile = 355;
constexpr int kNarrowTile = 290;

}  // namespace

UnderWater_Tube::UnderWater_Tube(Setup setup)
    : UnderWater_Level(setup.parts, kHeartsPerMiss), ui_(std::move(setup)) {}

void UnderWater_Tube::Init() {
  UnderWater_Level::Init();
  tryCount = 0;
  QuestionInit();
  ui_.trItemGroup->SetActive(true);
  ui_.objQuestionArea->Hide();
  HideTiles();
  ui_.objTubeGroup->ResetTube();
  ui_.objTubeGroup->Hide();
}

void UnderWater_Tube::QuestionInit() {
  QuestionList.clear();
  // Without lesson data the list stays empty, and `Play` then reports the content instead of
  // starting.
  if (const auto lesson = Container::DataManager::Instance().GetCurLessonData()) {
    QuestionList = PlayableSentences(*lesson, /*fewest_tiles=*/1);
    ShuffleUtill::ShuffleList(QuestionList);
  }
}

Routine UnderWater_Tube::CoIntro() {
  co_await CoStartSign();
  Diver().EnableTimerBar(true);
  CommonUI::Instance().ShowHeart();
  parts.btnListen->SetActive(true);
  ui_.objTubeGroup->Show();
  co_await CoGuide();
  StartTimer();
  StartRoutine(CoQuestion());
}

// --- A question ---

void UnderWater_Tube::InitQuestion(int question_index) {
  HideTiles();
  const std::vector<std::string>& in_order = QuestionList[question_index].SliceInfo;
  // Only this copy is shuffled; the slots need the words in their true order.
  std::vector<std::string> words = in_order;
  ShuffleUtill::ShuffleList(words);
  // Four wide tiles with their gaps of 20 take 1480 units in the row. Five would take 1855, but
  // narrow ones take 1530, and six of those 1840.
  const int width = words.size() <= kMostWideTiles ? kWideTile : kNarrowTile;
  for (std::size_t j = 0; j < words.size(); ++j) {
    const Vec2 home = CommonUtil::GetRandRangePos(ui_.arItemPos[j], kTileScatter);
    ui_.arSentenceItems[j]->Init(*ui_.objQuestionArea, words[j], home, width, Diver());
  }
  ui_.objQuestionArea->Init(in_order, width);
}

void UnderWater_Tube::HideTiles() const {
  for (const auto& tile : ui_.arSentenceItems) tile->Hide();
}

void UnderWater_Tube::EnableAnswers(bool enable) {
  for (const auto& tile : ui_.arSentenceItems) tile->SetEnable(enable);
}

Routine UnderWater_Tube::CoQuestion() {
  parts.btnListen->SetEnabled(false);
  EnableAnswers(false);
  InitQuestion(CurQuestion);
  for (std::size_t j = 0; j < QuestionList[CurQuestion].SliceInfo.size(); ++j) {
    ui_.arSentenceItems[j]->Show();
    co_await Seconds(0.2);
  }
  ui_.objQuestionArea->Show();
  co_await Hear(QuestionSound());

  parts.btnListen->SetEnabled(true);
  // Undoes the pause that `CoRight` made, so the praise and the next reading cost no oxygen.
  Diver().ResumeTimer();
  StartAffodance();
  StartRoutine(CoPlay());
}

Routine UnderWater_Tube::CoPlay() {
  EnableAnswers(true);
  while (!ui_.objQuestionArea->IsDone) {
    // Letting go counts as activity, so the idle hint starts over.
    if (Input::Released()) StartAffodance();
    co_await NextFrame();
  }
  CommonUI::Instance().StopAffordance();
  EnableAnswers(false);
  co_await NextFrame();
  StartRoutine(ui_.objQuestionArea->IsCheckAnswer() ? CoRight() : CoWrong());
}

// --- An answer ---

Routine UnderWater_Tube::CoRight() {
  parts.btnListen->SetEnabled(false);
  Diver().PauseTimer();
  // This and `AddTube` both come before `IsAllClear`, which reads what they change.
  CountRight();
  RewardOxygen();
  SoundManager::Instance().Play(ui_.acRight);
  Diver().Motion_Right();
  // Cleared before the feedback is shown, so that a finish reported early is not wiped out and the
  // wait below can end.
  feedback_finished_ = false;
  CommonUI::Instance().ShowFeedback(Container::FeedbackType::Right,
                                    {this, [this] { feedback_finished_ = true; }});
  while (!feedback_finished_) co_await Seconds(0.1);

  Diver().MoveBase(1);
  ui_.objTubeGroup->AddTube();
  // `CurQuestion` still points at the answered sentence here; `NextQuestion` would change what is
  // heard.
  co_await Hear(QuestionSound());
  if (IsAllClear()) {
    StartRoutine(CoClear());
  } else {
    tryCount = 0;
    NextQuestion();
  }
}

// Also runs when the oxygen takes the last heart, in which case the `IsLost` check leads to
// `CoLose`.
Routine UnderWater_Tube::CoWrong() {
  SoundManager::Instance().Play(ui_.acWrong);
  ShowMiss();
  for (const auto& tile : ui_.arSentenceItems) tile->ShowFailMotion();
  co_await Seconds(2);
  TakeHearts();
  co_await Seconds(0.5);
  if (IsLost()) {
    StartRoutine(CoLose());
    co_return;
  }

  Diver().MoveBase(1.5);
  co_await Seconds(2);
  // The first miss makes this 1 and the same sentence comes back with its tiles shuffled anew; the
  // second makes it 2 and the level moves on. The sentence is not struck off, so it can return
  // later.
  if (++tryCount < kTriesAtATime) {
    StartRoutine(CoQuestion());
  } else {
    tryCount = 0;
    NextQuestion();
  }
}

// --- The end ---

bool UnderWater_Tube::IsAllClear() const {
  // A lesson may have fewer sentences than there are tubes.
  return ui_.objTubeGroup->IsCheckClear() || RightList.size() == QuestionList.size();
}

Routine UnderWater_Tube::CoClear() {
  parts.btnListen->SetActive(false);
  Diver().EnableTimerBar(false);
  ui_.objQuestionArea->Hide();
  ui_.trItemGroup->SetActive(false);
  ui_.objTubeGroup->ShowFinishMotion(Diver().GetNode().WorldPosition());
  // The tubes set off 0.2 seconds apart and fly for 0.6, so the third lands at 0.4 + 0.6 = 1
  // second, just as the row is hidden.
  co_await Seconds(1);

  ui_.objTubeGroup->Hide();
  Diver().ChangeTube();
  co_await Seconds(1);

  Diver().MoveFinish(2);
  // The surfaced figure hangs in the sea, so it scrolls into view with this move while the
  // swimming diver leaves at the top; that one is hidden only once the sea has come to rest.
  tween::MoveY(Sea(), Lagoon::kSurfaceY, 3, {.ease = Ease::kOutSine});
  parts.objEndCharacter->SetActive(true);
  co_await Seconds(3);

  Diver().Hide();
  co_await CoComplete();
}

}  // namespace lyrabee::UnderWater
