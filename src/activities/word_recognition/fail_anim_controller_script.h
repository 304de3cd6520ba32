#pragma once

#include "engine/node.h"

namespace lyrabee {
class Animator;
}

namespace lyrabee::ListenAndChoose {

/// A row of rain and thunder clouds, for a wrong answer. Its node is a `Grid`.
class failAnimControllerScript : public Component {
 public:
  struct Setup {
    /// Each builds a cloud with an animator that has the state "AnimClip" and the trigger "end".
    Template rainAnimObject;
    Template thunderAnimObject;
  };
  explicit failAnimControllerScript(Setup setup) : ui_(std::move(setup)) {}

  /// Makes three to five clouds, which last until the row is hidden.
  void init();
  void playAnim();
  void stopAnim();

 protected:
  void OnDisable() override;

 private:
  void StaggerClouds();

  Setup ui_;
  std::vector<Ref<Animator>> cloudList;
};

}  // namespace lyrabee::ListenAndChoose
