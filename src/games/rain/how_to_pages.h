#pragma once

#include "engine/node.h"

// What each stage's guide and idle hint act out.
namespace lyrabee::Rainy {

void BuildSoundPage(Node& page);
/// The word stage's first lesson: holding still aims at the middle cloud.
void BuildHoldPage(Node& page);
/// Its second: a slide while holding aims to that side.
void BuildAimPage(Node& page);
void BuildSentencePage(Node& page);

}  // namespace lyrabee::Rainy
