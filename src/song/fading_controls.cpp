/*
 * Fades a panel and the shared Home button out together after a time without touch, and brings
 * them back on a press. `OnUpdate` only watches for touches; `CountHideTime` adds one frame's
 * time, so it has to be called once a frame from outside.
 */
#include "song/fading_controls.h"

#include "engine/input.h"
#include "engine/time.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee {
namespace {

constexpr double kFadeSeconds = 0.5;

}  // namespace

void FadingControls::CountHideTime() {
  if (!StandsInFullView()) return;
  CurHideTime += Time::Delta();
  if (CurHideTime >= setup_.CONTROL_HIDE_TIME) HideControl();
}

void FadingControls::HideControl() {
  if (!StandsInFullView()) return;
  // Makes the count positive even when this is called directly, as `OnUpdate` ignores touches
  // while it is 0.
  CurHideTime = setup_.CONTROL_HIDE_TIME;
  ControlTween = tween::Value(GetNode(), 1, 0, kFadeSeconds, {this, &FadingControls::SetAlpha},
                              {.then = {setup_.panelControl, &Node::SetActive, false}});
}

void FadingControls::ResetHideTime() {
  CurHideTime = 0;
  // A fade left running would go on to lower the alpha and hide the panel.
  ControlTween.Cancel();
  setup_.panelControl->SetActive(true);
  SetAlpha(1);
}

void FadingControls::OnUpdate() {
  if (CurHideTime > 0 && (Input::Pressed() || Input::Held())) ResetHideTime();
}

bool FadingControls::StandsInFullView() const {
  return !ControlTween.IsRunning() && setup_.panelControl->IsActive();
}

void FadingControls::SetAlpha(float alpha) const {
  setup_.panelControl->SetAlpha(alpha);
  Container::CommonUI::Instance().SetCommonAlpha(Container::CommonButtonType::Home, alpha);
}

}  // namespace lyrabee
