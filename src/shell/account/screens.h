#pragma once

#include "engine/node.h"

// The account's screens of the main scene. Each builds into the hidden node that it is given.
namespace lyrabee::Container {

void BuildSettings(Node& screen);
void BuildScoreBoard(Node& screen);
void BuildRanking(Node& screen);
void BuildPostBox(Node& screen);

}  // namespace lyrabee::Container
