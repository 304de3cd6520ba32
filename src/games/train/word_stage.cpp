/*
 * Runs the stage in which a word dragged from a wagon breaks the rock on the track. The intro
 * either shows the demonstration or goes straight on to the first question, which it sets through
 * the play panel. Letting go near the rock, or running out of time, leads to ResultCheck() and on
 * to CSuccess() or CFail(). Both end in Result(), which chooses between the next question and an
 * ending. The lead-in routines bring the train and start the timer, and they share a name so that
 * an answer can stop them.
 */
#include "games/train/word_stage.h"

#include "base/log.h"
#include "engine/input.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "games/train/toy_train.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::Train {
namespace {

constexpr const char* kArrivalSound = "01";
constexpr const char* kQuestionSound = "showExample";
constexpr const char* kDropSound = "03";
constexpr const char* kRightSound = "04";
constexpr const char* kCrashSound = "05";
constexpr const char* kBreakSound = "06";
constexpr const char* kDepartureSound = "07";

/// The routines that lead up to a question. An early answer overtakes them.
constexpr const char* kLeadInRoutine = "LeadIn";

// Measured from the rock's position to the pointer, not to the bubble.
constexpr float kDropDistance = 0.4F * kWorldUnit;
/// From the fail point to where the engine's nose meets the rock.
constexpr float kCrashOffset = 200;
/// A held bubble shrinks and grows by this much in each frame.
constexpr float kPulseStep = 0.005F;
// From full size down to this takes about 20 frames at 0.005 each.
constexpr float kSmallestPulse = 0.9F;

std::string LabelOf(const Container::WordData& word) { return Highlighted(word, "FF0000", "000000"); }

void SendTrainBack(const WordStageScene& scene) {
  // A tween still running would pull the train away from the start again.
  tween::Cancel(scene.train->GetNode());
  scene.train->GetNode().SetPosition(scene.trainInitPoint->Position());
}

/// The train is heard long before it is seen. Takes the scene by value, as a routine must.
Routine CoArrive(WordStageScene scene) {
  // With the 1.8 seconds of the move and a short rest, an arrival takes 4.8 seconds in all.
  co_await Seconds(2.8);
  tween::MoveX(scene.train->GetNode(), scene.trainPoint->X(), 1.8);
  co_await Seconds(2);
}

}  // namespace

// --- The intro ---

void TrainWord_Intro::SetGameInit() {
  log::Debug("trainWord Intro setGameInit");
  ui_.train->Play("Idle");
  ui_.questionBombBTN->SetActive(false);
  // Takes back the ride to the tunnel at the end of CoWin().
  ui_.bg->SetWorldPosition({});
  ui_.tunnelPart->SetActive(false);
}

Routine TrainWord_Intro::StartTrain() {
  log::Debug("Check Start Train");
  // Clears the words that ShowTrainImage() put on the extra cars after a win.
  for (const auto& car : ui_.extraCars) {
    car.bubble->SetActive(false);
    car.label->SetText({});
  }
  for (const auto& car : ui_.answerCars) car.label->SetText({});
  // The demonstration is for a first visit. Once ReTryCheck() has run, its flag leads here even
  // when the guide is due.
  if (!IsGuideDue() || scriptTrainWordPlay->isReTryCheck) {
    log::Debug("Check Start Train type 2");
    StartRoutine(CoPlay());
    co_return;
  }

  log::Debug("Check Start Train type 1");
  ui_.questionBombBTN->SetActive(true);
  ui_.bombAnim->Play("BombOut");
  // The demonstration uses one bubble with a fixed picture and hides the other. CoPlay() brings
  // the second one back before it sets a real question.
  ui_.answerCars[0].picture->SetArt(ui_.apple);
  ui_.answerCars[1].bubble->SetActive(false);
  SendTrainBack(ui_);
  PlaySound(kArrivalSound);
  co_await CoArrive(ui_);
  ShowGuide();
}

Routine TrainWord_Intro::CoPlay() {
  End();
  ui_.answerCars[1].bubble->SetActive(true);
  // The first question is set here, while TrainWord_Play::Play() only sees to the train and the
  // timer.
  scriptTrainWordPlay->UpdateQuestion();
  co_await CoStartSign();
  ShowControls();
}

// --- A question ---

TrainWord_Play::TrainWord_Play(StageParts parts, WordStageScene scene)
    : WordStagePlay(std::move(parts)), ui_(std::move(scene)) {
  timeGages = {ui_.timeGage};
  unblock_after_sound = Unblock::kAlways;
}

void TrainWord_Play::OnAttach() {
  // Press and release carry the car's index, which is also the number of the choice and is
  // compared with answerNum.
  for (int num = 0; num < std::ssize(ui_.answerCars); ++num) {
    ui_.answerCars[num].bubble->Attach<Pressable>(
        {.on_press = {this, &TrainWord_Play::Lift, num},
         .on_release = {this, &TrainWord_Play::OnPointUpDelegate, num}});
  }
}

void TrainWord_Play::SetInit() { log::Debug("setInit : "); }

void TrainWord_Play::Play() {
  log::Debug("[{}] retry check ! [{}] replay check !", isReTryCheck, loop.IsReplaying());
  log::Debug("isShowGuide ? : {}", IsGuideDue());
  if (IsGuideDue() && !isReTryCheck) {
    StartTimer();  // The demonstration has brought the train already.
  } else {
    // Started by name so that ResultCheck() can stop it if the child answers before the train has
    // arrived.
    StartRoutine(kLeadInRoutine, ReTryCheck());
  }
}

Routine TrainWord_Play::ReTryCheck() {
  log::Debug("isReplayCheck = {}", loop.IsReplaying());
  isReTryCheck = true;
  SendTrainBack(ui_);
  PlaySound(kArrivalSound);
  co_await CoArrive(ui_);
  // The timer waits for the train, so the arrival costs the child no time.
  StartTimer();
}

void TrainWord_Play::UpdateQuestion() {
  log::Debug("trainWord Play updateQuestion : ");
  StartHint();
  ui_.train->Play("Idle");
  // CFail() stops the engine's beat, and the next question has to start it again.
  ui_.train->engineCheck = true;
  ui_.questionBombBTN->SetActive(true);
  ui_.bombAnim->Play("BombOut");
  PlaySound(kQuestionSound);
  SelectQuestion();
  ui_.questionBombText->SetText(LabelOf(Target()));
  DealPictures({ui_.answerCars[0].picture, ui_.answerCars[1].picture});
  playState = PlayState::PLAY;
}

// --- The drag ---

void TrainWord_Play::Lift(int num) {
  // While one bubble is held, a press on the other is ignored, so a single Held record is enough.
  if (!IsOpen() || moveIMG) return;
  Node& bubble = *ui_.answerCars[num].bubble;
  // Parent and local place must be noted before the bubble moves to the canvas, as PutBack() has
  // no other source for them.
  moveIMG = Held{.num = num, .wagon = bubble.Parent(), .place = bubble.Position()};
  bubble.SetParentKeepingLocal(*ui_.uiCanvas);
  // Puts the bubble under the pointer at once, without waiting for the next drag update.
  DragDrop();
}

void TrainWord_Play::DragDrop() {
  if (!moveIMG) return;
  Node& bubble = *ui_.answerCars[moveIMG->num].bubble;
  const float scale = bubble.Scale().x + (moveIMG->isUpSize ? kPulseStep : -kPulseStep);
  // Turns the pulse round at its ends: at 0.9 or less the bubble starts to grow, at 1 or more to
  // shrink. In between the direction stays as it was.
  if (scale <= kSmallestPulse || scale >= 1) moveIMG->isUpSize = scale < 1;
  bubble.SetScale(std::clamp(scale, kSmallestPulse, 1.0F));
  bubble.SetWorldPosition(Input::Pointer());
}

void TrainWord_Play::PutBack() {
  // Does nothing when no bubble is held, so OnTimeOut() can call it in either case.
  if (!moveIMG) return;
  Node& bubble = *ui_.answerCars[moveIMG->num].bubble;
  bubble.SetParentKeepingLocal(*moveIMG->wagon);
  bubble.SetPosition(moveIMG->place);
  bubble.SetScale(1);
  moveIMG.reset();
}

void TrainWord_Play::OnPointUpDelegate(int num) {
  // After a time-out the bubble is already back, and the late release must not count as a second
  // answer.
  if (!moveIMG) return;
  PutBack();
  PlaySound(kDropSound);
  // The bubble is home again by now, so the pointer tells where it was dropped. A drop too far
  // from the rock is not judged, and the question stays open.
  if (Distance(ui_.questionBombBTN->WorldPosition(), Input::Pointer()) > kDropDistance) return;

  log::Debug("dropAction!!");
  if (num == answerNum) {
    ui_.bombAnim->Play("breakRock");
    PlaySound(kBreakSound);
  }
  ResultCheck(num == answerNum);
}

void TrainWord_Play::OnTimeOut() {
  // A bubble still in the child's hand goes back first, then the time-out counts as a wrong
  // answer.
  PutBack();
  ResultCheck(false);
}

// --- After the answer ---

void TrainWord_Play::ResultCheck(bool right) {
  // Without this, a lead-in that is still waiting would start the timer or the hint after the
  // question has been judged.
  StopRoutine(kLeadInRoutine);
  Judge(right);
  // The rock's pieces fly over the engine; a rock that holds takes the engine's nose.
  ui_.questionBombBTN->SetDepth(right ? 1 : 0);
  StartRoutine(right ? CSuccess() : CFail());
}

Routine TrainWord_Play::CSuccess() {
  co_await Seconds(0.2);
  AddPoint();
  // The word appears on the car only once it has been found. CinitTrainInitMove() wipes it before
  // the next question.
  ui_.answerCars[answerNum].label->SetText(LabelOf(Target()));
  PlaySound(kRightSound);
  ShowRight();
  co_await Seconds(1.5);
  RePlaySound();
  co_await Seconds(1);
  co_await Result(true);
}

Routine TrainWord_Play::CFail() {
  ui_.train->engineCheck = false;
  ShowTryAgain();
  TakeHearts();
  co_await Seconds(1);

  PlaySound(kCrashSound);
  Node& train = ui_.train->GetNode();
  tween::Cancel(train);  // After an early answer it may still be arriving.
  tween::MoveX(train, ui_.trainFailPoint->WorldPosition().x + kCrashOffset, 0.4, {.ease = Ease::kInBack});
  // Matches the length of the move, so the engine's "Fail" begins at the moment of impact.
  co_await Seconds(0.4);
  ui_.train->Play("Fail");
  co_await Seconds(1.5);
  co_await Result(false);
}

Routine TrainWord_Play::Result(bool right) {
  // Advances before asking for a loss or a win. A loss is checked first and so takes precedence.
  loop.Advance();
  co_await Seconds(0.7);
  if (IsLost()) {
    Lose();
  } else if (IsWon()) {
    co_await CoWin();
  } else {
    // After a wrong answer the rock still blocks the way, so the train does not drive on.
    // ReTryCheck() sets it back to the start.
    if (right) co_await CoDriveOn();
    StartRoutine(kLeadInRoutine, CinitTrainInitMove());
  }
}

Routine TrainWord_Play::CoDriveOn() {
  PlaySound(kDepartureSound);
  co_await Seconds(1);
  tween::MoveX(ui_.train->GetNode(), ui_.trainEndPoint->X(), 2, {.ease = Ease::kInBack});
  // The drive takes 2 seconds, which leaves one second of empty track before the next question.
  co_await Seconds(3);
}

Routine TrainWord_Play::CinitTrainInitMove() {
  log::Debug("cinitTrainInitMove : ");
  for (const auto& car : ui_.answerCars) car.label->SetText({});
  UpdateQuestion();
  StartRoutine(kLeadInRoutine, ReTryCheck());
  // The train sets off after 2.8 seconds, so the hint starts afresh just as it begins to move.
  co_await Seconds(3);
  StartHint();  // The child could do nothing until the train came into sight.
}

// --- The end ---

Routine TrainWord_Play::CoWin() {
  ShowTrainImage();
  // The scenery moves past while the train keeps its place. The train itself drives off only once
  // the tunnel is shown.
  tween::MoveX(*ui_.bg, kRideToTunnel, 3);
  co_await Seconds(3);
  ui_.tunnelPart->SetActive(true);
  tween::MoveX(ui_.train->GetNode(), ui_.trainEndPoint->X(), 2);
  co_await Seconds(2);

  AddBonus();
  co_await CoComplete();
  FillGauges();
  ReportWin(RetryUnderFade());
}

void TrainWord_Play::ShowTrainImage() {
  // There are two choices, so 1 - answerNum is the other one: 0 gives 1, and 1 gives 0.
  const Container::WordData& distractor = choices[1 - answerNum];
  ui_.answerCars[1 - answerNum].label->SetText(LabelOf(distractor));

  auto car = ui_.extraCars.begin();
  for (const Container::WordData& word : data->selectWords) {
    // Skips the two words that the answer cars already show, and stops filling when the extra cars
    // run out. With fewer words than cars, the remaining bubbles stay hidden as StartTrain() left
    // them.
    if (car == ui_.extraCars.end() || word.Word == distractor.Word || word.Word == Target().Word) continue;
    car->label->SetText(LabelOf(word));
    car->picture->SetArt(word.spWordImg);
    (car++)->bubble->SetActive(true);
  }
}

void TrainWord_Play::Lose() {
  DropScore();
  ui_.bombAnim->SetTrigger("BombOut");
  HideControls();
  // The train stands crashed at the rock, so it is sent back before the loss is reported.
  SendTrainBack(ui_);
  FillGauges();
  ReportLoss(RetryUnderFade());
}

}  // namespace lyrabee::Train
