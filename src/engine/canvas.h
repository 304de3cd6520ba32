#pragma once

#include "engine/node.h"
#include "platform/draw_list.h"

namespace lyrabee {

namespace platform {
class Renderer;
}

/// Turns y down, as pictures have it.
inline constexpr Affine kYDown = Affine::Scaling({1, -1});
/// From the world to design pixels from the screen's top left, as a draw list has them.
inline constexpr Affine kScreenFromWorld = Affine::Translation(kDesignSize / 2) * kYDown;

/// What a `Graphic` draws on. Its coordinates are the node's, but with y DOWN, as pictures have it.
class Canvas {
 public:
  Canvas(platform::DrawList& list, const Affine& to_screen, float alpha)
      : list_(list), to_screen_(to_screen), alpha_(alpha) {}

  /// A rectangle of the node's space as the canvas has it.
  static constexpr Rect FromNode(const Rect& rect) {
    return {rect.x, -rect.Max().y, rect.width, rect.height};
  }

  /// `placement` leads from the shape's own coordinates to the canvas's.
  template <class Shape>
  void Draw(Shape shape, const Affine& placement = {}, float alpha = 1) {
    list_.push_back({std::move(shape), to_screen_ * placement, alpha_ * alpha});
  }

 private:
  platform::DrawList& list_;
  Affine to_screen_;
  float alpha_;
};

/// The active children, from the back to the front.
std::vector<Node*> ChildrenInDrawOrder(const Node& node);

/// What `node` and all below it show, where they stand on screen. For the whole screen pass the app's root.
platform::DrawList CollectDrawList(const Node& node);
/// The same into `list`, whose room is used again: what draws each frame allocates nothing for it.
void CollectDrawList(const Node& node, platform::DrawList& list);

/// Draws a subtree alone, off screen: the world rectangle `area` fills an image of the given size.
platform::Image RenderToImage(const Node& node, const Rect& area, int width, int height);

/// The app's renderer, whose caches the window, screenshots and `RenderToImage` share.
platform::Renderer& AppRenderer();

}  // namespace lyrabee
