#pragma once

#include "engine/node.h"
#include "engine/widgets/drag_item.h"

namespace lyrabee {

/// Follows the pointer, and grows and shrinks with the wheel, which stands in for a pinch.
class UIDragAndScale : public DragItem {
 public:
  static constexpr float kMinScale = 0.1F;
  static constexpr float kMaxScale = 3;

  /// `ratio` is the distance between the fingers as a multiple of that at which they began.
  void Pinch(float ratio);

 protected:
  bool OnWheel(float notches) override;
};

/// A wheel that is turned by dragging about its centre, and runs on a little when it is flicked.
class UIRoundScroll : public Pressable {
 public:
  struct Setup {
    Ref<Node> trItems;
    /// The share of a flick that is left after each fixed step.
    float ScrollWheelFactor = 0.15F;
  };
  explicit UIRoundScroll(Setup setup) : setup_(std::move(setup)) {}

 protected:
  void OnPress() override;
  void OnRelease() override { IsDragEnd = true; }
  bool TakesDrag(Vec2 /*way*/) const override { return true; }
  void OnDrag(Vec2 world_delta) override;
  void OnFixedUpdate() override;

 private:
  /// Clockwise from straight above the wheel's centre.
  float PointerAngle() const;

  Setup setup_;
  float Start_Ang = 0;
  float Start_Local_Ang = 0;
  float Force_Ang = 0;
  bool IsDragEnd = false;
};

/// Times how long the pointer has been held down, anywhere on the screen.
class HoldToClickButton : public Component {
 public:
  struct Setup {
    float pressTime = 1;
    /// Runs once in each hold that lasts `pressTime`.
    Action<> onLongClick;
  };
  explicit HoldToClickButton(Setup setup) : setup_(std::move(setup)) {}

  bool pressFlag = false;
  float curTime = 0;

 protected:
  void OnUpdate() override;

 private:
  Setup setup_;
};

}  // namespace lyrabee
