#include "engine/canvas.h"

#include "engine/app.h"
#include "engine/graphic.h"
#include "platform/renderer.h"

namespace lyrabee {
namespace {

void Collect(const Node& node, const Affine& parent_to_screen, float parent_alpha, platform::DrawList& list) {
  const Affine to_screen = parent_to_screen * node.LocalTransform();
  const float alpha = parent_alpha * Clamp01(node.Alpha());
  if (alpha <= 0 || to_screen.Determinant() == 0) return;

  Canvas canvas(list, to_screen * kYDown, alpha);
  const ClipPanel* clip = nullptr;
  for (const auto& component : node.Components()) {
    if (!component->IsEnabled()) continue;
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
      if (graphic->Tint().a > 0) graphic->Draw(canvas);
    } else if (!clip) {
      clip = dynamic_cast<const ClipPanel*>(component.get());
    }
  }

  if (clip) {
    const ClipPanel::Setup& shape = clip->Shape();
    canvas.Draw(platform::PushClip{Canvas::FromNode(node.LocalRect()), shape.corner_radius, shape.ellipse});
  }
  for (const Node* child : ChildrenInDrawOrder(node)) Collect(*child, to_screen, alpha, list);
  if (clip) canvas.Draw(platform::PopClip{});
}

}  // namespace

std::vector<Node*> ChildrenInDrawOrder(const Node& node) {
  std::vector<Node*> children = node.Children(Search::kActiveOnly);
  const auto behind = [](const Node* a, const Node* b) { return a->Depth() < b->Depth(); };
  if (!std::is_sorted(children.begin(), children.end(), behind)) {
    std::stable_sort(children.begin(), children.end(), behind);
  }
  return children;
}

platform::DrawList CollectDrawList(const Node& node) {
  platform::DrawList list;
  Collect(node, kScreenFromWorld * (node.Parent() ? node.Parent()->WorldTransform() : Affine{}), 1, list);
  return list;
}

platform::Image RenderToImage(const Node& node, const Rect& area, int width, int height) {
  return AppRenderer().Render(CollectDrawList(node), {width, height, kScreenFromWorld.Bounds(area), kWhite});
}

platform::Renderer& AppRenderer() { return App::Local<platform::Renderer>(); }

}  // namespace lyrabee
