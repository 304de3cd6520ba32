/*
 * Signs a user in at Naver and fetches the profile with the token that this yields. The static
 * calls forward to the app's one bridge, and their order matters: `Init` clears the state and
 * names the client, `Login` leads to a stored token once the plug-in reports success, and `ME`
 * sends that token.
 */
#include "signin/providers/naver_oauth.h"

#include "base/log.h"
#include "core/net/version_manager.h"
#include "engine/web_request.h"
#include "signin/providers/bridge_node.h"

namespace lyrabee::NaverOauthPlugin {

NaverOauth& NaverOauth::Instence() { return BridgeNamed<NaverOauth>("NaverOauth"); }

void NaverOauth::Init(const std::string& client_id, const std::string& client_secret,
                      const std::string& client_name) {
  Instence()._Init(client_id, client_secret, client_name);
}
void NaverOauth::Login(Action<> onSuccess) { Instence()._Login(std::move(onSuccess)); }
void NaverOauth::Logout() { Instence()._Logout(); }
void NaverOauth::ME(Action<const Json&> result) { Instence()._ME(std::move(result)); }

void NaverOauth::_Init(const std::string& client_id, const std::string& client_secret,
                       const std::string& client_name) {
  log::Info("NaverOauth Init");
  AccessToken.clear();
  IsLogin = false;
  pluginObj.Call("setContext", {DesktopPlugin::CurrentActivity()});
  pluginObj.Call("InitData", {client_id, client_secret, client_name});
}

void NaverOauth::_Login(Action<> onSuccess) {
  log::Info("NaverOauth Login");
  // Kept until the plug-in reports success; a failure leaves it unrun, and a new sign-in replaces
  // it.
  OnLogin_Success = std::move(onSuccess);
  pluginObj.Call("StartOauthLoginActivity");
}

void NaverOauth::_Logout() const {
  log::Info("NaverOauth Logout");
  pluginObj.Call("forceLogout");
}

void NaverOauth::Receive(std::string_view message, const std::string& text) {
  if (message == DesktopPlugin::kLoginSuccess) Login_Success(text);
  if (message == DesktopPlugin::kLoginFail) Login_Fail({}, text);
}

void NaverOauth::Login_Success(const std::string& accessToken) {
  log::Info("Login_Success : ");
  IsLogin = true;
  AccessToken = accessToken;
  OnLogin_Success();
}

void NaverOauth::_ME(Action<const Json&> result) {
  if (!IsLogin) return;
  log::Info("ME");
  StartRoutine(CoSend(std::move(result)));
}

Routine NaverOauth::CoSend(Action<const Json&> result) {
  const std::string address = Container::VersionManager::Instance().Addresses.naver_api_url + "/v1/nid/me";
  // The token is copied into the header here, so a change to `AccessToken` during the wait does
  // not touch this request.
  const WebRequest request(HttpRequest::Get(address, {{"Authorization", "Bearer " + AccessToken}}));
  co_await request.Finished();
  if (!request.Response().Ok()) {
    log::Warning("Error 발생={}", request.Response().error);
    co_return;
  }
  // A body that is not JSON becomes an empty value, which fails the check for an object below, and
  // `result` is then not run.
  const Json answer = Json::Parse(request.Response().body).value_or(Json());
  if (answer["response"].IsObject()) result(answer["response"]);
}

}  // namespace lyrabee::NaverOauthPlugin
