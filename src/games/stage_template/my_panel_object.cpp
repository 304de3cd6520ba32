/*
 * Gives both panels of a stage short ways to the account, the sound bank and the overlay, reached
 * through `parts` or through shared instances.
 */
#include "games/stage_template/my_panel_object.h"

#include "core/account/account_manager.h"
#include "engine/widgets/button.h"
#include "games/stage_template/action_sound_manager.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/hp_bar.h"

namespace lyrabee {

bool MyPanelObject::IsGuideDue() const {
  return Container::AccountManager::Instance().IsShowGuide(parts.id.game, parts.id.number);
}

void MyPanelObject::PlaySound(std::string_view name, Action<> then) const {
  parts.actionSoundManager->PlaySound(name, std::move(then));
}

void MyPanelObject::ShowSoundButton(bool shown) const {
  // A stage whose question is read has no such button, so callers may show or hide it without
  // asking first.
  if (parts.soundBTN) parts.soundBTN->SetActive(shown);
}

void MyPanelObject::ShowHearts() {
  auto& overlay = Container::CommonUI::Instance();
  if (!overlay.objHPBar->IsShown()) overlay.ShowHeart();
}

}  // namespace lyrabee
