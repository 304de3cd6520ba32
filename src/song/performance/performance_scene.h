/*
 * Declares the function that builds the song performance under a node.
 */
#pragma once

#include "engine/node.h"

namespace lyrabee::SongPreform {

void BuildScene(Node& root);

}  // namespace lyrabee::SongPreform
