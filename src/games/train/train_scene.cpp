/*
 * Hands the stage builders to BuildStages() in playing order: sound, word, sentence.
 */
#include "games/train/train_scene.h"

#include "games/stage_template/stage_layout.h"

namespace lyrabee::Train {

void BuildScene(Node& scene) {
  BuildStages(scene, ActCode::Game_Train, {BuildSoundStage, BuildWordStage, BuildSentenceStage});
}

}  // namespace lyrabee::Train
