/*
 * Wraps a pointer to a component or node so that layout calls can be chained onto the call that
 * built it. Each layout word acts at once and returns a copy with the same target. The target is
 * neither owned nor watched, so a wrapper must not be used once its node is freed.
 */
#pragma once

#include "engine/node.h"

namespace lyrabee {

/// What building a node gives back: its component (through `->`), with short words for laying it out. It
/// converts to a reference or a `Ref` to either the component or the node. Use it while building; keep
/// `Ref`s.
///
///     auto sun = sky.Add<Picture>("Sun", "games/train/sun").At(700, 300).Scaled(0.8);
template <class T>
class Placed {
 public:
  Placed(T& target) : target_(&target) {}

  T* operator->() const { return target_; }
  T& operator*() const { return *target_; }
  Node& GetNode() const {
    if constexpr (std::is_same_v<T, Node>) {
      return *target_;
    } else {
      return target_->GetNode();
    }
  }

  // Serves every target. The overload for `T` drops out when `T` is `Node`, as the two would be
  // the same function.
  operator Node&() const { return GetNode(); }
  operator T&() const
    requires(!std::is_same_v<T, Node>)
  {
    return *target_;
  }
  template <class U>
    requires(std::is_same_v<U, Node> || std::is_convertible_v<T*, U*>)
  operator Ref<U>() const {
    if constexpr (std::is_same_v<U, Node>) {
      return Ref<U>(&GetNode());
    } else {
      return Ref<U>(target_);
    }
  }

  Placed At(Vec2 position) const { return GetNode().SetPosition(position), *this; }
  Placed At(float x, float y) const { return At({x, y}); }
  Placed Sized(Vec2 size) const { return GetNode().SetSize(size), *this; }
  Placed Sized(float width, float height) const { return Sized({width, height}); }
  Placed Scaled(float x, float y) const { return GetNode().SetScale({x, y}), *this; }
  Placed Scaled(float scale) const { return Scaled(scale, scale); }
  Placed Mirrored() const { return GetNode().SetTurn({0, 180}), *this; }
  Placed Rotated(float degrees) const { return GetNode().SetRotation(degrees), *this; }
  // The node's position stays and the rectangle shifts around it: at 100 by 50, a pivot of {0, 1}
  // makes it run from 0 to 100 in x and from -50 to 0 in y.
  Placed Pivoted(float x, float y) const { return GetNode().SetPivot({x, y}), *this; }
  Placed Faded(float alpha) const { return GetNode().SetAlpha(alpha), *this; }
  Placed Tinted(Color tint) const { return target_->SetTint(tint), *this; }
  Placed AtDepth(int depth) const { return GetNode().SetDepth(depth), *this; }
  Placed Tagged(std::string tag) const { return GetNode().SetTag(std::move(tag)), *this; }
  Placed Hidden() const { return GetNode().SetActive(false), *this; }

  /// Attaches a further component that needs no reference, such as a `Sway`.
  template <class U>
  Placed With(typename U::Setup setup = {}) const {
    // Hands back this wrapper, so a chain goes on with the first component, whereas `Attach`
    // returns the new one.
    return Attach<U>(std::move(setup)), *this;
  }

  // The node's own building operations.
  Placed<Node> Add(std::string name) const { return GetNode().Add(std::move(name)); }
  template <class U, class... Args>
  Placed<U> Add(std::string name, Args&&... args) const {
    return GetNode().template Add<U>(std::move(name), std::forward<Args>(args)...);
  }
  template <class U>
  Placed<U> Add(std::string name, typename U::Setup setup) const {
    return GetNode().template Add<U>(std::move(name), std::move(setup));
  }
  template <class U, class... Args>
  U& Attach(Args&&... args) const {
    return GetNode().template Attach<U>(std::forward<Args>(args)...);
  }
  template <class U>
  U& Attach(typename U::Setup setup) const {
    return GetNode().template Attach<U>(std::move(setup));
  }

 private:
  T* target_;
};

// The child is active before the component is attached, so under a shown parent the component
// wakes inside this call, before any chained `At` or `Sized`.
template <class T, class... Args>
Placed<T> Node::Add(std::string name, Args&&... args) {
  return AddChild(std::move(name), true).Attach<T>(std::forward<Args>(args)...);
}

// Lets the setup be passed as a braced list, from which the variadic overload could not deduce a
// type.
template <class T>
Placed<T> Node::Add(std::string name, typename T::Setup setup) {
  return AddChild(std::move(name), true).Attach<T>(std::move(setup));
}

}  // namespace lyrabee
