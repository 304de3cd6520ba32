#pragma once

#include "engine/node.h"

// What each stage's guide and idle hint act out.
namespace lyrabee::IceLand {

void BuildSoundPage(Node& page);
/// The word stage has two: a swipe to the left, and one to the right.
void BuildSkateLeftPage(Node& page);
void BuildSkateRightPage(Node& page);
void BuildSentencePage(Node& page);

}  // namespace lyrabee::IceLand
