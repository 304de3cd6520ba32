/*
 * Checks form fields as their text changes. The input reports to OnInputChanged, which asks
 * IsRightValue, shows or hides the warning, and then tells the form through OnChanged.
 */
#include "shell/widgets/input_check.h"

#include "core/account/language_manager.h"
#include "core/net/requests.h"
#include "engine/node.h"
#include "platform/regex.h"

namespace lyrabee::Veltrano_Auth {

void Auth_InputCheck::OnAttach() {
  Input_Text = GetNode().GetInChildren<TextInput>(Search::kIncludeHidden);
  Input_Text->on_change = {this, &Auth_InputCheck::OnInputChanged};
}

void Auth_InputCheck::Init(Ref<Auth_UI> authUI) {
  AuthUI = std::move(authUI);
  Clear();
}

void Auth_InputCheck::OnInputChanged() {
  // IsRightValue is more than a question: by way of AcceptIfMatches it also updates IsDone, so it
  // has to run before OnChanged.
  Obj_Comment->SetActive(!IsRightValue());
  OnChanged();
}

void Auth_InputCheck::Clear() {
  // Comes first, because setting the text can run OnInputChanged, which may show the warning for
  // the empty field.
  Input_Text->SetValue("");
  IsDone = false;
  Obj_Comment->SetActive(false);
}

void Auth_InputCheck::OnClick_Clear() {
  Clear();
  OnChanged();
}

bool Auth_InputCheck::AcceptIfMatches(std::string_view pattern) {
  const std::string text = GetText();
  IsDone = !text.empty() && platform::MatchesWhole(pattern, text);
  return IsDone;
}

void Auth_InputCheck_Password::OnInputChanged() {
  std::string text = GetText();
  // Bytes of a multi-byte character lie above '~' and go too. The second pass finds nothing to
  // erase, which ends the recursion.
  if (std::erase_if(text, [](unsigned char byte) { return byte < ' ' || byte > '~'; }) > 0) {
    Input_Text->SetValue(text);  // Comes back here with the cleaned text.
  } else {
    Auth_InputCheck::OnInputChanged();
  }
}

bool Auth_InputCheck_Password::IsRightValue() {
  // The sign is a `\W`, which an underscore is not: "abc-1234" passes, "abc_1234" fails.
  return AcceptIfMatches(R"(^(?=.*[a-zA-Z])((?=.*\d)(?=.*\W)).{8,20}$)");
}

void Auth_InputCheck_Password::WirteJsonData(Container::Json_Req_Player_Join& json_data) {
  json_data.password = GetText();
}

std::string Auth_InputCheck_Password::GetErrorMessage() const {
  return Container::LanguageManager::Instance().GetText("login_no_password"_key);
}

}  // namespace lyrabee::Veltrano_Auth
