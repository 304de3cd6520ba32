#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/app.h"
#include "engine/node.h"

namespace lyrabee {

/// What every service does, whatever its type. See `Singleton`.
class Service : public Component {
 protected:
  /// Runs when the service wakes. An override calls the base and does its own work around that call.
  virtual void RegisterInstance() = 0;
  /// Runs when the service is destroyed.
  virtual void ReleaseInstance() = 0;

  /// Lifts the service's node out of the scene that it was placed in.
  void OutliveScenes();
  /// A node below the root, named like "Container.SoundManager".
  static Node& AddNodeFor(const std::type_info& type);

 private:
  void OnWake() final { RegisterInstance(); }
  void OnDestroy() final { ReleaseInstance(); }
};

/// The base of an application-wide service: `class SoundManager : public Singleton<SoundManager>`.
///
/// The first one to wake is the app's instance and outlives scenes. A later one is an ordinary component of
/// its scene.
template <class T>
class Singleton : public Service {
 public:
  /// Makes the service when there is none. One that cannot be made without arguments must have been placed.
  static T& Instance() {
    if constexpr (std::is_default_constructible_v<T>) {
      if (!Registered().IsAlive()) AddNodeFor(typeid(T)).template Attach<T>();
    }
    return static_cast<T&>(*Registered());
  }

 protected:
  void RegisterInstance() override {
    if (Registered().IsAlive()) return;
    Registered() = this;
    OutliveScenes();
  }

  void ReleaseInstance() override {
    if (Registered().Get() == this) Registered() = nullptr;
  }

 private:
  struct Registration {
    Ref<Service> instance;
  };

  static Ref<Service>& Registered() { return App::Local<Registration>().instance; }
};

}  // namespace lyrabee
