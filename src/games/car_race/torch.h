#pragma once

#include "engine/node.h"

namespace lyrabee::Racing {

/// The dark that covers the word stage, and the one hole of light in it. The node's alpha is the dark's.
class Torch : public Component {
 public:
  /// `light` is the hole, with the dark all round it.
  explicit Torch(Ref<Node> light) : light_(std::move(light)) {}

  /// In screens, and against the light: a positive x has it left of the middle, a positive y below it.
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  /// The offset to which a drag by `way` pixels leads from `start`.
  static Vec2 Panned(Vec2 start, Vec2 way);
  /// Whether the left (0), middle (1) or right (2) bubble is lit at that offset. Height plays no part.
  static bool Reaches(Vec2 offset, int bubble);

  /// Swings the light onto a point of its parent's space.
  void TurnTo(Vec2 place, double seconds);

 private:
  Ref<Node> light_;
  Vec2 offset_;
};

}  // namespace lyrabee::Racing
