/*
 * Runs the listening stage: the intro raises the island, and the play panel sends in floes with
 * pictures and judges the one that is tapped. A tap goes through ImageMove and CoImageMove to
 * ResultCheck, which starts the routine for a right or a wrong answer. Either one moves the loop
 * on, and then asks for the next question or ends the stage. Input, drift and the arrival overlap,
 * so the order of steps in UpdateQuestion matters.
 */
#include "games/ice_island/sound_stage.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "games/ice_island/ice_cracks.h"

namespace lyrabee::IceLand {
namespace {

constexpr const char* kArrivalSound = "01";
constexpr const char* kTapSound = "02";
constexpr const char* kWrongSound = "03";
constexpr const char* kRightSound = "05";

constexpr const char* kArrivalRoutine = "CoShowBTN";
constexpr double kArrivalSeconds = 2;

}  // namespace

// --- The intro ---

void IceLandSound_Intro::SetGameInit() {
  ui_.floes.Show(false);
  ui_.iceGround->SetActive(false);
}

Routine IceLandSound_Intro::ShowCharacter() {
  // The clip moves iceGround, which SetGameInit has hidden, so it must be shown first.
  ui_.iceGround->SetActive(true);
  ui_.characterAnim->Play("ShowCharacter");
  co_await Seconds(ui_.characterAnim->Length() + 2);
  ShowGuide();
}

// --- A question ---

void IceLandSound_Play::SetInit() {
  // The number bound to a button is its index in wordBTNs, which ResultCheck compares with
  // answerNum.
  for (int num = 0; const auto& floe : ui_.floes.wordBTNs) {
    floe->Get<Button>()->SetOnClick({this, &IceLandSound_Play::ImageMove, num++});
  }
  UpdateQuestion();
}

void IceLandSound_Play::UpdateQuestion() {
  StartHint();
  ui_.characterAnim->Play("BackIdle");
  ui_.moveBG->speed = 1;
  SelectQuestion();
  // Uses the margins that MoveBTN keeps to, so the first drifting step doesn't pull a floe
  // sideways into its lane. The floes are still hidden while they are moved and get their new
  // pictures.
  ui_.floes.Scatter(ui_.floes.Apart());
  DealPictures(ui_.floes.bubbleImage);
  ui_.floes.Show(true);
  playState = PlayState::PLAY;
  StopRoutine(kArrivalRoutine);  // A very early miss can overtake it.
  // Started under a name, so that the line above can stop it.
  StartRoutine(kArrivalRoutine, CoShowBTN());
  // The drift begins during the glide. The floes move on the panel while the panel itself comes
  // in.
  ui_.moveBTN->RandDir();
}

Routine IceLandSound_Play::CoShowBTN() {
  co_await ui_.floes.Glide(kArrivalSeconds);
  RePlaySound();
  ui_.moveBG->speed = 0;
  PlaySound(kArrivalSound);
}

void IceLandSound_Play::ImageMove(int floe) {
  if (!TakesTap()) return;
  // Closed here and not after the pause in CoImageMove, so the question is already shut while the
  // tap sound plays.
  CloseQuestion();
  PlaySound(kTapSound);
  ui_.floes.wordBTNs[floe]->BringToFront();
  StartRoutine(CoImageMove(floe));
}

Routine IceLandSound_Play::CoImageMove(int floe) {
  ui_.moveBTN->MoveStop();
  co_await Seconds(0.1);
  ResultCheck(floe);
}

// --- After the answer ---

void IceLandSound_Play::ResultCheck(int floe) {
  BlockTouches(true);
  const bool right = floe == answerNum;
  Judge(right);
  StartRoutine(right ? SuccessImageMove() : FailImageMove());
}

Routine IceLandSound_Play::SuccessImageMove() {
  ui_.floes.Show(false);
  co_await Seconds(0.3);
  AddPoint();
  PlaySound(kRightSound);
  ShowRight();
  ui_.characterAnim->Play("smileCharacter");
  co_await Seconds(1.5);

  RePlaySound();
  // Moves on during the replay of the word, and IsWon is asked 2 s later, when the replay has had
  // its time.
  loop.Advance();
  co_await Seconds(2);
  if (IsWon()) {
    co_await CoWin();
  } else {
    UpdateQuestion();
  }
}

Routine IceLandSound_Play::FailImageMove() {
  loop.Advance();
  ShowTryAgain();
  TakeHearts();
  PlaySound(kWrongSound);
  // A lost run skips the short "Fail" scene below, as CoLose has its own.
  if (IsLost()) {
    co_await CoLose();
    co_return;
  }
  ui_.characterAnim->Play("Fail");
  // With the 0.1 s before judging, the next question comes about 1.6 s after the tap. A miss in
  // the first 0.4 s of the 2 s arrival therefore gets there while CoShowBTN is still running.
  co_await Seconds(1.5);
  ui_.floes.Show(false);
  UpdateQuestion();
}

// --- The end ---

Routine IceLandSound_Play::CoWin() {
  co_await Seconds(0.5);
  ShowComplete();
  AddBonus();
  HideControls();
  ui_.characterAnim->Play("complete");
  co_await Seconds(2.5);
  ReportWin(RetryAtOnce());
}

Routine IceLandSound_Play::CoLose() {
  log::Debug("Die  FailImageMove  sound");
  ui_.floes.Show(false);
  // The callback plays the crack a second time once the first has ended.
  PlaySound(kCrackSound, {this, [this] { PlaySound(kCrackSound); }});
  tween::MoveY(*ui_.objGlacier, 0, 3);
  // Outlasts the glacier's slide of 3 s, so the score drops when the sea is covered.
  co_await Seconds(3.2);

  DropScore();
  ui_.characterAnim->Play("Fail");
  co_await Seconds(1.5);
  HideControls();
  // Nothing else puts the glacier back, so the retry must. Under the fade its jump to
  // kGlacierAwayY isn't seen.
  ReportLoss(RetryUnderFade({this, [this] { ui_.objGlacier->SetY(kGlacierAwayY); }}));
}

}  // namespace lyrabee::IceLand
