#pragma once

#include "core/account/text_key.h"
#include "engine/widgets/layout.h"
#include "shell/widgets/web_view.h"
#include "signin/auth/auth_ui.h"
#include "signin/auth/form_controls.h"
#include "signin/auth/form_fields.h"

// The way to a new account: the address, the form, the welcome.

namespace lyrabee::Veltrano_Auth {

/// Asks the server whether an address is free.
class Auth_Panel_EmailCheck : public Auth_Panel {
 public:
  struct Setup {
    Ref<Auth_InputCheck_Email> InputCheck_Email;
    Ref<Node> Obj_OverlapError;
    Ref<Button> Btn_Check;
    Ref<Label> Txt_EmailCheck;
    /// Leads on with an address that has passed before.
    Ref<Node> Obj_NextArrow;
    /// A button and a hint for confirming the address by mail, which the server does not ask for.
    Ref<Button> Btn_EmailCheck;
    Ref<Node> Obj_NotChecked;
  };
  explicit Auth_Panel_EmailCheck(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  /// Follows every change of the field.
  void EmailCheck();
  void Finish();
  void OnClick_CheckOverLap();
  void OnClick_Check_Valid() {}
  void OnClick_Next() { LeaveFor(Auth_State::Join); }
  void OnClick_Back() { LeaveFor(Auth_State::Main); }

 private:
  Setup ui_;
};

/// The form and its consents. It slides in from the right.
class Auth_Panel_Join : public Auth_Panel {
 public:
  struct Setup {
    Ref<Container::WebViewPanel> WebView;
    Ref<Node> Obj_Veltrano_Title;
    Ref<Node> Obj_SNS_Title;
    Ref<Table> Table_Items;
    /// It looks disabled even when it is not: without the adult's tick, a press says what is missing.
    Ref<Button> Btn_Join;
    /// Lies over the button, and gives it its colour.
    Ref<Node> Sp_JoinBtn_Nor;
    Ref<Auth_CheckBox_All> ProvisionGroup;
    Ref<Auth_CheckBox> CheckBox_Marketing;
    Ref<Auth_CheckBox> AgeCheck;
    /// What only an e-mail account is asked for.
    std::vector<Ref<Node>> arVeltranoGroup;
  };
  explicit Auth_Panel_Join(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  void Hide() override;
  void ShowMotion(Action<> onFinish) override;
  void HideMotion(Action<> onFinish) override;

  void CheckDone();
  bool IsDoneCheck();
  void OnClick_Join();
  void OnClick_Back() { LeaveFor(Auth_State::Email_Check); }
  void OnClick_Provision();
  void OnClick_Privacy();
  void OnClick_Marketing();

 private:
  void ShowTerms(TextKey title, const std::string& page) const;

  Setup ui_;
  std::vector<Ref<Auth_InputCheck>> arInputBox;
};

/// Celebrates the new account, and signs it in.
class Auth_Panel_JoinEnd : public Auth_Panel {
 public:
  struct Setup {
    Ref<Label> Txt_Email;
    /// The way out when the sign-in gets no answer at all.
    Ref<Node> Btn_Back;
  };
  explicit Auth_Panel_JoinEnd(Setup setup) : ui_(std::move(setup)) {}

  void StartShow() override;
  void OnClick_Back();

 private:
  void Celebrate();
  void Login();

  Setup ui_;
};

/// Lets the user choose the kind of account before the form. No state opens it.
class Auth_Panel_Select : public Auth_Panel {
 public:
  void OnClick_Veltrano() { MoveJoin(Auth_Type::Veltrano, "", "", ""); }
  void OnClick_Login_Kakao();
  void OnClick_Login_Naver();
  void OnClick_Login_Facebook() {}
  void OnClick_Back() { LeaveFor(Auth_State::Login); }

 private:
  void CheckAccount(Auth_Type type, const std::string& uid, const std::string& email,
                    const std::string& name);
  void MoveJoin(Auth_Type type, const std::string& uid, const std::string& email, const std::string& name);
};

}  // namespace lyrabee::Veltrano_Auth
