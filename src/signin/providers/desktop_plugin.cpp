/*
 * Logs the name of a plug-in call and the number of its arguments, and answers just the two
 * methods that start a sign-in.
 */
#include "signin/providers/desktop_plugin.h"

#include "base/log.h"
#include "core/account/language_manager.h"
#include "core/media/toast.h"
#include "platform/machine.h"

namespace lyrabee {

void DesktopPlugin::Call(std::string_view method, const Container::JavaValues& values) const {
  log::Debug("Plug-in call {}/{}", method, values.size());
  if (method == "StartOauth" || method == "StartOauthLoginActivity") AnswerSignIn();
}

void DesktopPlugin::AnswerSignIn() const {
  using Answer = platform::QueuedAnswers::Kind;
  const bool kakao = kind_ == Kind::kKakao;
  platform::Machine& machine = App::Machine();
  const auto queued = machine.answers.Take(kakao ? Answer::kKakao : Answer::kNaver);
  if (!queued) {
    Container::ShowToastMessage(
        Container::LanguageManager::Instance().GetText(kakao ? "login_no_kakao"_key : "login_no_naver"_key));
  }
  // The copies of `send_` and the answer let the work run after this object is gone. A queued
  // "fail" is passed on as the failure's text, and an empty queue gives the fixed one.
  machine.work.Post([send = send_, queued] {
    const bool signed_in = queued && *queued != "fail";
    send(signed_in ? kLoginSuccess : kLoginFail, queued.value_or("not available on a desktop"));
  });
}

}  // namespace lyrabee
