#pragma once

#include "engine/pressable.h"

namespace lyrabee {

/// A node that follows the pointer. Derive from it to extend a step, and call the base.
///
/// Dropped, it returns to the parent it was lifted from and stays where it is, unless a layout there gives it
/// a place.
class DragItem : public Pressable {
 public:
  bool IsDragging() const { return dragging_; }

 protected:
  bool TakesDrag(Vec2 /*way*/) const override { return true; }
  void OnDragStart() override;
  void OnDrag(Vec2 world_delta) override;
  void OnDragEnd() override;
  /// `surface` is what a press at the pointer would hit, apart from this item; it may be null.
  virtual void OnDrop(Node* surface);

 private:
  Ref<Node> home_;
  bool dragging_ = false;
};

}  // namespace lyrabee
