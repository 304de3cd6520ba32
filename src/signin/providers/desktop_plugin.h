#pragma once

#include <string_view>

#include "core/media/desktop_activity.h"

namespace lyrabee {

/// The native side of a phone plug-in on a desktop, where there is none. It takes every call, sends nothing
/// anywhere, and ends each sign-in in a toast and a failure unless the machine has an answer queued.
class DesktopPlugin {
 public:
  enum class Kind { kKakao, kNaver, kAttribution };
  using Messenger = Container::DesktopActivity::Messenger;

  static constexpr std::string_view kLoginSuccess = "Login_Success";
  static constexpr std::string_view kLoginFail = "Login_Fail";

  /// What a plug-in is handed as the window that its own screens open over.
  static Container::JavaValue CurrentActivity() { return "lyrabee"; }
  /// `send` hears the plug-in's messages, always in a later frame than the call that caused them.
  static DesktopPlugin getInstance(Kind kind, Messenger send = {}) { return {kind, std::move(send)}; }

  /// The arguments may be secrets, so only the method is logged.
  void Call(std::string_view method, const Container::JavaValues& values = {}) const;

 private:
  DesktopPlugin(Kind kind, Messenger send) : kind_(kind), send_(std::move(send)) {}
  void AnswerSignIn() const;

  Kind kind_;
  Messenger send_;
};

}  // namespace lyrabee
