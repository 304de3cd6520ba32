/*
 * Plays the ending of a stage, with a full-screen cover that hides the change of scene. fn_show
 * sets up the pictures for the stage, then runs either the podium or the ambulance to its end and
 * leaves it standing. fn_hide later takes away both, whichever was shown.
 */
#include "games/ski/end_screen.h"

#include "games/ski/ski_manager.h"
#include "games/ski/sounds.h"
#include "shell/overlay/panels.h"

namespace lyrabee::gameSki {
namespace {

constexpr double kCoverSeconds = 0.5;
constexpr float kAmbulanceWay = 1200;

}  // namespace

void gameEndScript::fn_init(int stage) {
  ui_.objFade->SetAlpha(0);
  ui_.objSpotlight->SetActive(false);
  // Stages count from 1 and the lists from 0, so stage 3 shows entry 2.
  ShowOnly(ui_.failBgs, stage - 1);
  ShowOnly(ui_.completeCharacterList, stage - 1);
  ShowOnly(ui_.failCharacterList, stage - 1);
  ui_.objAmbulance->SetX(ui_.objAmbulance->X() - kAmbulanceWay);
}

Routine gameEndScript::fn_show(int stage, bool isComplete) {
  fn_init(stage);
  Node& fade = *ui_.objFade;
  fade.SetActive(true);
  co_await tween::Fade(fade, 1, kCoverSeconds);
  // Not awaited, so the cover thins out while the ending already runs beneath it. Either way the
  // total is 4.5 s: 0.5 for the cover, then 1 + 3 for the podium, or 1 of delay, 1 of driving and
  // 2 of waiting for the ambulance.
  tween::Fade(fade, 0, kCoverSeconds, {.then = {&fade, &Node::SetActive, false}});
  if (isComplete) {
    co_await CoComplete();
  } else {
    co_await CoFail(stage);
  }
}

Routine gameEndScript::CoComplete() {
  ui_.tfComplete->SetActive(true);
  co_await Seconds(1);
  ui_.objSpotlight->SetActive(true);
  const auto jingle = PlaySound(SkiSound::kWon);
  co_await Seconds(3);
  StopSound(jingle);
}

Routine gameEndScript::CoFail(int stage) {
  ui_.tfFail->SetActive(true);
  const auto jingle = PlaySound(stage == SENTENCE ? SkiSound::kSentencesLost : SkiSound::kLost);
  co_await tween::Move(*ui_.objAmbulance, ambulanceStartPos, 1, {.ease = Ease::kOutQuad, .delay = 1});
  co_await Seconds(2);
  StopSound(jingle);
}

void gameEndScript::fn_hide() {
  ui_.tfComplete->SetActive(false);
  ui_.tfFail->SetActive(false);
}

}  // namespace lyrabee::gameSki
