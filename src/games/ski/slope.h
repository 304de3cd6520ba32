#pragma once

#include "engine/node.h"

namespace lyrabee {
class Animator;
}

namespace lyrabee::gameSki {

/// The scenery of the downhill run. It is what moves; the skier only steers.
class bgObjectControlScript : public Component {
 public:
  /// The arches stand where they are beside the skier.
  struct Setup {
    Ref<Node> objLeftMont;
    Ref<Node> objRightMont;
    Ref<Animator> treeAnim;
    Ref<Node> objStartPoint;
    Ref<Node> objEndPoint;
  };
  explicit bgObjectControlScript(Setup setup)
      : ui_(std::move(setup)),
        mountain_x_(ui_.objRightMont->X()),
        arch_place_(ui_.objStartPoint->Position()) {}

  void fn_init();
  /// Enables `tracking` when the start arch has gone by.
  void fn_moveBG(Component& tracking);
  void fn_stopBG();
  void fn_resumeBG(float speed);
  /// Brings in the finish arch.
  Routine completeStage();

 private:
  void PauseMountains(bool paused) const;
  void OnStartPassed(Ref<Component> tracking);

  Setup ui_;
  float mountain_x_;
  Vec2 arch_place_;
  Tween moveLeftMont;
  Tween moveRightMont;
};

}  // namespace lyrabee::gameSki
