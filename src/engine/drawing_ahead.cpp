#include "engine/drawing_ahead.h"

#include "engine/app.h"
#include "engine/canvas.h"
#include "engine/graphic.h"
#include "engine/scenes.h"
#include "platform/renderer.h"

namespace lyrabee {
namespace {

/// How often the tree is looked through once a scene stands: four times a second while it is new, when most
/// of what it holds is still to be made, and then once a second.
constexpr int kFramesBetweenFirstLooks = 15;
constexpr int kFirstLooks = 8;
constexpr int kFramesBetweenLooks = 60;

/// As the node stands, but at its own size where it is scaled or turned down to nothing, as a popup that is
/// about to grow is.
Affine ShownTransform(const Node& node) {
  const Affine local = node.LocalTransform();
  if (local.Determinant() != 0) return local;
  const auto whole = [](float scale) { return scale == 0 ? 1.0F : scale; };
  const Affine scaling = Affine::Scaling({whole(node.Scale().x), whole(node.Scale().y)});
  return Affine::Translation(node.Position()) *
         (node.Rotation() == 0 ? scaling : Affine::Rotation(node.Rotation()) * scaling);
}

void Collect(const Node& node, const Affine& parent_to_screen, bool parent_shown, platform::DrawList& list) {
  const bool shown =
      parent_shown && node.IsActive() && node.Alpha() > 0 && node.LocalTransform().Determinant() != 0;
  const Affine to_screen = parent_to_screen * ShownTransform(node);
  Canvas canvas(list, to_screen * kYDown, 1);
  for (const auto& component : node.Components()) {
    if (component->DrawingRole() != Component::Role::kGraphic) continue;
    const auto& graphic = static_cast<const Graphic&>(*component);
    if (!(shown && component->IsEnabled() && graphic.Tint().a > 0)) graphic.Draw(canvas);
  }
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), to_screen, shown, list);
}

struct Looks {
  const Node* scene = nullptr;
  int frames_to_next = 0;
  int count = 0;
};

}  // namespace

platform::DrawList CollectUnshownDrawList(const Node& node) {
  platform::DrawList list;
  const Node* parent = node.Parent();
  Collect(node, kScreenFromWorld * (parent ? parent->WorldTransform() : Affine{}),
          !parent || parent->IsShown(), list);
  return list;
}

void DrawAhead() {
  Looks& looks = App::Local<Looks>();
  const Node* scene = &Scenes::ActiveRoot();
  if (scene == looks.scene && --looks.frames_to_next > 0) return;
  if (scene != looks.scene) looks = {.scene = scene};
  looks.frames_to_next = ++looks.count < kFirstLooks ? kFramesBetweenFirstLooks : kFramesBetweenLooks;
  AppRenderer().Prefetch(CollectUnshownDrawList(App::Root()));
}

}  // namespace lyrabee
