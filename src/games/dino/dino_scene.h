#pragma once

#include "engine/node.h"

namespace lyrabee::gameDino {

/// "Watch Out Dino": a boy keeps a dinosaur happy with pictures, then walls it off with sentences.
void BuildScene(Node& scene);

}  // namespace lyrabee::gameDino
