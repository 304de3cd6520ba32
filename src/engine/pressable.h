#pragma once

#include "engine/node.h"

namespace lyrabee {

/// Makes a node's rectangle take presses. As it stands it is a blocker or an event trigger; buttons, sliders
/// and drag items derive from it. `Input` tells where the pointer is.
class Pressable : public Component {
 public:
  struct Setup {
    /// Widens the touch area on every side, for small controls and small fingers.
    float margin = 0;
    /// However small the node is drawn or scaled, its touch area is at least this wide and this high in
    /// design pixels, unless the node has no size at all. Where such areas overlap, the press goes to the
    /// control that it is nearer.
    float least_size = 0;
    Action<> on_press;
    /// Wherever the release happens.
    Action<> on_release;
    /// After `on_release`, when the pointer is still on the node and no drag took the press over.
    Action<> on_click;
  };
  Pressable() = default;
  explicit Pressable(Setup setup) : touch(std::move(setup)) {}

  /// In the node's space.
  Rect TouchRect() const;
  /// Whether the touch area reaches beyond the node's rectangle.
  bool Reaches() const { return touch.margin > 0 || touch.least_size > 0; }

  Setup touch;

 protected:
  friend class Input;

  virtual void OnPress() { touch.on_press(); }
  virtual void OnRelease() { touch.on_release(); }
  virtual void OnClick() { touch.on_click(); }

  /// Asked when a press has moved by `way`: first of the pressed node, then of each ancestor in turn.
  virtual bool TakesDrag(Vec2 /*way*/) const { return false; }
  virtual void OnDragStart() {}
  virtual void OnDrag(Vec2 /*world_delta*/) {}
  /// Before `OnRelease`. It comes even if the node was hidden or disabled meanwhile.
  virtual void OnDragEnd() {}
  /// The node above has taken the press over as a drag.
  virtual void OnPressTakenOver() {}
  /// Told to the ancestors of a pressed node, such as the scroll view around a button.
  virtual void OnPressBelow(bool /*pressed*/) {}

  /// Offered like a drag, to the node under the pointer and its ancestors. Returns whether it was used.
  virtual bool OnWheel(float /*notches*/) { return false; }
};

/// Covers the whole screen and takes every press that nothing above it took.
Placed<Pressable> AddBlocker(Node& parent, std::string name);

}  // namespace lyrabee
