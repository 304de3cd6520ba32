#pragma once

#include <string>

#include "engine/widgets/text_input.h"

namespace lyrabee::Container {
struct Json_Req_Player_Join;
}

namespace lyrabee::Veltrano_Auth {

class Auth_UI;

/// One field of a form, which checks what is typed into the text input on or below its node.
class Auth_InputCheck : public Component {
 public:
  struct Setup {
    /// The warning, shown while the text is not acceptable.
    Ref<Node> Obj_Comment;
  };

  explicit Auth_InputCheck(const Setup& setup) : Obj_Comment(setup.Obj_Comment) {}

  /// Only the sign-in scene has a controller to give; other forms use their fields without this.
  virtual void Init(Ref<Auth_UI> authUI);
  /// Runs whenever the text changes, by typing or by code.
  virtual void OnInputChanged();
  virtual bool IsRightValue() { return false; }
  virtual void Clear();
  virtual void OnClick_Clear();
  virtual void WirteJsonData(Container::Json_Req_Player_Join& /*json_data*/) {}
  virtual std::string GetText() const { return Input_Text->Value(); }
  virtual std::string GetErrorMessage() const { return {}; }

  Ref<Node> Obj_Comment;
  Ref<Auth_UI> AuthUI;
  Ref<TextInput> Input_Text;
  /// The value is accepted.
  bool IsDone = false;
  Action<> OnChanged;

 protected:
  /// Finds the input, so that a form can clear a field that has never been shown. Attach the check last.
  void OnAttach() override;
  /// Sets `IsDone` to whether the whole text fits `pattern`, and returns it. An empty text never does.
  bool AcceptIfMatches(std::string_view pattern);
};

/// Takes 8 to 20 printable ASCII characters, with a letter, a digit and a sign among them.
class Auth_InputCheck_Password : public Auth_InputCheck {
 public:
  using Auth_InputCheck::Auth_InputCheck;

  void OnInputChanged() override;
  bool IsRightValue() override;
  void WirteJsonData(Container::Json_Req_Player_Join& json_data) override;
  std::string GetErrorMessage() const override;
};

}  // namespace lyrabee::Veltrano_Auth
