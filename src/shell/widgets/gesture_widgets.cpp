/*
 * Turns pointer and wheel input into scaling, spinning and long presses. The round scroll goes
 * through press, drag and release, and its fixed update then lets it run out.
 */
#include "shell/widgets/gesture_widgets.h"

#include "engine/input.h"
#include "engine/time.h"

namespace lyrabee {

// The change is added to the scale, not multiplied: a ratio of 1.1 takes 1 to 1.1 and 2 to 2.1.
// Changes up to 0.01 are ignored as jitter.
void UIDragAndScale::Pinch(float ratio) {
  constexpr float kSmallestChange = 0.01F;
  const float change = std::abs(ratio - 1) > kSmallestChange ? ratio - 1 : 0;
  GetNode().SetScale(std::clamp(GetNode().Scale().x + change, kMinScale, kMaxScale));
}

bool UIDragAndScale::OnWheel(float notches) {
  constexpr float kPinchPerNotch = 0.1F;
  Pinch(1 + notches * kPinchPerNotch);
  return true;
}

float UIRoundScroll::PointerAngle() const {
  const Vec2 to_centre = setup_.trItems->WorldPosition() - Input::Pointer();
  return Degrees(std::atan2(to_centre.x, to_centre.y)) + 180;
}

void UIRoundScroll::OnPress() {
  IsDragEnd = false;
  Force_Ang = 0;
  Start_Local_Ang = setup_.trItems->Rotation();
  Start_Ang = PointerAngle();
}

void UIRoundScroll::OnDrag(Vec2 world_delta) {
  constexpr float kDegreesPerScreen = 90;
  // Each drag overwrites the force, so only the last movement before the release counts as the
  // flick.
  Force_Ang = world_delta.y / kDesignSize.y * kDegreesPerScreen;
  setup_.trItems->SetRotation(Start_Ang - PointerAngle() + Start_Local_Ang);
}

// A force of 9 at the default factor turns the wheel by 9 and then 1.35 degrees; the next 0.2 is
// under the limit and ends it.
void UIRoundScroll::OnFixedUpdate() {
  constexpr float kSlowestTurn = 0.5F;
  if (Force_Ang == 0 || !IsDragEnd) return;
  setup_.trItems->SetRotation(setup_.trItems->Rotation() + Force_Ang);
  Force_Ang *= setup_.ScrollWheelFactor;
  if (std::abs(Force_Ang) <= kSlowestTurn) Force_Ang = 0;
}

void HoldToClickButton::OnUpdate() {
  if (Input::Pressed()) {
    pressFlag = true;
  } else if (Input::Released() || !pressFlag) {
    pressFlag = false;
    curTime = 0;
  } else {
    const float before = std::exchange(curTime, curTime + Time::Delta());
    // True only in the frame that crosses `pressTime`, so a longer hold does not fire again.
    if (before < setup_.pressTime && curTime >= setup_.pressTime) setup_.onLongClick();
  }
}

}  // namespace lyrabee
