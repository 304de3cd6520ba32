#pragma once

#include "engine/node.h"

namespace lyrabee {

/// Slides its node. Velocities and forces are in world units (`kWorldUnit` pixels).
class SlidingBody : public Component {
 public:
  struct Setup {
    float mass = 1;
    /// The share of its speed that the body loses in a second, roughly.
    float drag = 0;
  };
  explicit SlidingBody(Setup setup) : setup_(setup) {}

  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  /// Pushes for the next fixed step.
  void AddForce(Vec2 force) { force_ += force; }

 protected:
  void OnFixedUpdate() override;

 private:
  Setup setup_;
  Vec2 velocity_;
  Vec2 force_;
};

/// An upright box that reports, on each fixed step, the other boxes that it touches. One that is hidden or
/// destroyed while touching is forgotten without a leave.
class BoxTrigger : public Component {
 public:
  struct Setup {
    /// In the node's space; the node's own rectangle when empty.
    Rect box;
    Action<Node&> on_enter;
    Action<Node&> on_stay;
    Action<Node&> on_leave;
  };
  BoxTrigger() = default;
  explicit BoxTrigger(Setup setup) : setup(std::move(setup)) {}

  Rect WorldBox() const;

  Setup setup;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;

  void Report(const std::vector<BoxTrigger*>& all);
  bool IsInPlay() const { return IsAlive() && IsEnabled() && IsShown(); }

  std::vector<Ref<BoxTrigger>> touching_;
};

/// The triggers that are in play.
class Physics {
 public:
  void Step();

 private:
  friend class BoxTrigger;

  std::vector<BoxTrigger*> triggers_;
};

}  // namespace lyrabee
