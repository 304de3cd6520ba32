#pragma once

#include "engine/node.h"

namespace lyrabee::Racing {

class Torch;

/// The word stage's idle hint: a hand draws the light to a bubble on the left, and taps that.
class RacingWordAffordance : public Component {
 public:
  struct Setup {
    Ref<Node> hand;
    /// The ring of the tap.
    Ref<Node> point;
    Ref<Torch> light;
    /// The bubble.
    Ref<Node> img;
  };
  explicit RacingWordAffordance(Setup setup) : ui_(std::move(setup)) {}

 protected:
  void OnEnable() override { StartRoutine(Affordance()); }

 private:
  Routine Affordance();
  void Reset();

  Setup ui_;
};

}  // namespace lyrabee::Racing
