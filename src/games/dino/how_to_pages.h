#pragma once

#include "engine/node.h"

// What each stage's guide and idle hint act out.
namespace lyrabee::gameDino {

void BuildSoundPage(Node& page);
void BuildWordPage(Node& page);
void BuildSentencePage(Node& page);

}  // namespace lyrabee::gameDino
