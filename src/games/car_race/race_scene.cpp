/*
 * Builds the car race by handing its three stage builders, in order, to BuildStages.
 */
#include "games/car_race/race_scene.h"

#include "games/stage_template/stage_layout.h"

namespace lyrabee::Racing {

void BuildScene(Node& scene) {
  BuildStages(scene, ActCode::Game_Racing, {BuildSoundStage, BuildWordStage, BuildSentenceStage});
}

}  // namespace lyrabee::Racing
