#pragma once

#include <memory>
#include <optional>

#include "engine/component.h"
#include "signin/providers/desktop_plugin.h"

namespace lyrabee::KakaoOauthPlugin {

/// The platform's side of the Kakao bridge.
class IKakaoAuth {
 public:
  virtual ~IKakaoAuth() = default;
  virtual void init() = 0;
  virtual void login() = 0;
};

class KakaoAuthAndroid final : public IKakaoAuth {
 public:
  explicit KakaoAuthAndroid(DesktopPlugin::Messenger send) : send_(std::move(send)) {}
  void init() override;
  void login() override;

 private:
  DesktopPlugin::Messenger send_;
  std::optional<DesktopPlugin> pluginObj;
};

/// Asks Kakao for the user's key and address. It outlives scenes, on a node of its own name.
class KakaoOauth : public Component {
 public:
  /// Takes the user key and the address, which may be empty.
  using SuccessAction = Action<const std::string&, const std::string&>;
  using FailAction = Action<const std::string&>;

  static KakaoOauth& Instance();
  /// Replaces the actions of a sign-in that is still open.
  static void Login(SuccessAction onSuccess, FailAction onFailed = {});

  // The plug-in's messages.
  /// `result` is the user key and the address, joined by "/".
  void Login_Success(const std::string& result);
  void Login_Fail(const std::string& result);

  std::string UID;
  std::string Email;
  bool IsLogin = false;
  bool IsInit = false;

 private:
  void _Init();
  void _Login(SuccessAction onSuccess, FailAction onFailed);
  void Receive(std::string_view message, const std::string& text);

  SuccessAction OnLogin_Success;
  FailAction OnLogin_Failed;
  std::unique_ptr<IKakaoAuth> _privKakaoAuth =
      std::make_unique<KakaoAuthAndroid>(DesktopPlugin::Messenger{this, &KakaoOauth::Receive});
};

/// A developer's test of the bridge, to be bound to two buttons. Nothing in the app reaches it.
class KakaoLoginController : public Component {
 public:
  void LoginTest();
  void LogoutTest();
};

}  // namespace lyrabee::KakaoOauthPlugin
