#pragma once

#include "engine/node.h"

// Both act whenever their node is shown, so they follow the account that is signed in then.

namespace lyrabee::Container {

/// Keeps its node hidden from guests.
class Container_Guest_Hide : public Component {
 protected:
  void OnEnable() override;
};

/// For a guest, turns the control on its node into an invitation to sign in.
class Container_Guest_Lock : public Component {
 public:
  void ResetButton();
  void OnClick_Button();

 protected:
  void OnStart() override { ResetButton(); }
  void OnEnable() override { ResetButton(); }
};

}  // namespace lyrabee::Container
