#pragma once

#include "engine/pressable.h"
#include "engine/widgets/picture.h"

namespace lyrabee {

/// A value from 0 to 1 along its node's width. Disabled, it is a progress bar. Holding and letting go are
/// told through `touch`.
class Slider : public Pressable {
 public:
  struct Setup {
    /// Grows from the left: a nine-slice by its width, any other picture by its fill amount.
    Ref<Picture> fill;
    /// The least width at which a nine-slice fill keeps its shape; 0 for a plain picture.
    float fill_min_width = 0;
    /// A child that follows the value.
    Ref<Node> thumb;
  };
  explicit Slider(Setup setup);

  float Value() const { return value_; }
  void SetValue(float value);

  /// When the pointer, not `SetValue`, has changed the value.
  Action<float> on_change;

 protected:
  void OnAttach() override { SetValue(0); }
  void OnPress() override;
  bool TakesDrag(Vec2 /*way*/) const override { return true; }
  void OnDrag(Vec2 /*world_delta*/) override { FollowPointer(); }

 private:
  void FollowPointer();

  Setup setup_;
  Rect full_fill_;
  float value_ = 0;
};

}  // namespace lyrabee
