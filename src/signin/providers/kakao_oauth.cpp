/*
 * Runs a Kakao sign-in through the plug-in and hands the outcome to the caller's actions. The
 * first `Login` also initialises the plug-in; the actions are stored before the plug-in starts,
 * and its answer comes back by name through `Receive`. Success and failure both leave their mark
 * in `IsLogin`.
 */
#include "signin/providers/kakao_oauth.h"

#include "base/log.h"
#include "base/text.h"
#include "signin/providers/bridge_node.h"

// The user key alone signs an account in, so neither it nor the address is ever logged.

namespace lyrabee::KakaoOauthPlugin {

void KakaoAuthAndroid::init() {
  pluginObj = DesktopPlugin::getInstance(DesktopPlugin::Kind::kKakao, send_);
  pluginObj->Call("Init", {DesktopPlugin::CurrentActivity()});
}

void KakaoAuthAndroid::login() {
  log::Info("KakaoOauth Login");
  // Before `init` there is no plug-in, and the call does nothing.
  if (pluginObj) pluginObj->Call("StartOauth");
}

KakaoOauth& KakaoOauth::Instance() { return BridgeNamed<KakaoOauth>("KakaoOauth"); }

void KakaoOauth::Login(SuccessAction onSuccess, FailAction onFailed) {
  Instance()._Login(std::move(onSuccess), std::move(onFailed));
}

void KakaoOauth::_Init() {
  UID.clear();
  Email.clear();
  IsLogin = false;
  IsInit = true;
  _privKakaoAuth->init();
}

void KakaoOauth::_Login(SuccessAction onSuccess, FailAction onFailed) {
  if (!IsInit) _Init();
  OnLogin_Success = std::move(onSuccess);
  OnLogin_Failed = std::move(onFailed);
  _privKakaoAuth->login();
}

void KakaoOauth::Receive(std::string_view message, const std::string& text) {
  if (message == DesktopPlugin::kLoginSuccess) Login_Success(text);
  if (message == DesktopPlugin::kLoginFail) Login_Fail(text);
}

void KakaoOauth::Login_Success(const std::string& result) {
  // "42/mail" gives the key "42" and the address "mail"; "42" alone gives an empty address.
  const std::vector<std::string> parts = text::Split(result, '/');
  // Without a key there is no account to name, so this ends as a failure, and `UID` and `Email`
  // keep their earlier values.
  if (parts[0].empty()) {
    Login_Fail("no user key");
    return;
  }
  log::Info("Login_Success : ");
  IsLogin = true;
  UID = parts[0];
  Email = parts.size() > 1 ? parts[1] : "";
  OnLogin_Success.RunOnce(UID, Email);
}

void KakaoOauth::Login_Fail(const std::string& result) {
  log::Info("Login Failed : {}", result);
  IsLogin = false;
  OnLogin_Failed.RunOnce(result);
}

void KakaoLoginController::LoginTest() {
  log::Info("Login Test Func");
  KakaoOauth::Login(
      {this, [](const auto& /*uid*/, const auto& /*email*/) { log::Info("Kakao AOuth UID : "); }});
}

void KakaoLoginController::LogoutTest() { log::Info("Logout Test Func"); }

}  // namespace lyrabee::KakaoOauthPlugin
