#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/image.h"
#include "platform/text_layout.h"
#include "platform/vector_image.h"

// What one frame shows, as plain values that are cheap to copy and to compare. Here y always points DOWN:
// a command's transform leads from its own coordinates to design pixels from the screen's top left.

namespace lyrabee::platform {

using Artwork = std::variant<Image, VectorImage>;

/// The side from which a partly filled picture grows; the radial ones start at twelve o'clock.
enum class FillFrom { kLeft, kRight, kTop, kBottom, kClockwise, kCounterClockwise };

/// To flip a picture, mirror the transform.
struct DrawPicture {
  Artwork artwork;
  Rect destination;
  /// The part shown, as fractions of the picture from its top left. Beyond 0 to 1 the picture repeats.
  Rect source{0, 0, 1, 1};
  /// Multiplies the picture's colours and alpha.
  Color tint{1, 1, 1, 1};
  /// Edges, in the picture's own pixels, that keep their size while the middle stretches (a nine-slice).
  Insets borders{};
  /// Enlarges the borders on screen.
  float border_scale = 1;
  float fill_amount = 1;
  FillFrom fill_from = FillFrom::kLeft;

  bool operator==(const DrawPicture&) const = default;
};

struct DrawText {
  TextLayout layout;
  Vec2 topLeft{0, 0};
  Color tint{1, 1, 1, 1};

  bool operator==(const DrawText&) const = default;
};

struct DrawRect {
  Rect rect;
  Color color{1, 1, 1, 1};
  float corner_radius = 0;

  bool operator==(const DrawRect&) const = default;
};

struct MeshVertex {
  Vec2 position;
  /// As fractions of the picture from its top left.
  Vec2 uv;

  bool operator==(const MeshVertex&) const = default;
};

struct MeshTriangle {
  MeshVertex a, b, c;
  /// Darkens the picture, from 1 (as it is) to 0 (black).
  float light = 1;

  bool operator==(const MeshTriangle&) const = default;
};

/// A picture laid over triangles, which are drawn in order.
struct DrawMesh {
  Artwork artwork;
  std::vector<MeshTriangle> triangles;

  bool operator==(const DrawMesh&) const = default;
};

/// Confines the commands up to the matching `PopClip`. Clips nest; their alpha is ignored.
struct PushClip {
  Rect rect;
  float corner_radius = 0;
  bool ellipse = false;

  bool operator==(const PushClip&) const = default;
};

struct PopClip {
  bool operator==(const PopClip&) const = default;
};

struct DrawCommand {
  std::variant<DrawPicture, DrawText, DrawRect, DrawMesh, PushClip, PopClip> what;
  Affine transform{};
  float alpha = 1;

  bool operator==(const DrawCommand&) const = default;
};

/// From back to front. Equal lists give equal pictures, so an unchanged screen need not be drawn again.
using DrawList = std::vector<DrawCommand>;

}  // namespace lyrabee::platform
