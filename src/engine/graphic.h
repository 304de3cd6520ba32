#pragma once

#include "base/color.h"
#include "engine/node.h"

namespace lyrabee {

class Canvas;

/// A component that draws.
class Graphic : public Component {
 public:
  Graphic() : Component(Role::kGraphic) {}

  /// Multiplies what is drawn. Unlike the node's alpha it does not reach the children.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  /// What the drawing covers, in the node's space.
  virtual Rect DrawnRect() const { return GetNode().LocalRect(); }
  virtual void Draw(Canvas& canvas) const = 0;

 private:
  Color tint_ = kWhite;
};

/// Confines the drawing and the presses of the node's children to its rectangle, however that is turned.
class ClipPanel : public Component {
 public:
  struct Setup {
    float corner_radius = 0;
    bool ellipse = false;
  };
  ClipPanel() : Component(Role::kClip) {}
  explicit ClipPanel(Setup shape) : Component(Role::kClip), shape_(shape) {}

  const Setup& Shape() const { return shape_; }

 private:
  Setup shape_;
};

}  // namespace lyrabee
