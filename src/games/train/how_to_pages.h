#pragma once

#include "engine/node.h"

// What each stage's guide and idle hint act out.
namespace lyrabee::Train {

void BuildSoundPage(Node& page);
void BuildWordPage(Node& page);
void BuildSentencePage(Node& page);

}  // namespace lyrabee::Train
