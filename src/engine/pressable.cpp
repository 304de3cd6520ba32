#include "engine/pressable.h"

#include <cmath>

namespace lyrabee {

Rect Pressable::TouchRect() const {
  const Rect own = GetNode().LocalRect();
  const Rect grown = own.Grown(touch.margin);
  if (touch.least_size <= 0 || own.Empty()) return grown;
  const Affine world = GetNode().WorldTransform();
  const float across = std::hypot(world.a, world.b);
  const float up = std::hypot(world.c, world.d);
  if (across == 0 || up == 0) return grown;
  const float wide = std::max((touch.least_size / across - grown.width) / 2, 0.0F);
  const float high = std::max((touch.least_size / up - grown.height) / 2, 0.0F);
  return {grown.x - wide, grown.y - high, grown.width + 2 * wide, grown.height + 2 * high};
}

Placed<Pressable> AddBlocker(Node& parent, std::string name) {
  // Far larger than the screen, so that it still covers it under a parent that slides or shakes.
  constexpr float kScreens = 5;
  return parent.Add<Pressable>(std::move(name)).Sized(kDesignSize * kScreens);
}

}  // namespace lyrabee
