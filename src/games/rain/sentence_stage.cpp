/*
 * Plays the raft stage: it deals sentences one after another, rewards right ones with rainbows and
 * closes with a win or a loss. UpdateQuestion opens a question, CSuccess or CFail scores the
 * answer, and both hand over to CoPlayResult, which either deals again or starts CoWin or CoLose.
 * The intro and the play work on the same nodes, and `rainbowCount` remembers which rainbow is
 * next.
 */
#include "games/rain/sentence_stage.h"

#include "engine/animation/animator.h"

namespace lyrabee::Rainy {
namespace {

constexpr const char* kReleaseSound = "02";
constexpr const char* kRainbowSound = "05";

/// The row of pieces settles at this many pixels a second while it fades in.
constexpr double kSettleSpeed = 10;

}  // namespace

void RainySentence_Intro::SetGameInit() {
  // Also clears what an earlier win left behind: "Final" brightens the weather and moves the last
  // rainbow, and "Idle" puts that rainbow back.
  ui_.weather->Overcast();
  ui_.miniCloude->SetAlpha(0);
  for (const auto& rainbow : ui_.miniRainbows) rainbow->SetAlpha(0);
  ui_.rainbowAnim->Play("Idle");
  ui_.pieces->HideAll();
  ui_.frog.characterAnim->Play("State");
}

// --- A question ---

void RainySentence_Play::SetInit() {
  PlaySound(kStartSound);
  rainbowCount = 0;
  ui_.miniCloudePanel->Reset();
  tween::Fade(*ui_.miniCloude, 1, 1, {.then = {ui_.miniCloudePanel, &Bobbing::Start}});
  UpdateQuestion();
}

void RainySentence_Play::UpdateQuestion() {
  StartHint();
  ui_.frog.characterAnim->Play("State");
  DealSentence();
  OpenQuestion();
  ShowBtn(1);
  RePlaySound();
}

void RainySentence_Play::ShowBtn(double seconds) {
  Node& row = pieces->GetNode();
  // Back to the start each time, or the row would sink a little further with every question. With
  // one second it goes from -400 to -410.
  row.SetY(ui_.answerBtnPoint->Y());
  tween::MoveY(row, static_cast<float>(row.Y() - kSettleSpeed * seconds), seconds);
  for (Node* fading : {&row, ui_.BlankBTNPanels.Get()}) {
    fading->SetAlpha(0);
    tween::Fade(*fading, 1, seconds);
  }
}

void RainySentence_Play::OnDrop(bool /*placed*/) { PlaySound(kReleaseSound); }

// --- After the answer ---

Routine RainySentence_Play::CSuccess() {
  co_await Seconds(0.2);
  AddPoint();
  ShowRight();
  co_await Seconds(1);
  RePlaySound();
  co_await Seconds(1);
  co_await CoPlayResult(true);
}

Routine RainySentence_Play::CFail() {
  co_await Seconds(0.2);
  TakeHearts();
  ShowTryAgain();
  co_await Seconds(1.5);
  co_await CoPlayResult(false);
}

Routine RainySentence_Play::CoPlayResult(bool right) {
  // The loop moves on before IsLost and IsWon are asked, so they judge the state after this
  // answer.
  loop.Advance();
  ui_.BlankBTNPanels->SetAlpha(0);
  if (IsLost() || IsWon()) {
    StartRoutine(IsLost() ? CoLose() : CoWin());
    co_return;
  }

  ui_.frog.characterAnim->Play(right ? "Grate" : "incorrect");
  if (right) {
    co_await Seconds(0.5);
    HideBtn(1);
    co_await Seconds(0.7);
    // Not awaited: the rainbow needs two seconds, so it is still fading in when the next question
    // opens after 1.5. A winning answer never gets here, as CoWin shows the last rainbow itself.
    // `at` throws if there are more right answers than rainbows.
    StartRoutine(ShowMiniRainbow(ui_.miniRainbows.at(rainbowCount++), 1));
  }
  co_await Seconds(1.5);
  UpdateQuestion();
}

Routine RainySentence_Play::ShowMiniRainbow(Ref<Node> rainbow, double seconds) {
  ui_.miniCloudePanel->Stop();
  co_await Seconds(1);
  PlaySound(kRainbowSound);
  co_await tween::Fade(*rainbow, 1, seconds);
  ui_.miniCloudePanel->Start();
}

void RainySentence_Play::HideObj(double seconds) {
  tween::Fade(*ui_.miniCloude, 0, seconds, {.then = {ui_.miniCloudePanel, &Bobbing::Stop}});
  for (const auto& rainbow : ui_.miniRainbows) tween::Fade(*rainbow, 0, seconds);
}

void RainySentence_Play::HideBtn(double seconds) { tween::Fade(pieces->GetNode(), 0, seconds); }

// --- The end ---

Routine RainySentence_Play::CoWin() {
  HideObj(1);
  HideBtn(1.5);
  ui_.frog.characterAnim->Play("Success");
  // Longer than the one-second fade in HideObj, which would otherwise pull against the last
  // rainbow's fade.
  co_await Seconds(1.8);
  ui_.rainbowAnim->Play("Final");
  // One second of waiting and two of fading match "Final", where the rainbow grows from second 1
  // to second 3. Its jump to the middle at second 0 happens while it is transparent.
  StartRoutine(ShowMiniRainbow(ui_.miniRainbows.back(), 2));
  co_await Seconds(2);
  AddBonus();
  co_await CoComplete();
  ReportWin(RetryAtOnce());
}

Routine RainySentence_Play::CoLose() {
  HideObj(1);
  ui_.frog.characterAnim->Play("Fail2");
  co_await Seconds(1.2);
  DropScore();
  HideControls();
  ReportLoss(RetryAtOnce());
}

}  // namespace lyrabee::Rainy
