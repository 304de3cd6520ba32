#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "platform/audio_clip.h"

namespace lyrabee::gameDino {

/// The dinosaur. Each motion is a routine that ends when the motion does; its poses are animator states.
class dinoControlScript : public Component {
 public:
  enum effectType { WALK, EAT, SHOT, FLY, SHOUT, CATCH, kEffectCount };

  struct Setup {
    /// Where its walk-in ends, and how far to the left of that it begins.
    Vec2 dinoStartPos;
    float approach = 0;
    bool flies = false;
    Ref<Animator> poses;
    std::array<AudioClip, kEffectCount> dinoEffect;
    Ref<Node> dropTarget;
    /// Of a walker: its mouth, and where the boy lands on its head.
    Ref<Node> mouth;
    Ref<Node> obj_headPosition;
    /// Of a flyer: the word leaf once it has been let go.
    Ref<Node> img_leaf;
  };
  explicit dinoControlScript(Setup setup) : ui_(std::move(setup)) {}

  // In world space.
  Vec2 DropTarget() const { return ui_.dropTarget->WorldPosition(); }
  Vec2 MouthPosition() const { return ui_.mouth->WorldPosition(); }
  Vec2 HeadPosition() const { return ui_.obj_headPosition->WorldPosition(); }

  /// Puts it off screen, ready to come in.
  void fn_init();
  void talkDino(bool flag);
  void PlayEffect(effectType effect) const;

  Routine moveDino();
  Routine eatDino();
  /// Spits a wrong bubble out.
  Routine shotDino(double t);
  /// Roars.
  Routine attackDino(double t);
  /// Drops the leaf, fumes, and takes `t` seconds to swoop on `prey`.
  Routine dropLeafDino(double t, Vec2 prey);
  /// Flies off after a swoop, and is then ready to come in again.
  Routine dropLeafDino(double t);
  /// Flies off with a right picture.
  Routine overSkyDino();
  /// Walks up to the wall of logs, and dances.
  Routine moveWallDino();

 private:
  /// Holds a pose to a sound, which is cut off when `seconds` are over.
  Routine CoAct(const char* pose, effectType effect, double seconds);

  Setup ui_;
};

}  // namespace lyrabee::gameDino
