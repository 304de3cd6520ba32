#include "engine/pressable.h"

namespace lyrabee {

Placed<Pressable> AddBlocker(Node& parent, std::string name) {
  // Far larger than the screen, so that it still covers it under a parent that slides or shakes.
  constexpr float kScreens = 5;
  return parent.Add<Pressable>(std::move(name)).Sized(kDesignSize * kScreens);
}

}  // namespace lyrabee
