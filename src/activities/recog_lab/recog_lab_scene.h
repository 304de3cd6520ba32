/*
 * Declares the function that fills a scene node with the speech lab.
 */
#pragma once

#include "engine/node.h"

namespace lyrabee {

void BuildRecogTestScene(Node& scene);

}  // namespace lyrabee
