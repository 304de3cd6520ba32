#pragma once

#include <string>

#include "engine/widgets/drag_item.h"

namespace lyrabee::gameSki {

/// What the child drags in every stage: a lane's skier, the steering handle, a word tile. Its stage supplies
/// the reactions, and hears nothing of an item that is disabled.
class dragObjectScript : public DragItem {
 public:
  /// The word that the item stands for.
  std::string example;

  Action<> on_start;
  Action<> on_move;
  Action<> on_drop;

 protected:
  void OnDragStart() override {
    DragItem::OnDragStart();
    on_start();
  }
  void OnDrag(Vec2 world_delta) override {
    DragItem::OnDrag(world_delta);
    on_move();
  }
  void OnDrop(Node* /*surface*/) override {
    if (IsEnabled()) on_drop();
  }
};

}  // namespace lyrabee::gameSki
