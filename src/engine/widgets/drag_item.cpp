/*
 * Moves the node with the drag and, at its end, passes what lies under the pointer to OnDrop,
 * which restores the parent remembered at the start.
 */
#include "engine/widgets/drag_item.h"

#include "engine/input.h"
#include "engine/widgets/layout.h"

namespace lyrabee {

void DragItem::OnDragStart() {
  dragging_ = true;
  home_ = GetNode().Parent();
}

void DragItem::OnDrag(Vec2 world_delta) {
  if (dragging_) GetNode().SetWorldPosition(GetNode().WorldPosition() + world_delta);
}

void DragItem::OnDragEnd() {
  if (!std::exchange(dragging_, false)) return;
  const Pressable* surface = Input::HitTest(Input::Pointer(), &GetNode());
  OnDrop(surface ? &surface->GetNode() : nullptr);
}

void DragItem::OnDrop(Node* /*surface*/) {
  // If home was destroyed during the drag, the item keeps its present parent.
  if (!home_.IsAlive()) return;
  if (GetNode().Parent() != home_.Get()) GetNode().SetParent(*home_);
  if (auto* layout = home_->Get<Layout>(); layout && layout->IsEnabled()) layout->Reposition();
}

}  // namespace lyrabee
