/*
 * Hands the shared stage layout the three stage builders, in playing order.
 */
#include "games/ice_island/ice_island_scene.h"

#include "games/stage_template/stage_layout.h"

namespace lyrabee::IceLand {

void BuildScene(Node& scene) {
  BuildStages(scene, ActCode::Game_Ice_Island, {BuildSoundStage, BuildWordStage, BuildSentenceStage});
}

}  // namespace lyrabee::IceLand
