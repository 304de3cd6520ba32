#pragma once

#include <array>
#include <vector>

#include "engine/node.h"

namespace lyrabee {
class ActionSoundManager;
}

namespace lyrabee::IceLand {

inline constexpr const char* kCrackSound = "2-3_08";

/// Three cracks in the ice. Each starts as a thin line and then gapes.
struct IceCracks {
  /// Opens one after the other, in 3.5 s.
  Routine Open(Ref<ActionSoundManager> sounds) const;
  /// One crack, or all of them, fade away.
  void Mend(int crack) const;
  void MendAll() const;
  void Hide() const;

  std::vector<std::array<Ref<Node>, 2>> objCrackList;
};

}  // namespace lyrabee::IceLand
