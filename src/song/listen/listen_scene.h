/*
 * Declares the function that fills a given node with this scene.
 */
#pragma once

#include "engine/node.h"

namespace lyrabee::ListenPreform {

void BuildScene(Node& scene);

}  // namespace lyrabee::ListenPreform
