#pragma once

#include <initializer_list>

#include "engine/tween.h"

namespace lyrabee {

/// Takes a node through `shapes` and back to scale 1, in a tenth of a second each. `then` runs at the end.
inline void Squash(Node& node, std::initializer_list<Vec2> shapes, double delay = 0, Action<> then = {}) {
  constexpr double kStepSeconds = 0.1;
  for (const Vec2 shape : shapes) {
    tween::Scale(node, shape, kStepSeconds, {.delay = delay});
    delay += kStepSeconds;
  }
  tween::Scale(node, Vec2{1, 1}, kStepSeconds, {.delay = delay, .then = std::move(then)});
}

/// What a card or a character does when it is chosen.
inline void SquashChosen(Node& node) { Squash(node, {{1.1, 0.9}, {0.9, 1.0}}); }

}  // namespace lyrabee
