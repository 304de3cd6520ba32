/*
 * Applies the guest rules when a node is enabled: one component hides the node, the other gives
 * its control a click action that opens a question, and OK there logs the guest out.
 */
#include "shell/scenes/guest_locks.h"

#include "core/account/account_manager.h"
#include "core/account/language_manager.h"
#include "engine/widgets/button.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {

void Container_Guest_Hide::OnEnable() {
  if (AccountManager::Instance().IsGuest()) SetActive(false);
}

// Runs at start and at each enabling, and sets the same action every time, so repeating it does no
// harm.
void Container_Guest_Lock::ResetButton() {
  if (!AccountManager::Instance().IsGuest()) return;
  const Action<> invite{this, &Container_Guest_Lock::OnClick_Button};
  // A Button is preferred, and a Pressable is tried if there is none. A node with neither is left
  // as it is.
  if (auto* button = GetNode().Get<Button>()) {
    button->SetOnClick(invite);
  } else if (auto* trigger = GetNode().Get<Pressable>()) {
    trigger->touch.on_click = invite;
  }
}

void Container_Guest_Lock::OnClick_Button() {
  const auto answered = [](PopupResult result) {
    if (result == PopupResult::OK) CommonUI::Instance().Logout();
  };
  PopupManager::Instance().ShowChoicePopup(LanguageManager::Instance().GetText("popup_guest_lock"_key),
                                           {this, answered}, "예", "아니오");
}

}  // namespace lyrabee::Container
