#pragma once

#include "engine/node.h"

namespace lyrabee::ListenAndChoose {

/// Word recognition: the carousel, then the game of the lesson's course step.
void BuildScene(Node& scene);

}  // namespace lyrabee::ListenAndChoose
