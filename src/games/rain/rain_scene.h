#pragma once

#include "games/stage_template/my_panel_object.h"

namespace lyrabee::Rainy {

/// The rain game: a frog gathers words into clouds until it rains, and then earns a rainbow.
void BuildScene(Node& scene);

void BuildSoundStage(Node& stage, const StageId& id);
void BuildWordStage(Node& stage, const StageId& id);
void BuildSentenceStage(Node& stage, const StageId& id);

}  // namespace lyrabee::Rainy
