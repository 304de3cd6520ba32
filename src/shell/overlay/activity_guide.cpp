/*
 * Shows one stage's page and keeps the caller's action until the guide is closed.
 */
#include "shell/overlay/activity_guide.h"

#include "shell/overlay/panels.h"

namespace lyrabee {

void ActivityGuide::Show(int stage, Action<> onFinish) {
  if (stage > std::ssize(ui_.arStageGuide)) return;
  OnFinish = std::move(onFinish);
  ShowOnly(ui_.arStageGuide, stage - 1);
  SetActive(true);
}

void ActivityGuide::OnClick_Close() {
  // Hidden first, so an action may show it again.
  SetActive(false);
  OnFinish();
}

}  // namespace lyrabee
