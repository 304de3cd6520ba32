/*
 * Shows a hint after a spell without touches. Both `StartAffordance` overloads clear the previous
 * hint, prepare a board or a hand inside the hidden overlay, and start the count; `OnUpdate`
 * reveals the overlay when the time is up.
 */
#include "shell/overlay/affordance.h"

#include "engine/input.h"
#include "engine/time.h"
#include "shell/overlay/panels.h"

namespace lyrabee::Container {
namespace {

constexpr float kGuideScale = 0.5F;
constexpr double kDragSeconds = 1.4;

}  // namespace

void CommonUI_Affordance::StartAffordance(const Template& guide_object) {
  StopAffordance();
  // Undoes an earlier `StandAside`. This comes before the spawn, so that a page which calls
  // `StandAside` while it is built has the last word.
  ui_.objFrame->SetPosition({});
  ui_.objFrame->SetScale(1);
  ui_.objShade->SetActive(true);
  objGuide = ui_.objBoard->Spawn("Demonstration", guide_object).Scaled(kGuideScale);
  ui_.objFrame->SetActive(true);
  StartCount();
}

void CommonUI_Affordance::StartAffordance(Affordance_Type eType, const std::vector<Vec2>& positions) {
  StopAffordance();
  // Without positions the old hint is gone and no new count starts.
  if (positions.empty()) return;
  ShowOnly(ui_.arHands, static_cast<int>(eType));
  Node& hand = *ui_.arHands[static_cast<int>(eType)];
  hand.SetWorldPosition(positions[0]);
  // A drag with a single position leaves the hand resting there.
  if (eType == Affordance_Type::Drag && positions.size() > 1) {
    tween::MoveWorld(hand, positions[1], kDragSeconds,
                     {.ease = Ease::kInOutCubic, .passes = tween::kForever});
  }
  StartCount();
}

void CommonUI_Affordance::StopAffordance() {
  IsRunTimer = false;
  IsShowAffordance = false;
  for (const auto& hand : ui_.arHands) {
    tween::Cancel(*hand);
    hand->SetActive(false);
  }
  if (objGuide) objGuide->Destroy();
  ui_.objFrame->SetActive(false);
  ui_.objAffodance->SetActive(false);
  SetActive(false);
}

void CommonUI_Affordance::StandAside(Vec2 position, float scale) const {
  ui_.objFrame->SetPosition(position);
  ui_.objFrame->SetScale(scale);
  ui_.objShade->SetActive(false);
}

void CommonUI_Affordance::StartCount() {
  IsRunTimer = true;
  CurTime = 0;
  SetActive(true);
}

void CommonUI_Affordance::OnUpdate() {
  if (!IsRunTimer) return;
  CurTime = Input::Held() ? 0 : CurTime + Time::Delta();
  // The tolerance keeps rounding in the summed frame times from delaying the hint by a frame.
  if (CurTime + Time::kTolerance < MAX_AFFORDANCE_TIME) return;
  ui_.objAffodance->SetActive(true);
  // The count ends here, so later touches neither hide the hint nor restart it.
  IsRunTimer = false;
  IsShowAffordance = true;
}

}  // namespace lyrabee::Container
