#pragma once

#include "engine/node.h"

// What each stage's guide and idle hint act out.
namespace lyrabee::Racing {

void BuildSoundPage(Node& page);
/// The word stage's guide: drag the light until it finds the picture, then tap that.
void BuildSearchPage(Node& page);
void BuildCatchPage(Node& page);
void BuildWordHint(Node& page);
void BuildSentencePage(Node& page);

}  // namespace lyrabee::Racing
