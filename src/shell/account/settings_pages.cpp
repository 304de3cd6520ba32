/*
 * Runs the settings pages for the password, the order of study, the version, the policies and the
 * videos. Clicks lead to the server, a web view or an outside address. The password page moves on,
 * and the study page changes its marks, only in the callbacks of their requests, so both follow
 * the server's answer. The modes of study themselves live in AccountManager, and the page reads
 * them from there whenever it draws its buttons.
 */
#include "shell/account/settings_pages.h"

#include "base/version.h"
#include "core/account/account_manager.h"
#include "core/account/language_manager.h"
#include "core/net/net_defines.h"
#include "core/net/network_manager.h"
#include "core/net/version_manager.h"
#include "engine/app.h"
#include "platform/machine.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {
namespace {

std::string TextOf(TextKey key) { return LanguageManager::Instance().GetText(key); }

/// As the server counts the two orders of study.
constexpr int StudyTypeCode(bool free) { return free ? 2 : 1; }

// With `free` true, the free button is disabled and the sequence button enabled, so a tap can only
// ask for the mode that is not in force.
void ShowChoice(const Container_Setting_StudyType::Choice& choice, bool free) {
  choice.btnFreeType->SetEnabled(!free);
  choice.btnSeqType->SetEnabled(free);
  choice.FreeCheck->SetActive(free);
  choice.SeqCheck->SetActive(!free);
}

}  // namespace

void Container_Setting_Modify::Show() {
  UIPanelObject::Show();
  Init();
}

// Both handlers are set before the fields are cleared, so they also hear of any change that
// clearing reports.
void Container_Setting_Modify::Init() {
  ui_.Input_PassCheck->OnChanged = {this, [this] {
                                      ui_.Btn_Check->SetEnabled(ui_.Input_PassCheck->IsDone);
                                      // The refusal was about the earlier text, so it goes as soon
                                      // as that text changes.
                                      ui_.Obj_PassError->SetActive(false);
                                    }};
  ui_.Input_PassModify->OnChanged = {this,
                                     [this] { ui_.Btn_Modify->SetEnabled(ui_.Input_PassModify->IsDone); }};
  ui_.Input_PassCheck->OnClick_Clear();
  ui_.Input_PassModify->OnClick_Clear();
  ShowModifyPage(false);
}

void Container_Setting_Modify::ShowModifyPage(bool shown) {
  ui_.Obj_CheckPage->SetActive(!shown);
  ui_.Obj_ModifyPage->SetActive(shown);
}

// Success leads to the second step, and refusal shows the error. The first field keeps its text,
// because OnClick_Modify sends it again.
void Container_Setting_Modify::OnClick_Check() {
  NetworkManager::Instance().Request_Player_Check_Pass(
      ui_.Input_PassCheck->GetText(), {this, &Container_Setting_Modify::ShowModifyPage, true},
      {ui_.Obj_PassError, &Node::SetActive, true});
}

void Container_Setting_Modify::OnClick_Modify() {
  // Runs once the request has succeeded. The return to the main page hangs on the message, so this
  // page stays until the message calls back.
  const auto confirm = [this] {
    PopupManager::Instance().ShowMessage(
        TextOf("popup_modify_pass_ok"_key),
        {SettingUI, &Container_Setting::ChangeState, Container_Setting_State::Main});
  };
  NetworkManager::Instance().Request_Player_Change_Info(ui_.Input_PassCheck->GetText(),
                                                        ui_.Input_PassModify->GetText(), {this, confirm});
}

void Container_Setting_StudyType::Show() {
  // Whoever has been here needs no telling by the maps that the order can be changed.
  App::Machine().preferences.SetInt(AccountManager::Instance().PreferenceKey(GLOBAL::SAVE_STUDY_TYPE_SETTING),
                                    1);
  UIPanelObject::Show();
  UpdateButtons();
}

void Container_Setting_StudyType::UpdateButtons() {
  ShowChoice(ui_.lessons, AccountManager::Instance().IsLessonFreeStudy);
  ShowChoice(ui_.activities, AccountManager::Instance().IsActFreeStudy);
}

// The request carries both modes, so each of the four handlers sets one and passes the other as it
// stands. With lessons free and activities in order, OnClick_ActFreeType calls SendUpdate(true,
// true), which sends 2 and 2.
void Container_Setting_StudyType::OnClick_LessonSeqType() {
  SendUpdate(false, AccountManager::Instance().IsActFreeStudy);
}

void Container_Setting_StudyType::OnClick_LessonFreeType() {
  SendUpdate(true, AccountManager::Instance().IsActFreeStudy);
}

void Container_Setting_StudyType::OnClick_ActSeqType() {
  SendUpdate(AccountManager::Instance().IsLessonFreeStudy, false);
}

void Container_Setting_StudyType::OnClick_ActFreeType() {
  SendUpdate(AccountManager::Instance().IsLessonFreeStudy, true);
}

void Container_Setting_StudyType::SendUpdate(bool lesson_free, bool act_free) {
  // The wanted modes are captured by value, because this may run after SendUpdate has returned.
  // The flags are written before UpdateButtons, which reads them.
  const auto apply = [this, lesson_free, act_free] {
    AccountManager::Instance().IsLessonFreeStudy = lesson_free;
    AccountManager::Instance().IsActFreeStudy = act_free;
    UpdateButtons();
  };
  NetworkManager::Instance().Request_Study_Change_Type(
      AccountManager::Instance().UserID, StudyTypeCode(lesson_free), StudyTypeCode(act_free), {this, apply});
}

void Container_Setting_Version::Show() {
  ui_.objGoMarket->SetActive(false);
  ui_.txtVersion->SetText(TextOf("setting_version_current"_key) + " " + Version());
  ui_.txtNewVersion->SetText(TextOf("setting_version_latest_comment"_key));
  UIPanelObject::Show();
}

void Container_Setting_Policies::OnClick_Lyrabee() {
  ShowWebview(TextOf("setting_terms_title"_key), NetDefines::PageAddress(NetDefines::URL_PROVISION()));
}

void Container_Setting_Policies::OnClick_Privacy() {
  ShowWebview(TextOf("setting_terms_privacy"_key), NetDefines::PageAddress(NetDefines::URL_PRIVACY()));
}

void Container_Setting_Policies::OnClick_Marketing() {
  ShowWebview(TextOf("setting_terms_marketing"_key), NetDefines::PageAddress(NetDefines::URL_MARKETING()));
}

// This address is used as it is, while the other three go through PageAddress.
void Container_Setting_Policies::OnClick_Youtube() {
  App::Machine().dialogs->OpenAddress(NetDefines::URL_YOUTUBE_PROVISION());
}

void Container_Setting_Policies::ShowWebview(const std::string& title, const std::string& url) {
  CommonUI& shell = CommonUI::Instance();
  // The shared back button is made transparent before the web view opens, and the view gets a
  // callback that sets its alpha to 1 again. Without that callback the button would stay
  // invisible.
  shell.SetCommonAlpha(CommonButtonType::Back, 0);
  popupWebview->ShowWebView(title, url, {&shell, &CommonUI::SetCommonAlpha, CommonButtonType::Back, 1.0F},
                            true);
}

void Container_Setting_Youtube::Show() {
  UIPanelObject::Show();
  scollview->ResetPosition();
}

void Container_Setting_Youtube::OnClick_Channel() {
  App::Machine().dialogs->OpenAddress(VersionManager::Instance().Addresses.video_channel_url);
}

}  // namespace lyrabee::Container
