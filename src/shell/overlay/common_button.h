#pragma once

#include "core/account/shell_types.h"
#include "engine/node.h"

namespace lyrabee::Container {

/// Back, Home or Next on the overlay. Screens reach it through `CommonUI`.
class UICommonButton : public Component {
 public:
  explicit UICommonButton(CommonButtonType type) : type(type) {}

  void Show() {
    SetAlpha(1);
    SetActive(true);
  }
  void Hide() { SetActive(false); }
  /// It takes presses whatever its alpha.
  void SetAlpha(float alpha) { GetNode().SetAlpha(alpha); }
  void OnTouchButton();

 private:
  CommonButtonType type;
};

}  // namespace lyrabee::Container
