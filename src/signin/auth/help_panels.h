#pragma once

#include "signin/auth/auth_ui.h"
#include "signin/auth/form_fields.h"

// For an account that cannot sign in.

namespace lyrabee::Veltrano_Auth {

/// Asks the server for a mail that resets the password.
class Auth_Panel_FindPass : public Auth_Panel {
 public:
  struct Setup {
    Ref<Auth_InputCheck_Email> InputCheck_Email;
    Ref<Node> Obj_OverlapError;
    Ref<Button> Btn_Check;
  };
  explicit Auth_Panel_FindPass(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  /// Follows every change of the field. Despite its name it sends nothing.
  void SendEmail();
  void Finish() { AuthUI->ChangeState(Auth_State::Main); }
  void OnClick_SendEmail();
  void OnClick_Back() { LeaveFor(Auth_State::Main); }

 private:
  Setup ui_;
};

/// Tells that the account is dormant.
class Auth_Panel_Inactive : public Auth_Panel {
 public:
  void OnClick_GotoLogin() { AuthUI->ChangeState(Auth_State::Login); }
};

}  // namespace lyrabee::Veltrano_Auth
