/*
 * Passes a press to `CommonUI`, which keeps the buttons' actions.
 */
#include "shell/overlay/common_button.h"

#include "shell/overlay/common_ui.h"

namespace lyrabee::Container {

void UICommonButton::OnTouchButton() { CommonUI::Instance().OnCommonClick(type); }

}  // namespace lyrabee::Container
