/*
 * Makes an avatar from a ready-made character within a single page: choose, type a name, drag it
 * to the map. The steps are sub-pages switched by ChangePage, which prepares a step before showing
 * it. Between them, routines play the moves and call an action at the end, with Back withdrawn and
 * input blocked meanwhile. The chosen index and the typed name carry over from step to step, and
 * the landing turns them into a player.
 */
#include "signin/profile/quick_create_page.h"

#include "core/account/account_manager.h"
#include "core/media/sound_manager.h"
#include "shell/overlay/common_ui.h"
#include "signin/squash.h"

namespace lyrabee::Container {

void Container_Panel_Login_Add::Show() {
  // Gathered once. A button's position in this list is the index by which a choice later finds it.
  if (arCharButtons.empty()) {
    const auto buttons = ui_.widCharBtnGroup->GetAllInChildren<Button>(Search::kIncludeHidden);
    arCharButtons.assign(buttons.begin(), buttons.end());
  }
  ChangePage(CreateCharacter_Page::Choice);
  ProfilePage::Show();
}

void Container_Panel_Login_Add::ChangePage(CreateCharacter_Page page_type) {
  // Comes first, because the step opened below may offer a Back of its own, which this would take
  // away.
  HideBack();
  if (page_type == CreateCharacter_Page::Choice) OpenChoice();
  if (page_type == CreateCharacter_Page::SetNick) OpenSetNick();
  if (page_type == CreateCharacter_Page::IntoMap) OpenIntoMap();
  ShowOnly(ui_.arPages, static_cast<int>(page_type));
}

void Container_Panel_Login_Add::OpenChoice() {
  // Undoes what a choice did: it disabled all the buttons, hid the chosen one and faded the group
  // and the light.
  for (const auto& button : arCharButtons) {
    button->SetEnabled(true);
    button->SetActive(true);
  }
  ui_.trSelChar->SetActive(false);
  ui_.ptcSelect->SetActive(false);
  ui_.widCharBtnGroup->SetAlpha(1);
  ui_.spLight->SetAlpha(1);
  ShowBackToSettings();
}

void Container_Panel_Login_Add::OpenSetNick() {
  ui_.inputNick->SetValue("");
  ui_.trSelChar->SetActive(true);
  ui_.objNextButton->SetActive(false);
  AllowTyping(false);
  // Back to the start of its slide, as an earlier visit left it at the end.
  ui_.inputNick->GetNode().SetPosition(ui_.trPos_Nicbar_Start);
  StartRoutine(CoAction_SetNick({this, [this] {
                                   ShowBack({this, &Container_Panel_Login_Add::OnBackButton});
                                   AllowTyping(true);
                                 }}));
}

void Container_Panel_Login_Add::OpenIntoMap() {
  SelectProfile.Clear();
  SelectProfile.CharacterType = Choice_index;
  // The name is read from the field now; going back from here opens the name step, which empties
  // it.
  ui_.loginDrag->Init(SelectProfile, ui_.inputNick->Value(), {this, &Container_Panel_Login_Add::OnFinish});
  ui_.trSelChar->SetActive(false);
  ShowBack({this, &Container_Panel_Login_Add::ChangePage, CreateCharacter_Page::SetNick});
}

void Container_Panel_Login_Add::AllowTyping(bool allowed) const {
  ui_.inputNick->SetEnabled(allowed);
  ui_.inputNick->GetNode().Get<UIKeybordPosition>()->IsActive = allowed;
}

void Container_Panel_Login_Add::OnChoiceCharacter(int char_index) {
  Choice_index = char_index;
  HideBack();
  CommonUI::Instance().AllHideCommonButton();
  StartRoutine(
      CoAction_Choice({this, &Container_Panel_Login_Add::ChangePage, CreateCharacter_Page::SetNick}));
}

Routine Container_Panel_Login_Add::CoAction_Choice(Action<> onFinish) {
  constexpr double kFadeSeconds = 0.8;
  SoundManager::Instance().Play(ui_.arEffecSound.front());
  // A second press during the animation would start another routine and change the index under
  // this one.
  for (const auto& button : arCharButtons) button->SetEnabled(false);
  Node& chosen = arCharButtons[Choice_index]->GetNode();
  chosen.SetActive(false);
  ShowOnly(ui_.arSelCharacter, Choice_index);
  // The large figure takes over at the place of the hidden button, so the character seems to step
  // forward.
  ui_.trSelChar->SetX(chosen.X());
  ui_.trSelChar->SetActive(true);
  SquashChosen(*ui_.trSelChar);
  ui_.ptcSelect->SetActive(true);
  tween::Fade(*ui_.widCharBtnGroup, 0, kFadeSeconds, {.delay = 1.0});
  tween::Fade(*ui_.spLight, 0, kFadeSeconds, {.delay = 1.3});
  // The last fade starts at 1.3 s and takes 0.8 s, so it has just ended when the next step opens.
  co_await Seconds(2.1);
  onFinish();
}

Routine Container_Panel_Login_Add::CoAction_SetNick(Action<> onFinish) {
  constexpr double kMoveSeconds = 0.5;
  tween::MoveX(*ui_.trSelChar, ui_.trPos_SetNick_Char.x, kMoveSeconds, {.ease = Ease::kOutSine});
  co_await Seconds(kMoveSeconds);
  tween::MoveY(ui_.inputNick->GetNode(), ui_.trPos_Nicbar_End.y, kMoveSeconds, {.ease = Ease::kOutBack});
  // Runs as the field starts to slide in, not when it arrives, so typing and Back are available
  // 0.5 s after the step opens.
  onFinish();
}

void Container_Panel_Login_Add::OnFinish() {
  CommonUI::Instance().IsMoveCreateCharacter = false;
  SelectProfile.NickName = ui_.inputNick->Value();
  // No picture is passed, as the character is a ready-made one. The name has to be in the profile
  // by now.
  AccountManager::Instance().CreatePlayer(SelectProfile);
  LoginUI->OnLogin();
}

}  // namespace lyrabee::Container
