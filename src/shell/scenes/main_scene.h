#pragma once

#include "engine/node.h"

namespace lyrabee::Container {

/// The scene of the maps and of all the screens that they lead to.
void BuildMainScene(Node& scene);

}  // namespace lyrabee::Container
