/*
 * Runs the settings screen, which shows one page at a time, and the main page with its list of
 * options. Container_Setting::ChangeState is the one place here that swaps pages: it hides them,
 * sets up the shared back button, and gives the new page its SettingUI before showing it. The main
 * page goes through that reference to open other pages and to control the music. Option values
 * live in SettingManager, and the on and off nodes are redrawn from there.
 */
#include "shell/account/settings.h"

#include "base/version.h"
#include "core/account/account_manager.h"
#include "core/account/language_manager.h"
#include "core/account/setting_manager.h"
#include "core/net/network_manager.h"
#include "core/net/version_manager.h"
#include "engine/app.h"
#include "platform/machine.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {
namespace {

using Page = Container_Setting_State;

/// Between `Character` and `StudyType`.
constexpr int kUnusedPage = 2;

void ForgetSignIn() { App::Machine().preferences.DeleteKey(GLOBAL::SAVE_AUTO_LOGIN); }

}  // namespace

void Container_Setting::Init() {
  for (int slot = 0; const Node* child : trPanels->Children()) {
    // Children 0 and 1 go to slots 0 and 1, but child 2 goes to slot 3, so that a slot's index
    // equals the state's value. Slot 2 stays empty, which is why ChangeState tests each slot
    // before hiding it.
    if (slot == kUnusedPage) ++slot;
    arPanels.at(slot++) = child->Get<Container_Setting_Page>();
  }
}

void Container_Setting::Show() {
  // An empty first slot means that the pages have not been collected yet. The avatar flag read
  // below is cleared when the avatars page is shown, so it redirects a single visit.
  if (!arPanels.front()) Init();
  UIPanelObject::Show();
  // A child who went off to make an avatar comes back to the avatars.
  ChangeState(CommonUI::Instance().IsMoveCreateCharacter ? Page::Character : Params.page);
}

void Container_Setting::ChangeState(Page state) {
  for (const auto& page : arPanels) {
    if (page) page->Hide();
  }
  if (state == Page::Main) {
    CommonUI::Instance().AllHideCommonButton();
  } else {
    // The main page is where back leads, so it hides the shared button, and every other page has
    // it return there.
    CommonUI::Instance().ShowCommonButton(CommonButtonType::Back,
                                          {this, &Container_Setting::ChangeState, Page::Main});
  }
  // The state must have a page behind it: the skipped value has none, and at() throws for End.
  Container_Setting_Page& page = *arPanels.at(static_cast<int>(state));
  // Has to come before Show, because the main page already calls SettingUI while it is being
  // shown.
  page.SettingUI = this;
  page.Show();
}

void Container_Setting::OnClick_Back() { MainUI->ChangeState(Container_Main_State::MainMap); }

void Container_Setting::MoveScoreBoard() { MainUI->ChangeState(Container_Main_State::ScoreBoard); }

void Container_Setting::PlayAndPauseBGM(bool isPlay) { isPlay ? MainUI->PlayBGM() : MainUI->PauseBGM(); }

void Container_Setting_Main::Init() {
  IsInit = true;
  ui.txtVersion->SetText(Version());
}

void Container_Setting_Main::Show() {
  if (!IsInit) Init();
  UpdateBtn_Noti();
  UpdateBtn_BGM();
  UIPanelObject::Show();
  ui.scrollview->ResetPosition();
}

void Container_Setting_Main::UpdateBtn_Noti() {
  const bool on = SettingManager::Instance().Info.IsPushAgree;
  ui.objNoti_On->SetActive(on);
  ui.objNoti_Off->SetActive(!on);
}

void Container_Setting_Main::UpdateBtn_BGM() {
  const bool on = SettingManager::Instance().Info.IsPlayBGM;
  ui.objBGM_On->SetActive(on);
  ui.objBGM_Off->SetActive(!on);
  // This does more than redraw: showing the main page also plays or pauses the music to match the
  // setting.
  SettingUI->PlayAndPauseBGM(on);
}

void Container_Setting_Main::OnClick_Progress() {
  // The page is not opened here but by the action handed to the request.
  NetworkManager::Instance().Request_Study_List({SettingUI, &Container_Setting::ChangeState, Page::Report});
}

void Container_Setting_Main::OnClick_Noti() {
  SettingManager& settings = SettingManager::Instance();
  if (settings.Info.IsPushAgree) {
    settings.Info.IsPushAgree = false;
    settings.SaveSetting();
    UpdateBtn_Noti();
  } else {
    // Switching on is left to CheckPushAgree. The nodes change only when it calls back, while
    // switching off takes effect at once.
    settings.CheckPushAgree({this, &Container_Setting_Main::UpdateBtn_Noti}, {});
  }
}

void Container_Setting_Main::OnClick_BGM() {
  SettingManager& settings = SettingManager::Instance();
  settings.Info.IsPlayBGM = !settings.Info.IsPlayBGM;
  settings.SaveSetting();
  UpdateBtn_BGM();
}

void Container_Setting_Main::OnClick_Logout() {
  ForgetSignIn();
  CommonUI::Instance().Logout();
}

void Container_Setting_Main::OnClick_WithdrawMember() {
  PopupManager::Instance().ShowChoicePopup(LanguageManager::Instance().GetText("popup_resign"_key),
                                           {this, &Container_Setting_Main::OnWithdrawAnswer}, "예", "아니오");
}

void Container_Setting_Main::OnWithdrawAnswer(PopupResult result) {
  if (result != PopupResult::OK) return;
  // The stored sign-in is deleted before the request goes out, whereas Logout is handed to the
  // request as its action.
  ForgetSignIn();
  NetworkManager::Instance().Request_Player_Resign({&CommonUI::Instance(), &CommonUI::Logout});
}

void Container_Setting_Main::OnClick_FindPassword() {
  App::Machine().dialogs->OpenAddress(VersionManager::Instance().Addresses.find_password_url);
}

void Container_Setting_Main::Relogin_Veltrano() {
  NetworkManager::Instance().Request_Session_Login({.userIdx = AccountManager::Instance().UserID}, {});
}

// With Show_SNS set the row is active for everyone. Without it, the row is active only if the
// account's SNS is empty.
void Container_Setting_HideOption::OnWake() { SetActive(Show_SNS || AccountManager::Instance().SNS.empty()); }

}  // namespace lyrabee::Container
