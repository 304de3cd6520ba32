#pragma once

#include "engine/node.h"

namespace lyrabee::UnderWater {

/// The underwater game: pop the bubbles, read the fish, fill the air tubes.
void BuildScene(Node& scene);

}  // namespace lyrabee::UnderWater
