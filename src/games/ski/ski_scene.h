#pragma once

#include "engine/node.h"

namespace lyrabee::gameSki {

class SkiStage;

/// The ski-jump game: jump to the picture, steer through the gate, clear the big jump.
void BuildScene(Node& scene);

SkiStage& BuildSoundStage(Node& stage, int choices);
SkiStage& BuildWordStage(Node& stage, int choices);
SkiStage& BuildSentenceStage(Node& stage);

// What each stage's guide and idle hint act out.
void BuildSoundPage(Node& page);
void BuildWordPage(Node& page);
void BuildSentencePage(Node& page);

}  // namespace lyrabee::gameSki
