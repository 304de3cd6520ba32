#pragma once

#include "engine/art.h"

namespace lyrabee {

/// A drawing cut into parts that turn about their pivots. Coordinates are the drawing's: from its top left.
struct PuppetRig {
  struct Part {
    std::string id;
    std::string parent;
    Vec2 pivot;
    /// Shown only while a pose calls for it.
    bool alternate = false;
    platform::VectorImage image;
  };

  Vec2 canvas;
  /// The point of the drawing that stands on the node's position.
  Vec2 origin;
  /// In drawing order.
  std::vector<Part> parts;

  /// Cuts the drawing of that name, once for each set of swaps.
  static const PuppetRig& Load(const std::string& name, const ColorSwaps& swaps);

  /// -1 when there is no such part.
  int IndexOf(std::string_view id) const;
  /// Takes over the parts of `other`: each replaces the part with its id, or else is drawn after the part
  /// that precedes it there.
  void Merge(const PuppetRig& other);
};

}  // namespace lyrabee
