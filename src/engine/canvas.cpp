#include "engine/canvas.h"

#include "engine/app.h"
#include "engine/graphic.h"
#include "platform/renderer.h"

namespace lyrabee {
namespace {

bool Behind(const Node* a, const Node* b) { return a->Depth() < b->Depth(); }

/// Whether the children are drawn in their sibling order, as they are unless some depth says otherwise.
bool IsInDepthOrder(const Node& node) {
  for (int i = 1; i < node.ChildCount(); ++i) {
    if (Behind(&node.Child(i), &node.Child(i - 1))) return false;
  }
  return true;
}

/// Where the walk puts the children that it must sort, a stretch for each node on its way down. Its room is
/// kept from frame to frame.
std::vector<const Node*>& SortedChildren() {
  thread_local std::vector<const Node*> children;
  return children;
}

void Collect(const Node& node, const Affine& parent_to_screen, float parent_alpha, platform::DrawList& list) {
  const Affine to_screen = parent_to_screen * node.LocalTransform();
  const float alpha = parent_alpha * Clamp01(node.Alpha());
  if (alpha <= 0 || to_screen.Determinant() == 0) return;

  Canvas canvas(list, to_screen * kYDown, alpha);
  const ClipPanel* clip = nullptr;
  for (const auto& component : node.Components()) {
    if (!component->IsEnabled()) continue;
    if (component->DrawingRole() == Component::Role::kGraphic) {
      const auto& graphic = static_cast<const Graphic&>(*component);
      if (graphic.Tint().a > 0) graphic.Draw(canvas);
    } else if (!clip && component->DrawingRole() == Component::Role::kClip) {
      clip = static_cast<const ClipPanel*>(component.get());
    }
  }

  if (clip) {
    const ClipPanel::Setup& shape = clip->Shape();
    canvas.Draw(platform::PushClip{Canvas::FromNode(node.LocalRect()), shape.corner_radius, shape.ellipse});
  }
  if (IsInDepthOrder(node)) {
    for (int i = 0; i < node.ChildCount(); ++i) {
      const Node& child = node.Child(i);
      if (child.IsActive()) Collect(child, to_screen, alpha, list);
    }
  } else {
    std::vector<const Node*>& sorted = SortedChildren();
    const std::size_t begin = sorted.size();
    for (int i = 0; i < node.ChildCount(); ++i) {
      const Node& child = node.Child(i);
      if (!child.IsActive()) continue;
      // Sorted as they come, so that siblings of one depth keep their order.
      std::size_t place = sorted.size();
      sorted.push_back(&child);
      for (; place > begin && Behind(&child, sorted[place - 1]); --place) sorted[place] = sorted[place - 1];
      sorted[place] = &child;
    }
    // By index: the stretches of the children's own children go on above this one, and may move it.
    const std::size_t end = sorted.size();
    for (std::size_t i = begin; i < end; ++i) Collect(*sorted[i], to_screen, alpha, list);
    sorted.resize(begin);
  }
  if (clip) canvas.Draw(platform::PopClip{});
}

}  // namespace

std::vector<Node*> ChildrenInDrawOrder(const Node& node) {
  std::vector<Node*> children = node.Children(Search::kActiveOnly);
  if (!std::is_sorted(children.begin(), children.end(), Behind)) {
    std::stable_sort(children.begin(), children.end(), Behind);
  }
  return children;
}

platform::DrawList CollectDrawList(const Node& node) {
  platform::DrawList list;
  CollectDrawList(node, list);
  return list;
}

void CollectDrawList(const Node& node, platform::DrawList& list) {
  list.clear();
  Collect(node, kScreenFromWorld * (node.Parent() ? node.Parent()->WorldTransform() : Affine{}), 1, list);
}

platform::Image RenderToImage(const Node& node, const Rect& area, int width, int height) {
  return AppRenderer().Render(CollectDrawList(node), {width, height, kScreenFromWorld.Bounds(area), kWhite});
}

platform::Renderer& AppRenderer() { return App::Local<platform::Renderer>(); }

}  // namespace lyrabee
