#pragma once

#include "games/stage_template/my_panel_object.h"

namespace lyrabee::Train {

/// The train game: load the wagons, break the rocks, mend the bridge.
void BuildScene(Node& scene);

void BuildSoundStage(Node& stage, const StageId& id);
void BuildWordStage(Node& stage, const StageId& id);
void BuildSentenceStage(Node& stage, const StageId& id);

}  // namespace lyrabee::Train
