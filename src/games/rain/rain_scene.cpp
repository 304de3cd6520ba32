/*
 * Hands the sound, word and sentence stage builders to `BuildStages`, in that order.
 */
#include "games/rain/rain_scene.h"

#include "games/stage_template/stage_layout.h"

namespace lyrabee::Rainy {

void BuildScene(Node& scene) {
  BuildStages(scene, ActCode::Game_Rainy, {BuildSoundStage, BuildWordStage, BuildSentenceStage});
}

}  // namespace lyrabee::Rainy
