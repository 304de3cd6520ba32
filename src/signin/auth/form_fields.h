#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/picture.h"
#include "shell/widgets/input_check.h"

// The checked fields that only the sign-in scene's forms use.

namespace lyrabee::Veltrano_Auth {

/// A birth date as yyyyMMdd. It is done only once its check button has found a grown-up.
class Auth_InputCheck_Age : public Auth_InputCheck {
 public:
  struct Setup {
    Ref<Node> Obj_Comment;
    Ref<Button> Btn_Check;
    /// Covers the field once the age is accepted.
    Ref<Node> Obj_Bluck;
  };
  explicit Auth_InputCheck_Age(const Setup& setup)
      : Auth_InputCheck({setup.Obj_Comment}), Btn_Check(setup.Btn_Check), Obj_Bluck(setup.Obj_Bluck) {}

  void OnInputChanged() override;
  bool IsRightValue() override;
  void Clear() override;
  void WirteJsonData(Container::Json_Req_Player_Join& json_data) override;
  void OnClick_Check();

 private:
  Ref<Button> Btn_Check;
  Ref<Node> Obj_Bluck;
};

class Auth_InputCheck_Email : public Auth_InputCheck {
 public:
  struct Setup {
    Ref<Node> Obj_Comment;
    Ref<Picture> Sp_Board;
  };
  explicit Auth_InputCheck_Email(const Setup& setup)
      : Auth_InputCheck({setup.Obj_Comment}), Sp_Board(setup.Sp_Board) {}

  /// Fills in the address of the join under way.
  void Init(Ref<Auth_UI> authUI) override;
  bool IsRightValue() override;
  /// Also unlocks the field.
  void OnClick_Clear() override;
  void WirteJsonData(Container::Json_Req_Player_Join& json_data) override;
  void EnableInput(bool isEnable);

 private:
  Ref<Picture> Sp_Board;
};

/// 1 to 20 Latin letters or Hangul syllables.
class Auth_InputCheck_Name : public Auth_InputCheck {
 public:
  using Auth_InputCheck::Auth_InputCheck;

  /// Fills in the name that the provider gave.
  void Init(Ref<Auth_UI> authUI) override;
  bool IsRightValue() override;
  void WirteJsonData(Container::Json_Req_Player_Join& json_data) override;
  std::string GetErrorMessage() const override;
};

/// A Korean mobile number, in digits only.
class Auth_InputCheck_Phone : public Auth_InputCheck {
 public:
  using Auth_InputCheck::Auth_InputCheck;

  bool IsRightValue() override;
  void WirteJsonData(Container::Json_Req_Player_Join& json_data) override;
};

}  // namespace lyrabee::Veltrano_Auth
