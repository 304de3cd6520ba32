#pragma once

#include "engine/animation/animator.h"

namespace lyrabee::gameDino {

/// A finger that taps, with a ring that spreads from its tip.
class tapFingerEventScript : public Component {
 public:
  /// Each pass of `tap`'s state "Tap" is one tap.
  explicit tapFingerEventScript(Ref<Animator> tap) : tap_(std::move(tap)) {}

  /// Taps every `duration` seconds until it is hidden.
  void tapStart(double duration) { StartRoutine(co_tapEvent(duration)); }

 private:
  Routine co_tapEvent(double duration);

  Ref<Animator> tap_;
};

/// Acts out a page of the guide or the idle hint while it is shown: the finger carries one piece to its
/// place, over and over.
class guideScript : public Component {
 public:
  struct Setup {
    /// Starts from where it stands.
    Ref<Node> objMove;
    Vec2 to;
    Ref<tapFingerEventScript> fingerEventScript;
    /// The piece is taken up, or let go.
    Action<bool> hold;
  };
  explicit guideScript(Setup setup) : ui_(std::move(setup)), from(ui_.objMove->Position()) {}

 protected:
  void OnEnable() override;

 private:
  Routine co_objectMove();

  Setup ui_;
  Vec2 from;
};

}  // namespace lyrabee::gameDino
