/*
 * Takes the sentence stage from a cleared scene to a reported win or loss. The intro hides what a
 * round will show and drives a randomly chosen car up; the play class then deals a sentence,
 * brings in its plates and opens the question. CSuccess and CFail both end in CoPlayResult, which
 * starts either the next round or an ending. Intro and play each hold their own copy of the scene
 * struct, whose handles lead to the same nodes.
 */
#include "games/car_race/sentence_stage.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/random.h"
#include "engine/widgets/picture.h"

namespace lyrabee::Racing {
namespace {

constexpr const char* kWrongSound = "10";
constexpr const char* kRightSound = "11";

}  // namespace

// --- The intro ---

void RacingSentence_Intro::SetGameInit() {
  ui_.ending.Hide();
  ui_.playerCar->HideCars();
  ui_.pieces->HideAll();
  ui_.blankPanel->SetAlpha(0);
  ui_.cheearleaders->SetActive(false);
  ui_.objEndPoint->SetActive(false);
}

void RacingSentence_Intro::OnTitleFinished() {
  ui_.playerCar->Choose(Random::Range(0, ui_.playerCar->CarCount()));
  StartRoutine(CoDriveUp(ui_.playerCar));
}

// --- A question ---

void RacingSentence_Play::UpdateQuestion(bool isSuccessCheck) {
  ui_.cheearleaders->SetActive(false);
  DealSentence();
  log::Debug("isReplayCehck? : {}, gameLevel ? : {}", loop.IsReplaying(), Level());
  PaintPlates(SentenceStageScene::kPlain);
  ui_.blankPanel->SetAlpha(1);
  ui_.objEndPoint->SetActive(loop.IsLastQuestion());
  StartRoutine(CoBtnAnim(isSuccessCheck));
}

Routine RacingSentence_Play::CoBtnAnim(bool isSuccessCheck) {
  // CoPlayResult sent the car off with "EndCar2" after a right sentence, so it has to drive in
  // again before the plates appear. On the first question and after a wrong one it still stands
  // there, and the plates come at once.
  if (isSuccessCheck) {
    PlaySound(kEngineSound);
    ui_.playerCar->StartCar();
    co_await Seconds(kStartCarSeconds);
  }
  ui_.btnPanelAnim->Play("Show");
  co_await Seconds(1);
  StartHint();
  OpenQuestion();
  RePlaySound();
}

void RacingSentence_Play::PaintPlates(SentenceStageScene::Plate plate) {
  for (const auto& piece : pieces->Pieces()) piece.image->SetArt(ui_.colorBTNSprite[plate]);
}

// --- After the answer ---

Routine RacingSentence_Play::CSuccess() {
  co_await Seconds(0.2);
  PlaySound(kRightSound);
  PaintPlates(SentenceStageScene::kRight);
  co_await Seconds(0.7);

  AddPoint();
  ShowRight();
  co_await Seconds(1.5);
  co_await CoRePlaySound();
  ShowCheear("Cheerleaders", 1);
  HideBtn(1);
  co_await Seconds(1);
  co_await CoPlayResult(true);
}

Routine RacingSentence_Play::CFail() {
  co_await Seconds(0.2);
  PlaySound(kWrongSound);
  PaintPlates(SentenceStageScene::kWrong);
  co_await Seconds(0.7);

  TakeHearts();
  ShowTryAgain();
  co_await Seconds(1.5);
  ShowCheear("CheerleadersFail", 1);
  HideBtn(1);
  co_await Seconds(2);
  co_await CoPlayResult(false);
}

void RacingSentence_Play::ShowCheear(const char* state, double seconds) {
  ui_.cheearleaders->SetActive(true);
  // An earlier answer left the group at alpha 1, so without this it would stand there fully
  // visible instead of fading in.
  ui_.cheearleaders->SetAlpha(0);
  tween::Fade(*ui_.cheearleaders, 1, seconds);
  for (const auto& cheerleader : ui_.CheearAnim) cheerleader->Play(state);
}

void RacingSentence_Play::HideBtn(double seconds) {
  tween::Fade(pieces->GetNode(), 0, seconds);
  tween::Fade(*ui_.blankPanel, 0, seconds);
}

Routine RacingSentence_Play::CoPlayResult(bool right) {
  // Counted before IsLost and IsWon choose the way on, and before UpdateQuestion asks for the last
  // question to set the finish gate.
  loop.Advance();
  if (IsLost() || IsWon()) {
    StartRoutine(IsLost() ? CoLose() : CoWin());
    co_return;
  }

  if (right) {
    ui_.playerCar->Play("EndCar2");
    co_await Seconds(0.5);
    PlaySound(kDriveOffSound);
  }
  co_await Seconds(right ? 2.5 : 1.5);
  UpdateQuestion(right);
}

// --- The end ---

Routine RacingSentence_Play::CoWin() {
  ui_.playerCar->Play("EndCar");
  PlaySound(kDriveOffSound);
  co_await Seconds(1.5);
  AddBonus();
  co_await CoComplete();
  ReportWin(RetryAtOnce());
}

Routine RacingSentence_Play::CoLose() {
  DropScore();
  HideControls();
  ui_.ending.Show();
  PlaySound(kEndingSound);
  co_await Seconds(3);
  ReportLoss(RetryAtOnce());
}

}  // namespace lyrabee::Racing
