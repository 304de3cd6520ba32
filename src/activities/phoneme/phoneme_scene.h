#pragma once

#include "engine/node.h"

namespace lyrabee::PhonemeIntro {

/// The phoneme introduction, in the look of the lesson's course step.
void BuildScene(Node& scene);
/// The same with another `Motion_Speed` than 1.
void BuildSceneAtSpeed(Node& scene, float motion_speed);

}  // namespace lyrabee::PhonemeIntro
