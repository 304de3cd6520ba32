/*
 * Builds rotations, bounding boxes and inverses for the 2D transform, in the column layout that
 * Apply uses.
 */
#include "base/geometry.h"

namespace lyrabee {

Affine Affine::Rotation(float degrees) {
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  return {cos, sin, -sin, cos, 0, 0};
}

Rect Affine::Bounds(const Rect& rect) const {
  // Absolute values add up the extents: a 4 x 2 box turned by 90 degrees becomes about 2 x 4.
  const Vec2 size{std::abs(a) * rect.width + std::abs(c) * rect.height,
                  std::abs(b) * rect.width + std::abs(d) * rect.height};
  return Rect::Around(Apply(rect.Centre()), size);
}

Affine Affine::Inverse() const {
  const float det = Determinant();
  if (det == 0) return {};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace lyrabee
