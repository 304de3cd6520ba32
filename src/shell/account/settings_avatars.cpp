/*
 * Runs the avatars page of the settings: three slots, each with one of the account's avatars or an
 * offer to add one. Select, rename and delete send a request first and change the local account in
 * the callback. After a selection or a deletion, RefreshItems then fills all slots again from
 * AccountManager, so a slot's index and id hold only until the next refresh. Adding an avatar
 * leaves for another scene, and a flag in CommonUI brings the user back to this page.
 */
#include "shell/account/settings_avatars.h"

#include "base/text.h"
#include "core/account/account_manager.h"
#include "core/account/language_manager.h"
#include "core/media/sound_manager.h"
#include "core/net/network_manager.h"
#include "engine/scenes.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {

void Container_Setting_Character::Show() {
  // The flag has done its work once this page is shown. If it stayed set, the settings would keep
  // opening here instead of on the requested page.
  CommonUI::Instance().IsMoveCreateCharacter = false;
  RefreshItems();
  UIPanelObject::Show();
}

void Container_Setting_Character::RefreshItems() {
  const AccountManager& account = AccountManager::Instance();
  Node& highlight = *ui_.SelectCharacter;
  for (const auto& slot : ui_.arCharacters) {
    // The slot selected before is still a child of the highlight. All slots become its siblings
    // again first, so that positions read below share one parent.
    slot->GetNode().SetParent(*highlight.Parent());
    slot->GetNode().SetScale(1.0F);
  }
  // An index of 3 or more has no slot here, so there is nothing to highlight.
  highlight.SetActive(account.CurAvater < MAX_CHARACTER);
  for (int i = 0; i < MAX_CHARACTER; ++i) {
    Container_Setting_CharItem& slot = *ui_.arCharacters[i];
    // With one avatar in the list, slot 0 shows it and slots 1 and 2 offer to add one.
    if (i >= std::ssize(account.AvatarList)) {
      slot.InitAdd();
      continue;
    }
    slot.InitCharacter(*this, i, account.AvatarList[i]);
    if (i == account.CurAvater) {
      // The highlight moves before it adopts the slot. In the other order the slot would be
      // carried along by the move.
      highlight.SetX(slot.GetNode().X());
      slot.GetNode().SetParent(highlight);
      slot.GetNode().SetScale(1.0F);
    }
  }
}

void Container_Setting_Character::OnChangeCharacter(int index) {
  // Must precede the refresh, which reads the current avatar from the account to place the
  // highlight.
  AccountManager::Instance().SelectPlayer(index);
  RefreshItems();
  Node& highlight = *ui_.SelectCharacter;
  // A quick second choice may arrive during the last bounce, whose remaining tweens would mix with
  // the new ones. The new series ends at normal scale wherever the old one stopped.
  tween::Cancel(highlight);
  tween::Scale(highlight, Vec2{1.1, 0.9}, 0.1);
  tween::Scale(highlight, Vec2{0.9, 1}, 0.1, {.delay = 0.1});
  tween::Scale(highlight, 1.0F, 0.1, {.delay = 0.2});
  SoundManager::Instance().Play(ui_.acSelectSound);
}

void Container_Setting_CharItem::InitCharacter(Container_Setting_Character& page, int index,
                                               const ProfileInfo& info) {
  const AccountManager& account = AccountManager::Instance();
  SetCharUI = page;
  Avatar_ID = info.Avatar_ID;
  PlayerIndex = index;
  ui_.CustomPlayer->init(info, account.GetCharacterImg(index));
  if (index == account.CurAvater) ui_.CustomPlayer->changeScript->Figure().SetDefaultState("Greet");
  ui_.inputNick->SetValue(info.NickName);
  ui_.txtPlaceholder->SetText(info.NickName);
  // A refresh also ends an edit in progress, and the typed text has just been replaced by the
  // stored name.
  SetEditing(false);
  ui_.objCharacterInfo->SetActive(true);
  ui_.objAddButton->SetActive(false);
}

void Container_Setting_CharItem::InitAdd() {
  // The negative id makes OnClick_Select ignore this slot. PlayerIndex and SetCharUI keep their
  // former values and mean nothing until InitCharacter runs again.
  Avatar_ID = kNoAvatar;
  ui_.objCharacterInfo->SetActive(false);
  ui_.objAddButton->SetActive(true);
}

ProfileInfo& Container_Setting_CharItem::Profile() const {
  // Looked up on each call, since deletions change the list and a kept reference could go stale.
  // An index outside the list makes at() throw.
  return AccountManager::Instance().AvatarList.at(PlayerIndex);
}

void Container_Setting_CharItem::SetEditing(bool editing) {
  ui_.objPen->SetActive(!editing);
  ui_.objCheck->SetActive(editing);
  ui_.inputNick->SetEnabled(editing);
}

void Container_Setting_CharItem::OnClick_ChangeNick() {
  SetEditing(true);
  ui_.inputNick->Focus();
}

void Container_Setting_CharItem::OnClick_CheckChangeNick() {
  SetEditing(false);
  const std::string name = text::Trim(ui_.inputNick->Value());
  // Input such as "  " or the old name with spaces around it sends no request, and the field
  // returns to the stored name.
  if (name.empty() || name == Profile().NickName) return ui_.inputNick->SetValue(Profile().NickName);
  // Avatar_Rename_Success takes the new name from the field, so the trimmed form has to be there
  // before the request.
  ui_.inputNick->SetValue(name);
  NetworkManager::Instance().Request_Player_Change_AvatarInfo(
      {.userIdx = AccountManager::Instance().UserID, .avatarIdx = Avatar_ID, .avatarName = name},
      {this, &Container_Setting_CharItem::Avatar_Rename_Success},
      {this, &Container_Setting_CharItem::Avatar_Rename_Fail});
}

void Container_Setting_CharItem::Avatar_Rename_Success() {
  Profile().NickName = ui_.inputNick->Value();
  ui_.txtPlaceholder->SetText(Profile().NickName);
}

void Container_Setting_CharItem::Avatar_Rename_Fail() { ui_.inputNick->SetValue(Profile().NickName); }

void Container_Setting_CharItem::OnClick_Delete() {
  PopupManager::Instance().ShowChoicePopup(LanguageManager::Instance().GetText("popup_avatar_del"_key),
                                           {this, &Container_Setting_CharItem::OnDeleteAnswer}, "예",
                                           "아니오");
}

void Container_Setting_CharItem::OnDeleteAnswer(PopupResult result) {
  if (result != PopupResult::OK) return;
  NetworkManager::Instance().Request_Player_Delete_Avatar(
      {.userIdx = AccountManager::Instance().UserID, .avatarIdx = Avatar_ID},
      {this, &Container_Setting_CharItem::Avatar_Delete_Success});
}

void Container_Setting_CharItem::Avatar_Delete_Success(int avater_index) {
  AccountManager& account = AccountManager::Instance();
  // The two numbers differ in kind: the first is a position in the local list, the second an
  // avatar id.
  account.DeleteAvatar(PlayerIndex, avater_index);
  if (account.AvatarList.empty()) {
    // With no avatar left there is nothing to select, so the user goes straight to making one.
    // Unlike OnClick_Add, this path does not set the flag that leads back to the avatars.
    MoveCreateCharacter();
  } else {
    SetCharUI->RefreshItems();
  }
}

void Container_Setting_CharItem::OnClick_Add() {
  // Read by Container_Setting::Show, which then opens the avatars page.
  CommonUI::Instance().IsMoveCreateCharacter = true;
  MoveCreateCharacter();
}

void Container_Setting_CharItem::MoveCreateCharacter() {
  CommonUI::Instance().AllHideCommonButton();  // Back would outlive the page that it leads to.
  Scenes::Load(GLOBAL::SCENE_AVATAR);
}

void Container_Setting_CharItem::OnClick_Select() {
  if (Avatar_ID < 0) return;
  // The server is told the avatar's id, while the callback gets the slot's position, which is what
  // SelectPlayer takes.
  NetworkManager::Instance().Request_Player_Change_Avatar(
      {.userIdx = AccountManager::Instance().UserID, .avatarIdx = Avatar_ID},
      {SetCharUI, &Container_Setting_Character::OnChangeCharacter, PlayerIndex});
}

}  // namespace lyrabee::Container
