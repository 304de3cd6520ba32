#pragma once

#include "base/json.h"
#include "engine/component.h"
#include "signin/providers/desktop_plugin.h"

namespace lyrabee::NaverOauthPlugin {

/// Gets an access token from Naver, and with it the user's profile. Whatever fails ends silently. It outlives
/// scenes, on a node of its own name.
class NaverOauth : public Component {
 public:
  static NaverOauth& Instence();
  static void Init(const std::string& client_id, const std::string& client_secret,
                   const std::string& client_name);
  static void Login(Action<> onSuccess);
  /// The token stays as it is.
  static void Logout();
  /// `result` gets the profile, with its "id", "email" and "name". Does nothing before a sign-in.
  static void ME(Action<const Json&> result);

  // The plug-in's messages.
  void Login_Success(const std::string& accessToken);
  void Login_Fail(const std::string& /*error_code*/, const std::string& /*error_desc*/) {}

  bool IsLogin = false;

 private:
  void _Init(const std::string& client_id, const std::string& client_secret, const std::string& client_name);
  void _Login(Action<> onSuccess);
  void _Logout() const;
  void _ME(Action<const Json&> result);
  Routine CoSend(Action<const Json&> result);
  void Receive(std::string_view message, const std::string& text);

  DesktopPlugin pluginObj =
      DesktopPlugin::getInstance(DesktopPlugin::Kind::kNaver, {this, &NaverOauth::Receive});
  Action<> OnLogin_Success;
  std::string AccessToken;
};

/// Sets the bridge up when its scene opens.
class NaverOauth_Init : public Component {
 public:
  struct Setup {
    std::string Client_ID;
    std::string Client_Secret;
    std::string Client_Name;
  };
  explicit NaverOauth_Init(Setup setup) : client_(std::move(setup)) {}

 protected:
  void OnWake() override { NaverOauth::Init(client_.Client_ID, client_.Client_Secret, client_.Client_Name); }

 private:
  Setup client_;
};

}  // namespace lyrabee::NaverOauthPlugin
