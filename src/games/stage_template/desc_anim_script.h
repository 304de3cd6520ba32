#pragma once

#include "engine/component.h"

namespace lyrabee {

/// Counts the taps on a guide of two pages. All guides share the count; showing or hiding one resets it.
class descAnimScript : public Component {
 public:
  /// The state of the guide's animator that shows its second page.
  static constexpr const char* kSecondPage = "desc_anim_2";

  static int& tapCount();
  static bool isCloseGuide(int maxCount);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace lyrabee
