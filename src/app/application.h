#pragma once

#include <cstdint>

#include "app/settings.h"
#include "engine/app.h"
#include "platform/input_event.h"

namespace lyrabee {

/// Lyrabee itself: the engine with every scene and service, about to show its first scene. The window or the
/// driver feeds it input and runs its frames.
class Application {
 public:
  /// The settings must name a server by now.
  Application(platform::Machine& machine, const Settings& settings, std::uint64_t seed);

  /// Queues an event for the next frame.
  void Send(const platform::InputEvent& event) const;
  void Step() { engine_.Step(); }
  bool IsQuitRequested() const { return engine_.IsQuitRequested(); }

 private:
  App engine_;
  bool dev_;
};

}  // namespace lyrabee
