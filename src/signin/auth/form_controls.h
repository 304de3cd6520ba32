#pragma once

#include <vector>

#include "core/account/language_type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"

// The forms' controls that are not typed into.

namespace lyrabee::Veltrano_Auth {

class Auth_CheckBox : public Component {
 public:
  struct Setup {
    /// The tick mark.
    Ref<Node> Obj_CheckBox;
    bool IsMust = false;
  };
  explicit Auth_CheckBox(Setup setup) : ui_(std::move(setup)) {}

  void SetCheck(bool isCheck);
  void Clear() { SetCheck(false); }
  void OnClick_Check_On() { SetCheck(true); }
  void OnClick_Check_Off() { SetCheck(false); }

  /// Ticked, or not required.
  bool IsDone = false;
  bool IsCheckd = false;
  Action<> OnChanged;

 private:
  Setup ui_;
};

/// The "agree to all" box, which both sets and mirrors a group of boxes.
class Auth_CheckBox_All : public Component {
 public:
  struct Setup {
    Ref<Node> Obj_Checkbox_Group;
    /// Its own tick mark.
    Ref<Node> Obj_CheckButton;
  };
  explicit Auth_CheckBox_All(Setup setup) : ui_(std::move(setup)) {}

  /// Collects the boxes and becomes their only listener.
  void Init();
  void SetCheck(bool isCheck);
  void ChangeButtonState();
  /// Every required box is ticked.
  bool IsDone();
  void Clear();
  void OnClick_Check_On() { SetCheck(true); }
  void OnClick_Check_Off() { SetCheck(false); }

  Action<> OnChanged;

 private:
  const std::vector<Ref<Auth_CheckBox>>& Boxes();

  Setup ui_;
  std::vector<Ref<Auth_CheckBox>> arCheckBoxs;
};

/// Shows and masks a password. It masks again whenever it is shown.
class Input_Pass_View_Toggle : public Component {
 public:
  struct Setup {
    Ref<Node> Btn_View;
    Ref<Node> Btn_Hide;
    /// The parent's input when null.
    Ref<TextInput> _input;
  };
  explicit Input_Pass_View_Toggle(Setup setup) : ui_(std::move(setup)) {}

  void ViewPass() { Mask(false); }
  void HidePass() { Mask(true); }

 protected:
  void OnEnable() override;

 private:
  void Mask(bool masked) const;

  Setup ui_;
};

class Auth_Country_UI : public Component {
 public:
  explicit Auth_Country_UI(Ref<Label> choice) : Txt_Select(std::move(choice)) {}

  void OnClick_Eng() { ChangeLanguage("US"); }
  void OnClick_Kor() { ChangeLanguage("KR"); }
  void ChangeLanguage(const std::string& countryCode);
  static std::string GetCountryText(const std::string& code);

 protected:
  void OnStart() override;

 private:
  Ref<Label> Txt_Select;
};

class Auth_Language_UI : public Component {
 public:
  explicit Auth_Language_UI(Ref<Label> choice) : Txt_Select(std::move(choice)) {}

  void OnClick_Eng() { ChangeLanguage(Container::LanguageType::Eng); }
  void OnClick_Kor() { ChangeLanguage(Container::LanguageType::Kor); }
  void ChangeLanguage(Container::LanguageType type);
  static std::string GetLanguageText(Container::LanguageType type);

 protected:
  void OnStart() override;

 private:
  Ref<Label> Txt_Select;
};

}  // namespace lyrabee::Veltrano_Auth
