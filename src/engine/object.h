#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace lyrabee {

/// Anything that a `Ref` can point at and that can own an `Action`: nodes, components, and plain helpers.
class Object {
 public:
  /// A doomed object has been destroyed but is kept until the end of the frame, when its last hooks run.
  enum class Life { kAlive, kDoomed, kGone };

  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return *life_ == Life::kAlive; }

 private:
  template <class T>
  friend class Ref;
  friend class Node;

  std::shared_ptr<Life> life_;
};

[[noreturn]] void FailOnNullRef();

/// A weak pointer that reads null once its target is gone. Following a null one ends the program with a
/// message, never with damaged memory.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? static_cast<const Object*>(target)->life_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_ && *life_ != Object::Life::kGone ? target_ : nullptr; }
  T* operator->() const {
    if (!Get()) FailOnNullRef();
    return target_;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

  /// False from the moment the target is destroyed, while `Get` still finds it for the rest of that frame.
  bool IsAlive() const { return life_ && *life_ == Object::Life::kAlive; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const Object::Life> life_;
};

}  // namespace lyrabee
