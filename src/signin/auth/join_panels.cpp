#include "signin/auth/join_panels.h"

#include <algorithm>

#include "core/account/language_manager.h"
#include "core/net/network_manager.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"
#include "signin/auth/login_panels.h"
#include "signin/providers/naver_oauth.h"
#include "signin/providers/provider_account.h"
#include "signin/squash.h"

namespace lyrabee::Veltrano_Auth {

using namespace Container;

// --- The address ---

void Auth_Panel_EmailCheck::Show() {
  Auth_Panel::Show();
  ui_.Obj_NextArrow->SetActive(false);
  ui_.Btn_EmailCheck->SetActive(false);
  ui_.Obj_NotChecked->SetActive(false);
  ui_.Txt_EmailCheck->SetText(LanguageManager::Instance().GetText("login_email_check_submit"_key));

  // The field is emptied before it is refilled, which must not undo a check that has passed.
  Auth_InputCheck_Email& field = *ui_.InputCheck_Email;
  field.OnChanged = {};
  field.Init(AuthUI);
  field.OnChanged = {this, &Auth_Panel_EmailCheck::EmailCheck};
  EmailCheck();

  if (AuthUI->IsCheckEmail_Done) {
    ui_.Btn_Check->SetEnabled(false);
    ui_.Obj_NextArrow->SetActive(true);
    field.EnableInput(false);
  }
}

void Auth_Panel_EmailCheck::EmailCheck() {
  const bool right = ui_.InputCheck_Email->IsRightValue();
  ui_.Btn_Check->SetEnabled(right);
  ui_.Obj_OverlapError->SetActive(false);
  if (right) return;
  AuthUI->IsCheckEmail_Done = false;
  ui_.Obj_NextArrow->SetActive(false);
}

void Auth_Panel_EmailCheck::OnClick_CheckOverLap() {
  const auto accept = [this](const Json& /*answer*/) {
    AuthUI->IsCheckEmail_Done = true;
    Finish();
  };
  NetworkManager::Instance().Request_Player_Check_Email(ui_.InputCheck_Email->GetText(), {this, accept},
                                                        {ui_.Obj_OverlapError, &Node::SetActive, true});
}

void Auth_Panel_EmailCheck::Finish() {
  AuthUI->Email = ui_.InputCheck_Email->GetText();
  AuthUI->ChangeState(Auth_State::Join);
}

// --- The form ---

void Auth_Panel_Join::Show() {
  Auth_Panel::Show();
  const bool own_account = AuthUI->AuthType == Auth_Type::Veltrano;
  for (const auto& row : ui_.arVeltranoGroup) row->SetActive(own_account);
  ui_.Table_Items->Reposition();

  const Action<> check_done{this, &Auth_Panel_Join::CheckDone};
  const auto fields = ui_.Table_Items->GetNode().GetAllInChildren<Auth_InputCheck>();
  arInputBox.assign(fields.begin(), fields.end());
  for (Auth_InputCheck* field : fields) {
    field->Init(AuthUI);
    field->OnChanged = check_done;
  }
  ui_.AgeCheck->SetCheck(false);
  ui_.AgeCheck->OnChanged = check_done;
  ui_.ProvisionGroup->Clear();
  ui_.ProvisionGroup->OnChanged = check_done;

  ui_.Btn_Join->SetEnabled(false);
  ui_.Sp_JoinBtn_Nor->SetActive(false);
  ui_.Obj_Veltrano_Title->SetActive(own_account);
  ui_.Obj_SNS_Title->SetActive(!own_account);
}

void Auth_Panel_Join::Hide() {
  for (const auto& field : arInputBox) field->OnChanged = {};
  ui_.ProvisionGroup->OnChanged = {};
  Auth_Panel::Hide();
}

bool Auth_Panel_Join::IsDoneCheck() {
  return std::ranges::all_of(arInputBox, [](const auto& field) { return field->IsRightValue(); }) &&
         ui_.ProvisionGroup->IsDone();
}

void Auth_Panel_Join::CheckDone() {
  const bool complete = IsDoneCheck();
  ui_.Btn_Join->SetEnabled(complete);
  ui_.Sp_JoinBtn_Nor->SetActive(complete && ui_.AgeCheck->IsDone);
}

void Auth_Panel_Join::OnClick_Join() {
  if (!IsDoneCheck()) return;
  if (!ui_.AgeCheck->IsDone) {
    PopupManager::Instance().ShowErrorMessage(
        LanguageManager::Instance().GetText("login_join_age_check_error"_key));
    return;
  }

  Json_Req_Player_Join record{.email = AuthUI->Email};
  for (const auto& field : arInputBox) field->WirteJsonData(record);
  record.birth = kJoinBirth;
  record.telNo = kJoinPhone;
  record.marketingAgreeYn = ui_.CheckBox_Marketing->IsCheckd ? 1 : 0;
  if (AuthUI->AuthType != Auth_Type::Veltrano) {
    record.sns = NetDefines::GetAuthTypeToString(AuthUI->AuthType);
    record.snsUserKey = AuthUI->UID;
  }
  // A finished form flies up like any panel; only going back slides it aside.
  const auto fly_up = [this] {
    Auth_Panel::HideMotion({AuthUI, &Auth_UI::ChangeState, Auth_State::Join_End});
  };
  NetworkManager::Instance().Request_Player_Join(std::move(record), {this, fly_up});
}

void Auth_Panel_Join::ShowTerms(TextKey title, const std::string& page) const {
  ui_.WebView->ShowWebView(LanguageManager::Instance().GetText(title), NetDefines::PageAddress(page), {},
                           true);
}

void Auth_Panel_Join::OnClick_Provision() {
  ShowTerms("login_join_term_membership_web"_key, NetDefines::URL_PROVISION());
}
void Auth_Panel_Join::OnClick_Privacy() {
  ShowTerms("login_join_term_privacy_web"_key, NetDefines::URL_PRIVACY());
}
void Auth_Panel_Join::OnClick_Marketing() {
  ShowTerms("login_join_term_marketing_web"_key, NetDefines::URL_MARKETING());
}

void Auth_Panel_Join::ShowMotion(Action<> onFinish) {
  GetNode().SetPosition({kDesignSize.x, Base_Pos.y});
  tween::MoveX(GetNode(), Base_Pos.x, 0.4, {.ease = Ease::kOutBack, .delay = 0.1});
  Squash(GetNode(), {{0.95, 1.05}}, 0.3, LockUntil(std::move(onFinish)));
}

void Auth_Panel_Join::HideMotion(Action<> onFinish) {
  tween::Cancel(GetNode());
  Squash(GetNode(), {{0.9, 1.1}});
  tween::MoveX(GetNode(), kDesignSize.x, 0.4,
               {.ease = Ease::kInBack, .then = LockUntil(std::move(onFinish))});
}

// --- The welcome ---

void Auth_Panel_JoinEnd::StartShow() {
  ui_.Txt_Email->SetText(AuthUI->Email);
  ui_.Btn_Back->SetActive(false);
  ShowMotion({this, &Auth_Panel_JoinEnd::Celebrate});
}

void Auth_Panel_JoinEnd::Celebrate() {
  CommonUI::Instance().ShowFeedback(FeedbackType::Complete, {this, &Auth_Panel_JoinEnd::Login});
}

void Auth_Panel_JoinEnd::Login() {
  ui_.Btn_Back->SetActive(true);
  LoginNewAccount({this, [this](int /*code*/) { AuthUI->ChangeState(Auth_State::Main); }});
}

void Auth_Panel_JoinEnd::OnClick_Back() {
  if (ui_.Btn_Back->IsActive()) LeaveFor(Auth_State::Main);
}

// --- The kind of account ---

void Auth_Panel_Select::OnClick_Login_Kakao() { AskKakao({this, &Auth_Panel_Select::CheckAccount}); }
void Auth_Panel_Select::OnClick_Login_Naver() { AskNaver({this, &Auth_Panel_Select::CheckAccount}); }

void Auth_Panel_Select::CheckAccount(Auth_Type type, const std::string& uid, const std::string& email,
                                     const std::string& name) {
  NetworkManager::Instance().Request_Player_Check_SNS_Account(
      type, uid, {this, &Auth_Panel_Select::MoveJoin, type, uid, email, name},
      {this, &Auth_Panel_Select::OnClick_Back});
  if (type == Auth_Type::Naver) NaverOauthPlugin::NaverOauth::Logout();
}

void Auth_Panel_Select::MoveJoin(Auth_Type type, const std::string& uid, const std::string& email,
                                 const std::string& name) {
  AuthUI->BeginJoin(type, uid, email, name);
  LeaveFor(Auth_State::Join);
}

}  // namespace lyrabee::Veltrano_Auth
