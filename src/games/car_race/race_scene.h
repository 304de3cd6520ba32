#pragma once

#include "games/stage_template/my_panel_object.h"

namespace lyrabee::Racing {

/// The car race: drive to the right picture, catch the thief by torchlight, and reach the finish.
void BuildScene(Node& scene);

void BuildSoundStage(Node& stage, const StageId& id);
void BuildWordStage(Node& stage, const StageId& id);
void BuildSentenceStage(Node& stage, const StageId& id);

}  // namespace lyrabee::Racing
