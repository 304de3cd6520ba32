#pragma once

#include <string>
#include <vector>

#include "core/net/net_defines.h"
#include "engine/widgets/label.h"
#include "shell/overlay/panels.h"

namespace lyrabee::Veltrano_Auth {

using Container::Auth_Type;

enum class Auth_State { Main, Login, Email_Check, Join, Join_End, Inactive, Find_Pass };

/// The sign-in scene's controller: it switches the panels, and holds what they hand to each other.
class Auth_UI : public Component {
 public:
  struct Setup {
    /// Its children are the panels, in the order of `Auth_State`.
    Ref<Node> trPanels;
    Ref<Node> Obj_Panda;
    Ref<Label> Txt_Version;
    /// Shown in every state after `Login`.
    Ref<Node> FrontUI;
  };
  explicit Auth_UI(Setup setup) : ui_(std::move(setup)) {}

  void ChangeState(Auth_State state);
  /// Two hops; ignored while the panda still moves.
  void MovePanda() const;
  /// Notes who is about to join. The address counts as unchecked.
  void BeginJoin(Auth_Type auth_type, std::string uid, std::string email, std::string name);

  // The join under way.
  Auth_Type AuthType = Auth_Type::Veltrano;
  std::string UID;
  std::string Email;
  std::string UserName;
  /// `Email` has passed the check that it is free.
  bool IsCheckEmail_Done = false;

 protected:
  void OnWake() override;

 private:
  Setup ui_;
  std::vector<Ref<UIPanelObject>> arPanels;
};

/// A panel of the sign-in scene. It drops in from above and flies out again; the touch blocker is on while it
/// moves.
class Auth_Panel : public UIPanelObject {
 public:
  void Init() override;
  void Show() override;
  virtual void StartShow() { ShowMotion({}); }
  virtual void ShowMotion(Action<> onFinish);
  /// The panel stays active, off the screen, until the next change of state.
  virtual void HideMotion(Action<> onFinish);

 protected:
  /// `HideMotion`, and then that state.
  void LeaveFor(Auth_State state) { HideMotion({AuthUI, &Auth_UI::ChangeState, state}); }
  /// Switches the touch blocker on. The action that it returns switches it off and runs `onFinish`.
  Action<> LockUntil(Action<> onFinish);
  /// Signs in the account that has just joined, and ends the scene.
  void LoginNewAccount(Action<int> onFail = {});

  Ref<Auth_UI> AuthUI;
  Vec2 Base_Pos;
  bool IsInit = false;
};

}  // namespace lyrabee::Veltrano_Auth
