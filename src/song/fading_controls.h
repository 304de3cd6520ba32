#pragma once

#include "engine/node.h"

namespace lyrabee {

/// Fades a song's controls and the Home button away while the child leaves the screen alone. Any touch brings
/// them back. It must not be on the node that it hides.
class FadingControls : public Component {
 public:
  struct Setup {
    Ref<Node> panelControl;
    /// Seconds without a touch.
    float CONTROL_HIDE_TIME = 2;
  };
  explicit FadingControls(Setup setup) : setup_(std::move(setup)) {}

  /// Call it in every frame in which the song plays.
  void CountHideTime();
  void HideControl();
  void ResetHideTime();

 protected:
  void OnUpdate() override;

 private:
  bool StandsInFullView() const;
  void SetAlpha(float alpha) const;

  Setup setup_;
  float CurHideTime = 0;
  Tween ControlTween;
};

}  // namespace lyrabee
