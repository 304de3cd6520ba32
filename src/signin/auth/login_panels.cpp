/*
 * Signs a player in with a typed e-mail, a guest key or a provider's account. The ways in meet in
 * OnLogin: typed credentials go straight to the login request, while an outside account is first
 * looked up on the server and, if unknown, sent to joining. Replies come back to Login_Success and
 * Login_Fail, which judge them by the Login_type that OnLogin stored, so it must be set before a
 * request goes out. On the main panel the Kakao, Naver, guest and join buttons first pass through
 * CheckSession, which needs a filled App_IDX to go on.
 */
#include "signin/auth/login_panels.h"

#include "core/account/global.h"
#include "core/account/language_manager.h"
#include "core/media/permission_manager.h"
#include "core/net/network_manager.h"
#include "core/net/result_code.h"
#include "core/net/version_manager.h"
#include "engine/scenes.h"
#include "platform/machine.h"
#include "shell/overlay/popup_manager.h"
#include "signin/providers/provider_account.h"

namespace lyrabee::Veltrano_Auth {
namespace {

using namespace Container;

// The device's id is the guest's whole identity. Lookup, login and join must all use this same
// key, or a returning guest would not be found.
const std::string& GuestKey() { return App::Machine().device.id; }
std::string GuestEmail() { return GuestKey() + "@" + VersionManager::Instance().Addresses.guest_mail_domain; }

/// Asks for the pictures and then, whatever the answer, for camera and microphone.
void AskForPermissions() {
  using Permissions = PermissionManager;
  // The second question is asked from the first one's callback, so the two requests do not
  // overlap. The listener serves for both outcomes and ignores which permission it is told about.
  const AndroidPermissionCallback::Listener ask_on{
      &Permissions::Instance(), [](const std::string& /*name*/) {
        const std::vector devices{Permissions::GetPermissionString(PermissionType::Camera),
                                  Permissions::GetPermissionString(PermissionType::Microphone)};
        // Both listeners are empty because nothing here depends on the answer.
        Permissions::RequestPermission(devices, {{}, {}});
      }};
  Permissions::RequestPermission(Permissions::GetPermissionString(PermissionType::Storage), {ask_on, ask_on});
}

void ShowPermissionGuideOnce() {
  platform::Preferences& preferences = App::Machine().preferences;
  if (preferences.HasKey(GLOBAL::SAVE_PERMISSION_AGREE)) return;
  // Saved before the popup opens, so the guide counts as seen even if the app is closed without an
  // answer.
  preferences.SetInt(GLOBAL::SAVE_PERMISSION_AGREE, 1);
  PopupManager& popups = PopupManager::Instance();
  popups.ShowPermissionGuide({&popups, [](PopupResult /*answer*/) { AskForPermissions(); }});
}

}  // namespace

// --- Signing in ---

void Auth_Panel_SignIn::LoginTyped(const std::string& no_id_message, const std::string& no_password_message) {
  // The ID is tested first, so with both fields empty just its message appears. The test is for
  // emptiness alone: a single space counts as typed.
  if (fields_.Input_ID->Value().empty()) {
    PopupManager::Instance().ShowErrorMessage(no_id_message);
  } else if (fields_.Input_Pass->Value().empty()) {
    PopupManager::Instance().ShowErrorMessage(no_password_message);
  } else {
    // The empty arguments are fine for this type, since OnLogin takes its credentials from
    // WriteCredentials instead.
    OnLogin(Auth_Type::Veltrano, "", "", "");
  }
}

void Auth_Panel_SignIn::WriteCredentials(Json_Req_Session_Login& post_data) const {
  post_data.userEmail = fields_.Input_ID->Value();
  post_data.userPassword = fields_.Input_Pass->Value();
}

void Auth_Panel_SignIn::OnLogin(Auth_Type login_type, const std::string& uid, const std::string& email,
                                const std::string& name) {
  // Kept in the object because the replies arrive later and do not carry the type themselves.
  Login_type = login_type;
  Json_Req_Session_Login post_data;
  if (login_type == Auth_Type::Veltrano) {
    WriteCredentials(post_data);
    SendLogin(post_data, name);
    return;
  }

  // An outside account is named by provider and user key; no password is filled in.
  post_data.sns = NetDefines::GetAuthTypeToString(login_type);
  post_data.snsUserKey = uid;
  // An unknown guest is joined on the spot, without a form. Others go to the join pages through
  // MoveJoin, which is virtual, so the main panel's test for an empty key applies here too.
  const Action<> unregistered =
      login_type == Auth_Type::Guest
          ? Action<>{this, &Auth_Panel_SignIn::Join_Guest}
          : Action<>{this, &Auth_Panel_SignIn::MoveJoin, login_type, uid, email, name};
  NetworkManager::Instance().Request_Player_Check_SNS_Account(
      login_type, uid, unregistered, {this, &Auth_Panel_SignIn::SendLogin, post_data, name});
}

// Both callbacks hold their own copies of the request, because the references end with this call
// while the reply may need the same data to log in again or to join.
void Auth_Panel_SignIn::SendLogin(const Json_Req_Session_Login& post_data, const std::string& name) {
  NetworkManager::Instance().Request_Session_Login(
      post_data, {this, [this, post_data](int code) { Login_Success(code, post_data); }},
      {this, [this, post_data, name](int code) { Login_Fail(code, post_data, name); }});
}

// A reply on the success path can still carry kCheckSession. That code asks for a session check
// and a second login before the scene may be left.
void Auth_Panel_SignIn::Login_Success(int result_code, const Json_Req_Session_Login& post_data) {
  if (result_code != result_code::kCheckSession) {
    LeaveScene();
    return;
  }
  const auto login_again = [this, post_data] {
    // The second login leaves the scene whatever its code, so kCheckSession cannot send it round
    // again.
    NetworkManager::Instance().Request_Session_Login(post_data,
                                                     {this, [this](int /*code*/) { LeaveScene(); }});
  };
  // The name is not passed down this path, so joining starts with an empty one. Other codes from
  // the check lead nowhere from here.
  const auto join_if_unknown = [this, post_data](int code) {
    if (code == result_code::kUnknownAccount)
      MoveJoin(Login_type, post_data.snsUserKey, post_data.userEmail, "");
  };
  NetworkManager::Instance().Request_Session_Check(post_data, {this, login_again}, {this, join_if_unknown});
}

// An outside account that fails for any reason but dormancy is taken to joining. A typed login
// goes there just for kUnknownAccount; its other errors leave the panel as it is.
void Auth_Panel_SignIn::Login_Fail(int error_code, const Json_Req_Session_Login& post_data,
                                   const std::string& name) {
  if (error_code == result_code::kDormantAccount) {
    AuthUI->ChangeState(Auth_State::Inactive);
  } else if (error_code == result_code::kUnknownAccount || Login_type != Auth_Type::Veltrano) {
    MoveJoin(Login_type, post_data.snsUserKey, post_data.userEmail, name);
  }
}

void Auth_Panel_SignIn::MoveJoin(Auth_Type auth_type, const std::string& uid, const std::string& email,
                                 const std::string& name) {
  // The join data is handed over before the state changes, so that it is in place when the e-mail
  // check takes over.
  AuthUI->BeginJoin(auth_type, uid, email, name);
  LeaveFor(Auth_State::Email_Check);
}

void Auth_Panel_SignIn::Join_Guest() {
  // Stores the same key that OnClick_Guest_Login looks up, so the next guest login on this device
  // finds the account instead of joining again.
  NetworkManager::Instance().Request_Player_Join({.name = "guest",
                                                  .email = GuestEmail(),
                                                  .telNo = kJoinPhone,
                                                  .birth = kJoinBirth,
                                                  .sns = NetDefines::GetAuthTypeToString(Auth_Type::Guest),
                                                  .snsUserKey = GuestKey(),
                                                  .marketingAgreeYn = 1},
                                                 {this, [this] { LoginNewAccount(); }});
}

void Auth_Panel_SignIn::LeaveScene() {
  HideMotion({this, [] { Scenes::Load(GLOBAL::SCENE_LOAD); }});
}

// --- The main panel ---

void Auth_Panel_Main::Show() {
  Auth_Panel::Show();
  // The global version swaps the controls: Kakao disappears, while guest login and the country and
  // language lists appear.
  const bool global = VersionManager::Instance().Ver == VersionState::GLOBAL;
  ui_.obj_BtnKaKao->SetActive(!global);
  for (const auto& control : {ui_.obj_BtnGuest, ui_.obj_DbCountry, ui_.obj_DbLanguage})
    control->SetActive(global);
  // Coming back to this panel drops the checked flag and the address, so neither carries over into
  // the next join.
  AuthUI->IsCheckEmail_Done = false;
  AuthUI->Email.clear();
  ShowPermissionGuideOnce();
}

void Auth_Panel_Main::CheckSession(const Action<>& next) {
  NetworkManager& network = NetworkManager::Instance();
  // Used for both outcomes of the start request, since CheckSession_Finish reads the result from
  // App_IDX. It copies `next`, which is a reference and may be gone when the reply comes.
  const Action<> finish{this, [next] { CheckSession_Finish(next); }};
  if (network.App_IDX.empty()) {
    network.Request_Session_Start(finish, finish);
  } else {
    // With a session already there, `next` runs before this call returns.
    next();
  }
}

void Auth_Panel_Main::CheckSession_Finish(const Action<>& next) {
  // If the start failed, App_IDX is still empty and the click ends here without a further step.
  if (!NetworkManager::Instance().App_IDX.empty()) next();
}

void Auth_Panel_Main::OnClick_Login() {
  const LanguageManager& language = LanguageManager::Instance();
  LoginTyped(language.GetText("login_input_id"_key), language.GetText("login_input_pass"_key));
}

void Auth_Panel_Main::OnClick_Login_Kakao() {
  // The provider's answer is delivered to OnLogin, so from there on it takes the same path as a
  // guest.
  CheckSession({this, [this] { AskKakao({this, &Auth_Panel_Main::OnLogin}); }});
}

void Auth_Panel_Main::OnClick_Login_Naver() {
  CheckSession({this, [this] { AskNaver({this, &Auth_Panel_Main::OnLogin}); }});
}

void Auth_Panel_Main::OnClick_Guest_Login() {
  CheckSession({this, [this] { OnLogin(Auth_Type::Guest, GuestKey(), GuestEmail(), ""); }});
}

void Auth_Panel_Main::OnClick_Join() {
  // The Veltrano type is what lets this empty uid through MoveJoin below.
  CheckSession({this, [this] { MoveJoin(Auth_Type::Veltrano, "", "", ""); }});
}

void Auth_Panel_Main::MoveJoin(Auth_Type auth_type, const std::string& uid, const std::string& email,
                               const std::string& name) {
  // A Veltrano join with uid "" goes on; a Kakao join with uid "" stays on this panel.
  if (auth_type == Auth_Type::Veltrano || !uid.empty())
    Auth_Panel_SignIn::MoveJoin(auth_type, uid, email, name);
}

// --- The login panel ---

void Auth_Panel_Login::OnClick_Login() {
  const LanguageManager& language = LanguageManager::Instance();
  LoginTyped(language.GetText("login_no_id"_key), language.GetText("login_no_password"_key));
}

// Replaces the plain copy of the base class and is reached through OnLogin. The getters build new
// strings, so clearing `typed` at the end leaves the request intact; clearing it any earlier would
// send empty credentials.
void Auth_Panel_Login::WriteCredentials(Json_Req_Session_Login& post_data) const {
  Login_ArrayInfo typed;
  typed.SetEmail(fields_.Input_ID->Value());
  typed.SetPassword(fields_.Input_Pass->Value());
  post_data.userEmail = typed.Email();
  post_data.userPassword = typed.Password();
  typed.removeAll();
}

// Opens the address given at setup and leaves the panel's state alone.
void Auth_Panel_Login::OnClick_Find_ID() const { App::Machine().dialogs->OpenAddress(ui_.URL_FIND_ID); }
void Auth_Panel_Login::OnClick_Find_Password() const {
  App::Machine().dialogs->OpenAddress(ui_.URL_FIND_PASS);
}

}  // namespace lyrabee::Veltrano_Auth
