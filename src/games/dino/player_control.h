#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "platform/audio_clip.h"

namespace lyrabee::gameDino {

class dinoControlScript;
class StageScript;

/// The boy. Each motion is a routine that ends when the motion does; his poses are animator states.
class playerControlScript : public Component {
 public:
  enum effectType { WALK, FAIL, HIT, kEffectCount };

  struct Setup {
    /// His home.
    Vec2 playerLocalPos;
    Ref<Animator> poses;
    /// Turns round and spins, apart from the boy's own node.
    Ref<Node> figure;
    Ref<Component> spin;
    std::array<AudioClip, kEffectCount> playerEffect;
    /// Where there is one, it joins his cheer at a won stage. Elsewhere he runs off.
    Ref<Node> img_dino_complete;
  };
  explicit playerControlScript(Setup setup) : ui_(std::move(setup)) {}

  /// Stands him at home.
  void fn_init();

  Routine surprisePlayer();
  Routine correctPlayer();
  Routine completePlayer();
  /// He spins through the air to a point of the world.
  Routine failPlayer(Vec2 head, double t);
  /// He is knocked over, gets up and walks home.
  Routine fn_hitPlayer(Ref<const StageScript> stage);
  /// He is knocked over and carried off. That hides him, so it cannot run as a routine of his own.
  Routine fn_kidnappedPlayer(Ref<const StageScript> stage);

 private:
  /// The stage's choices fade as he lands.
  Routine CoKnockOver(Ref<const StageScript> stage);
  void Leap(Vec2 from, Vec2 bend, Vec2 to, float degrees);

  Setup ui_;
};

}  // namespace lyrabee::gameDino
