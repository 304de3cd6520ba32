/*
 * Switches the sign-in panels by state and animates them and the mascot. A change of state hides
 * every panel and shows one, which notes its resting place on first use, drops in and makes the
 * panda hop. Touches are locked from the start of a panel's motion to its end, and the follow-up
 * action runs after the unlock.
 */
#include "signin/auth/auth_ui.h"

#include "base/version.h"
#include "core/account/account_manager.h"
#include "core/account/global.h"
#include "core/net/network_manager.h"
#include "engine/scenes.h"
#include "shell/overlay/common_ui.h"
#include "signin/squash.h"

namespace lyrabee::Veltrano_Auth {

using namespace Container;

void Auth_UI::OnWake() {
  for (const Node* panel : ui_.trPanels->Children()) arPanels.emplace_back(panel->Get<UIPanelObject>());
  ChangeState(Auth_State::Main);
  ui_.Txt_Version->SetText(std::string("ver. ") + Version());
}

void Auth_UI::ChangeState(Auth_State state) {
  ui_.FrontUI->SetActive(state > Auth_State::Login);
  // Hiding them all also puts away a panel that HideMotion left active above the screen.
  for (const auto& panel : arPanels) panel->Hide();
  arPanels[static_cast<int>(state)]->Show();
}

void Auth_UI::MovePanda() const {
  constexpr float kHopHeight = 100;
  constexpr double kHopSeconds = 0.3;
  Node& panda = *ui_.Obj_Panda;
  // The ground is read from the current height below, so starting again in mid-hop would leave the
  // panda floating.
  if (tween::IsTweening(panda)) return;

  const auto land = [&panda](double at) {
    tween::Scale(panda, Vec2{1.1, 0.9}, 0.1, {.delay = at});
    tween::Scale(panda, Vec2{1, 1}, 0.1, {.delay = at + 0.15});
  };
  const float ground = panda.Y();
  land(0);
  // The first hop rises from 0.15 to 0.3 and is down at 0.45; the second starts right then and
  // lands at 0.75. With the last squash the whole motion ends at 1.0 second.
  for (const double offset : {0.0, kHopSeconds}) {
    tween::MoveY(panda, ground + kHopHeight, 0.15, {.ease = Ease::kOutSine, .delay = 0.15 + offset});
    tween::MoveY(panda, ground, 0.15, {.ease = Ease::kInSine, .delay = 0.3 + offset});
    land(0.45 + offset);
  }
}

void Auth_UI::BeginJoin(Auth_Type auth_type, std::string uid, std::string email, std::string name) {
  IsCheckEmail_Done = false;
  AuthType = auth_type;
  UID = std::move(uid);
  Email = std::move(email);
  UserName = std::move(name);
}

void Auth_Panel::Init() {
  IsInit = true;
  // Must be read before the first ShowMotion moves the node, and only once: after a HideMotion the
  // panel stands at kDesignSize.y.
  Base_Pos = GetNode().Position();
}

void Auth_Panel::Show() {
  AuthUI = GetNode().GetInParents<Auth_UI>();
  if (!IsInit) Init();
  UIPanelObject::Show();
  StartShow();
  AuthUI->MovePanda();
}

Action<> Auth_Panel::LockUntil(Action<> onFinish) {
  CommonUI::Instance().TouchLock(true);
  return {this, [onFinish = std::move(onFinish)] {
            // Unlocking comes first because onFinish may change the state, and the next panel then
            // takes the lock in its own ShowMotion. In the other order this call would release
            // that new lock.
            CommonUI::Instance().TouchLock(false);
            onFinish();
          }};
}

void Auth_Panel::ShowMotion(Action<> onFinish) {
  GetNode().SetY(kDesignSize.y);
  tween::MoveY(GetNode(), Base_Pos.y, 0.4, {.ease = Ease::kOutBack, .delay = 0.1});
  Squash(GetNode(), {{1.1, 0.9}, {0.95, 1.05}}, 0.3, LockUntil(std::move(onFinish)));
}

void Auth_Panel::HideMotion(Action<> onFinish) {
  // An entrance still under way would fight the exit over the same height.
  tween::Cancel(GetNode());
  Squash(GetNode(), {{1.1, 0.9}, {0.9, 1.1}});
  tween::MoveY(GetNode(), kDesignSize.y, 0.4,
               {.ease = Ease::kInBack, .then = LockUntil(std::move(onFinish))});
}

void Auth_Panel::LoginNewAccount(Action<int> onFail) {
  NetworkManager::Instance().Request_Session_Login(
      {.userIdx = AccountManager::Instance().UserID},
      {this, [](int /*code*/) { Scenes::Load(GLOBAL::SCENE_LOAD); }}, std::move(onFail));
}

}  // namespace lyrabee::Veltrano_Auth
