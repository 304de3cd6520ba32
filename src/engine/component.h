#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/action.h"
#include "engine/routine.h"
#include "engine/tween.h"

namespace lyrabee {

class Node;

/// A piece of behaviour on a node. Its methods work while it is hidden, and before it has woken.
///
/// A component that needs references from its scene declares them in a nested `struct Setup` and takes that
/// in its constructor, so that the scene can write `node.Attach<Kite>({.flyer = flyer})`.
class Component : public Object {
 public:
  Component() = default;

  /// Not yet in the constructor; from `OnAttach` on.
  Node& GetNode() const { return *node_; }

  /// Shows or hides the component's node.
  void SetActive(bool active);
  /// Whether the node and all its ancestors are active.
  bool IsShown() const;

  /// A disabled component gets no updates, draws nothing and takes no presses; its routines go on.
  virtual void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

  /// Runs the routine up to its first wait. Hiding the node ends it; on a hidden node it never starts.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::string name, Routine routine);
  /// Stops every routine of this component that was started under `name`.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  /// A delayed call on game time. Unlike a routine, it runs even if the node has been hidden meanwhile.
  template <class Function>
  Tween After(double seconds, Function function) {
    return tween::Call(seconds, {this, std::move(function)});
  }

  /// What drawing takes the component for, so that walking the tree needs no casts.
  enum class Role : std::uint8_t { kPlain, kGraphic, kClip };
  Role DrawingRole() const { return role_; }

 protected:
  explicit Component(Role role) : role_(role) {}

  /// When the component is put on its node, shown or not. The place to build its own children.
  virtual void OnAttach() {}
  /// Once, when the node is first shown. In one showing, every wake runs before any enable.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  /// Every `Time::kFixedSeconds` of game time, before the frame's updates.
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  /// After the frame's tweens, routines and destruction: for what must follow them before it is drawn.
  virtual void OnLateUpdate() {}
  /// When the component is disabled or hidden, and before it is destroyed.
  virtual void OnDisable() {}
  /// At the end of the frame, for a component that has woken. What goes with it can still be reached.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class UpdateList;

  void Wake();
  /// Runs `OnEnable` or `OnDisable` if the component's state calls for it.
  void Refresh();

  Node* node_ = nullptr;
  Role role_ = Role::kPlain;
  /// The place in the update list, between `OnEnable` and `OnDisable`.
  int update_slot_ = -1;
  bool enabled_ = true;
  bool woken_ = false;
  bool started_ = false;
  bool has_routines_ = false;
};

}  // namespace lyrabee
