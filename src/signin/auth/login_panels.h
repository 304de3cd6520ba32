#pragma once

#include "core/net/requests.h"
#include "engine/widgets/text_input.h"
#include "signin/auth/auth_ui.h"

namespace lyrabee::Veltrano_Auth {

using Container::Json_Req_Session_Login;

// Nobody is asked for these, but the server wants them in every join.
inline constexpr const char* kJoinBirth = "1999-12-12";
inline constexpr const char* kJoinPhone = "010-0000-0000";

/// What the two panels that sign an account in have in common. They come and go without motion.
class Auth_Panel_SignIn : public Auth_Panel {
 public:
  struct Credentials {
    Ref<TextInput> Input_ID;
    Ref<TextInput> Input_Pass;
  };

  void ShowMotion(Action<> onFinish) override { LockUntil(std::move(onFinish))(); }
  void HideMotion(Action<> onFinish) override { LockUntil(std::move(onFinish))(); }

  void OnLogin(Auth_Type login_type, const std::string& uid, const std::string& email,
               const std::string& name);
  void Login_Success(int result_code, const Json_Req_Session_Login& post_data);
  void Login_Fail(int error_code, const Json_Req_Session_Login& post_data, const std::string& name);
  virtual void MoveJoin(Auth_Type auth_type, const std::string& uid, const std::string& email,
                        const std::string& name);
  /// Joins with nothing but the device's id, and signs that account in.
  void Join_Guest();

 protected:
  explicit Auth_Panel_SignIn(Credentials fields) : fields_(std::move(fields)) {}

  /// Signs in with what was typed, or shows the message for the first field that is empty.
  void LoginTyped(const std::string& no_id_message, const std::string& no_password_message);
  virtual void WriteCredentials(Json_Req_Session_Login& post_data) const;

  Credentials fields_;
  Auth_Type Login_type = Auth_Type::Veltrano;

 private:
  void SendLogin(const Json_Req_Session_Login& post_data, const std::string& name);
  void LeaveScene();
};

/// The first panel: every way to sign in, and the doors to joining and to a lost password.
class Auth_Panel_Main : public Auth_Panel_SignIn {
 public:
  struct Setup {
    Credentials fields;
    Ref<Node> obj_BtnKaKao;
    Ref<Node> obj_BtnGuest;
    Ref<Node> obj_DbCountry;
    Ref<Node> obj_DbLanguage;
  };
  explicit Auth_Panel_Main(const Setup& setup) : Auth_Panel_SignIn(setup.fields), ui_(setup) {}

  void Show() override;
  /// A provider's account without a user key cannot join.
  void MoveJoin(Auth_Type auth_type, const std::string& uid, const std::string& email,
                const std::string& name) override;

  void OnClick_Login();
  void OnClick_Login_Kakao();
  void OnClick_Login_Naver();
  void OnClick_Login_Google() {}
  void OnClick_Guest_Login();
  void OnClick_Join();
  void OnClick_Find_Pass() { LeaveFor(Auth_State::Find_Pass); }

  /// Runs `next` once there is a server session, starting one if need be.
  void CheckSession(const Action<>& next);
  static void CheckSession_Finish(const Action<>& next);

 private:
  Setup ui_;
};

/// Holds typed credentials for no longer than it takes to copy them.
class Login_ArrayInfo {
 public:
  std::string Email() const { return {email.begin(), email.end()}; }
  std::string Password() const { return {password.begin(), password.end()}; }
  void SetEmail(const std::string& text) { email.assign(text.begin(), text.end()); }
  void SetPassword(const std::string& text) { password.assign(text.begin(), text.end()); }
  void removeAll() { *this = {}; }

 private:
  std::vector<char> email;
  std::vector<char> password;
};

/// E-mail sign-in alone, with links to the help pages. The dormant-account notice leads here.
class Auth_Panel_Login : public Auth_Panel_SignIn {
 public:
  struct Setup {
    Credentials fields;
    std::string URL_FIND_ID;
    std::string URL_FIND_PASS;
  };
  explicit Auth_Panel_Login(const Setup& setup) : Auth_Panel_SignIn(setup.fields), ui_(setup) {}

  void OnClick_Login();
  void OnClick_Find_ID() const;
  void OnClick_Find_Password() const;
  void OnClick_Back() { LeaveFor(Auth_State::Main); }

 protected:
  void WriteCredentials(Json_Req_Session_Login& post_data) const override;

 private:
  Setup ui_;
};

}  // namespace lyrabee::Veltrano_Auth
