/*
 * Plays the sentence stage as a train on its way across a gorge, while a miniature train shows the
 * time running out. `UpdateQuestion` resets both trains, deals a sentence and lets the clock start
 * after the clip. `CSuccess` and `CFail` play the result; both end in `CinitTrainEndMove`, which
 * goes on to the next question or to an ending. The train moves are started without waiting, so
 * the `Seconds` after one has to match its length.
 */
#include "games/train/sentence_stage.h"

#include "core/content/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::Train {
namespace {

constexpr const char* kSnapSound = "03";
constexpr const char* kCrossingSound = "04";
constexpr const char* kFallSound = "06";

constexpr double kEndingFadeSeconds = 0.5;

void LoadCars(const std::vector<SentenceStageScene::Car>& cars,
              const std::vector<Container::WordData>& words) {
  for (std::size_t i = 0; i < cars.size(); ++i) {
    // Cars beyond the lesson's words are hidden: with 3 words, the fourth car goes.
    cars[i].node->SetActive(i < words.size());
    if (i >= words.size()) continue;
    cars[i].picture->SetArt(words[i].spWordImg);
    if (cars[i].label) cars[i].label->SetText(Highlighted(words[i], "C00000", "000000"));
  }
}

void SendTrainsBack(const SentenceStageScene& scene) {
  scene.trainAnim->Play("Idle");
  scene.trainAnim->GetNode().SetPosition(scene.trainInitPoint->Position());
  scene.miniTrain->SetPosition(scene.miniTrainInitPoint->Position());
}

}  // namespace

// --- The intro ---

void TrainSentence_Intro::SetGameInit() {
  BlockTouches(true);
  ui_.objCompleteEnding.picture->SetActive(false);
  ui_.objFailEnding.picture->SetActive(false);
  SendTrainsBack(ui_);
  const auto lesson = Container::DataManager::Instance().GetCurLessonData();
  for (const auto& cars : ui_.trains) LoadCars(cars, lesson->WordList);
}

// --- A question ---

TrainSentence_Play::TrainSentence_Play(StageParts parts, SentenceStageScene scene)
    : SentenceStagePlay(std::move(parts), scene.pieces), ui_(std::move(scene)) {
  // Both gauges are handed to the base class, so `ShowTime` moves them together.
  timeGages = {ui_.timeGage, ui_.miniTimeGage};
}

void TrainSentence_Play::UpdateQuestion() {
  StartHint();
  SendTrainsBack(ui_);
  DealSentence();
  pieces->ShowEffect();
  OpenQuestion();
  StartRoutine(CinitMiniTrainMove());
}

Routine TrainSentence_Play::CinitMiniTrainMove() {
  co_await CoRePlaySound();
  // `timer` is read before `StartTimer` takes its first second, so the miniature arrives as the
  // clock runs out, after 60 seconds with a full budget.
  tween::MoveX(*ui_.miniTrain, ui_.miniTrainEndPoint->X(), timer);
  StartTimer();
}

void TrainSentence_Play::OnDrop(bool placed) {
  if (placed) PlaySound(kSnapSound);
}

// --- After the answer ---

Routine TrainSentence_Play::CoFinishClock() {
  // The long move has to go first, or two tweens would set the same x.
  tween::Cancel(*ui_.miniTrain);
  tween::MoveX(*ui_.miniTrain, ui_.miniTrainEndPoint->X(), 1);
  co_await Seconds(1);
}

Routine TrainSentence_Play::CSuccess() {
  AddPoint();
  co_await CoFinishClock();
  ShowRight();
  co_await Seconds(1.5);

  PlaySound(kCrossingSound);
  tween::MoveX(ui_.trainAnim->GetNode(), ui_.trainEndPoint->X(), 2);
  co_await Seconds(2);
  co_await CoRePlaySound();
  co_await CinitTrainEndMove();
}

Routine TrainSentence_Play::CFail() {
  co_await CoFinishClock();
  ShowTryAgain();
  co_await Seconds(1.5);

  tween::MoveX(ui_.trainAnim->GetNode(), ui_.trainFailPoint->X(), 1);
  co_await Seconds(1);
  PlaySound(kFallSound);
  co_await DownTrain();
}

Routine TrainSentence_Play::DownTrain() {
  ui_.trainAnim->Play("Fail");
  co_await Seconds(2);
  // The hearts go before `CinitTrainEndMove`, which asks `IsLost`.
  TakeHearts();
  co_await CinitTrainEndMove();
}

Routine TrainSentence_Play::CinitTrainEndMove() {
  co_await Seconds(0.5);
  // The loop moves on before `IsWon` is asked, and a loss is tested first: a last answer that
  // costs the last heart loses the stage.
  loop.Advance();
  pieces->Clear();
  if (IsLost()) {
    StartRoutine(CoLose());
  } else if (IsWon()) {
    StartRoutine(CoWin());
  } else {
    UpdateQuestion();
  }
}

// --- The end ---

Routine TrainSentence_Play::CoWin() {
  StartRoutine(fn_ShowEnding(ui_.objCompleteEnding, "complete"));
  // Outlasts the two half-second fades of the ending, which run alongside.
  co_await Seconds(2);
  AddBonus();
  co_await CoComplete();
  pieces->HideAll();
  ReportWin(RetryAtOnce());
}

Routine TrainSentence_Play::CoLose() {
  StartRoutine(fn_ShowEnding(ui_.objFailEnding, "fail"));
  HideControls();
  DropScore();
  co_await Seconds(2);
  pieces->HideAll();
  ReportLoss(RetryAtOnce());
}

Routine TrainSentence_Play::fn_ShowEnding(SentenceStageScene::Ending ending, const char* state) {
  // Waits for full cover before the picture appears. The fade back is not awaited, so this routine
  // ends while it still runs.
  co_await tween::Fade(*ui_.objFadeImg, 1, kEndingFadeSeconds);
  ending.picture->SetActive(true);
  ending.actor->Play(state);
  tween::Fade(*ui_.objFadeImg, 0, kEndingFadeSeconds);
}

}  // namespace lyrabee::Train
