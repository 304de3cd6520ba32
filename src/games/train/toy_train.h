#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/node.h"

namespace lyrabee::Train {

/// An engine and its wagons. Their wheels turn by themselves whenever the train moves along the track.
class ToyTrain : public Component {
 public:
  struct Setup {
    /// Holds all that bobs.
    Ref<Node> body;
    Ref<Animator> engine;
    std::vector<Ref<Animator>> wagons;
  };

  explicit ToyTrain(Setup setup) : ui_(std::move(setup)) {}

  /// Plays a state of the engine, and of the wagons if they have it too.
  void Play(std::string_view state);
  /// The wagon gives under a new load.
  void Load(int wagon) { ui_.wagons.at(wagon)->Play("Load"); }

  /// The train bobs with the beat of its engine.
  bool engineCheck = false;
  /// Scenery that may move under a standing train.
  Ref<Node> ground;

 protected:
  void OnEnable() override { StartRoutine(TrainEngine()); }
  void OnLateUpdate() override;

 private:
  Routine TrainEngine();

  Setup ui_;
  float last_x_ = 0;
};

}  // namespace lyrabee::Train
