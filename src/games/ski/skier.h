#pragma once

#include "engine/node.h"

namespace lyrabee {
class Animator;
}

namespace lyrabee::gameSki {

/// The skier's two forms and their poses. A pose is a node that plays from its beginning when it is shown.
class playerControlScript : public Component {
 public:
  /// A stage supplies the poses that it uses.
  struct Setup {
    Ref<Node> standing;
    Ref<Node> idle;
    Ref<Node> correct;
    Ref<Node> incorrect;
    Ref<Node> complete;

    Ref<Node> moving;
    /// Has the right and the wrong jump of every lane.
    Ref<Animator> skiJump;
    Ref<Node> move;
    Ref<Node> cheer;
    Ref<Node> fail;
  };
  explicit playerControlScript(Setup setup) : ui_(std::move(setup)) {}

  void standPlayer() { ShowForm(/*moving=*/false); }
  void movePlayer() { ShowForm(/*moving=*/true); }

  /// Sets off down a lane, counted from 1, and returns the length of the jump.
  float skiJumpPlayer(int lineNum, bool right);

  /// Each shows its pose for `time` seconds.
  Routine co_correctPlayer(double time) { return CoPose(ui_.cheer, ui_.move, time); }
  Routine co_incorrectPlayer(double time) { return CoPose(ui_.fail, ui_.move, time); }
  Routine co_sentenceCorrectPlayer(double time) { return CoPose(ui_.correct, ui_.idle, time); }
  Routine co_sentenceIncorrectPlayer(double time) { return CoPose(ui_.incorrect, ui_.idle, time); }
  /// Shoots off the screen, and is gone until `ShowIdle`.
  Routine co_sentenceCompletePlayer(double time);
  void ShowIdle() { ui_.idle->SetActive(true); }

 private:
  void ShowForm(bool moving);
  static Routine CoPose(Ref<Node> pose, Ref<Node> partner, double time);

  Setup ui_;
};

}  // namespace lyrabee::gameSki
