/*
 * Takes a trap through one pass: the picture and its warning fill together, the trap grows and
 * comes down its lane, and it is then reset and reports that it has gone by. `fn_resetTrap` both
 * prepares the next pass and breaks off a running one, and it runs on attaching, so a picture has
 * been picked before `move` needs it.
 */
#include "games/ski/trap.h"

#include <array>

#include "engine/random.h"
#include "engine/widgets/picture.h"

namespace lyrabee::gameSki {
namespace {

constexpr std::array<Vec2, kTrapLanes> endPoint{
    {{-1000, -900}, {-600, -900}, {0, -900}, {600, -900}, {1000, -900}}};
constexpr float kFarScale = 0.1F;
constexpr float kNearScale = 1.7F;
constexpr double kApproachSeconds = 8;
/// The sign stays until the trap has grown large enough to be seen.
constexpr double kSignSeconds = 2;

}  // namespace

void trapControlScript::move(double delayTime, int depth, Action<> finished) {
  finished_ = std::move(finished);
  GetNode().Parent()->SetActive(true);
  GetNode().Parent()->SetDepth(depth);
  // The last approach faded the sign out.
  ui_.warning->GetNode().Parent()->SetAlpha(1);
  Fill(0);
  tween::Value(GetNode(), 0, 1, delayTime, {this, &trapControlScript::Fill},
               {.then = {this, &trapControlScript::Approach}});
}

void trapControlScript::Fill(float amount) {
  objCurActiveTrap->SetFillAmount(amount);
  ui_.warning->SetFillAmount(amount);
}

void trapControlScript::Approach() {
  // Ease-in keeps the sign clear at first and drops it late in its two seconds.
  tween::Fade(*ui_.warning->GetNode().Parent(), 0, kSignSeconds, {.ease = Ease::kInQuart});
  scaleID = tween::Scale(GetNode(), kNearScale, kApproachSeconds, {.ease = Ease::kInQuad});
  // Lanes count from 1, so lane 2 heads for the second end point. Move and scale share time and
  // easing: after 4 of 8 seconds the trap is a quarter of the way down, at scale 0.5.
  moveID = tween::Move(GetNode(), endPoint.at(ui_.index - 1), kApproachSeconds,
                       {.ease = Ease::kInQuad, .then = {this, &trapControlScript::Finish}});
}

void trapControlScript::Finish() {
  // The reset comes first, so the trap is already hidden and ready when the callback runs.
  fn_resetTrap();
  finished_.RunOnce();
}

void trapControlScript::SetPaused(bool paused) {
  // Both are held together, so that size and place still match after resuming.
  moveID.SetPaused(paused);
  scaleID.SetPaused(paused);
}

void trapControlScript::fn_resetTrap() {
  // Tweens left running would drag the trap away from the horizon again.
  moveID.Cancel();
  scaleID.Cancel();
  GetNode().SetPosition({});
  GetNode().SetScale(kFarScale);
  objCurActiveTrap = Random::Pick(ui_.objTraps);
  for (const auto& picture : ui_.objTraps) picture->SetActive(picture == objCurActiveTrap);
  GetNode().Parent()->SetActive(false);
}

}  // namespace lyrabee::gameSki
