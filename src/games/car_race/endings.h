#pragma once

#include "games/car_race/word_stage.h"

// The pictures with which the stages end. While one shows, the stage's own `cast` is out of sight.
namespace lyrabee::Racing {

/// The broken-down car of the sound stage and the sentence stage, one for each that can be driven.
struct Breakdown {
  LossEnding ending;
  std::vector<Ref<Node>> endingCars;
};
Breakdown AddBreakdown(Node& stage, Node& cast);

/// The word stage's two: the thief runs off, or is caught.
LossEnding AddGetaway(Node& stage, Node& cast);
void AddArrest(Node& stage, WordStageScene& scene);

}  // namespace lyrabee::Racing
