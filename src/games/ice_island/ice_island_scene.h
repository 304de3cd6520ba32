#pragma once

#include "games/stage_template/my_panel_object.h"

namespace lyrabee::IceLand {

/// The ice-island game: catch the floes, skate to the word, mend the ice.
void BuildScene(Node& scene);

void BuildSoundStage(Node& stage, const StageId& id);
void BuildWordStage(Node& stage, const StageId& id);
void BuildSentenceStage(Node& stage, const StageId& id);

}  // namespace lyrabee::IceLand
