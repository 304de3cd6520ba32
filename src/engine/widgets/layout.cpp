#include "engine/widgets/layout.h"

namespace lyrabee {

std::vector<Node*> Grid::Items() const {
  std::vector<Node*> items = GetNode().Children(Search::kActiveOnly);
  if (setup_.sort_by_x) {
    std::stable_sort(items.begin(), items.end(),
                     [](const Node* a, const Node* b) { return a->X() < b->X(); });
  }
  return items;
}

void Grid::Reposition() {
  const std::vector<Node*> items = Items();
  const int count = static_cast<int>(items.size());
  if (count == 0) return;
  const int columns = setup_.columns > 0 ? setup_.columns : count;
  const int rows = (count + columns - 1) / columns;
  const Vec2 first{-setup_.pivot.x * static_cast<float>(std::min(columns, count) - 1),
                   (1 - setup_.pivot.y) * static_cast<float>(rows - 1)};
  for (int i = 0; i < count; ++i)
    items[i]->SetPosition((first + Vec2{i % columns, -(i / columns)}) * setup_.cell);
}

void Table::Reposition() {
  struct Item {
    Node* node;
    /// From the node's position to where its room begins, and the length of that room, along the table.
    float lead;
    float length;
  };
  std::vector<Item> items;
  float total = -setup_.gap;
  for (Node* child : GetNode().Children(Search::kActiveOnly)) {
    // A child with a size of its own keeps its room while it pulses, or while something sticks out of it.
    const Rect room = child->LocalRect().Empty()
                          ? Affine::Scaling(child->Scale()).Bounds(child->ContentBounds())
                          : child->LocalRect();
    items.push_back(setup_.vertical ? Item{child, -room.Max().y, room.height}
                                    : Item{child, room.x, room.width});
    total += items.back().length + setup_.gap;
  }

  float cursor = -total * setup_.pivot;
  for (const Item& item : items) {
    const float along = cursor - item.lead;
    item.node->SetPosition(setup_.vertical ? Vec2{0, -along} : Vec2{along, 0});
    cursor += item.length + setup_.gap;
  }
}

}  // namespace lyrabee
