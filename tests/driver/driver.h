#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/settings.h"
#include "base/json.h"
#include "driver/visible_nodes.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/input_event.h"

namespace lyrabee::platform {
class SimulatedMachine;
}

namespace lyrabee::driver {

/// What a step throws when it cannot be done: a target that is not there, a wait that ran out.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  /// The folder of the app's and the server's data.
  std::string data;
  Settings settings;
  std::uint64_t seed = 1;
  /// Of screenshots.
  int width = 1920;
  int height = 1080;
  /// The present when not given.
  std::optional<platform::LocalTime> now;
  /// Given the address of the driver's own server, returns the one that the app is to use: a proxy's.
  std::function<std::string(const std::string& server)> route;
};

struct Sound {
  double time = 0;
  std::string name;
};

struct Request {
  double time = 0;
  std::string method;
  std::string path;
  /// Null unless it is JSON.
  Json body;
};

/// The real app, services and server, on a simulated machine. Time passes only within these calls, and
/// nothing is drawn unless a picture is asked for. Times are in seconds, whatever the game's time scale.
class Driver {
 public:
  static constexpr double kPatience = 60;
  static constexpr double kDragSeconds = 0.4;

  /// Starts the app, but runs no frame yet.
  explicit Driver(Options options);
  ~Driver();

  /// Ends app and server in the ordinary way, and starts both again on the same data, `away` seconds later.
  void Restart(double away = 0);
  bool HasQuit() const;

  // ---- Time ----

  /// Since the driver was made.
  double Time() const;
  void Step();
  void Wait(double seconds);
  /// Runs frames until `done` holds; `what` is for the message when it never does.
  void Until(const std::function<bool()>& done, const std::string& what, double patience = kPatience);
  VisibleNode Until(const Target& target, double patience = kPatience);
  void UntilGone(const Target& target, double patience = kPatience);
  /// Until a press can reach it and it has stopped sliding in.
  VisibleNode UntilReady(const Target& target, double patience = kPatience);
  void UntilScene(const std::string& name, double patience = kPatience);

  /// Called after each frame, for as long as the returned handle is kept.
  [[nodiscard]] std::shared_ptr<void> EachFrame(std::function<void()> watcher);
  /// What the latest frame took, in milliseconds of real time, without waiting for background work.
  double LastStepMilliseconds() const { return last_step_milliseconds_; }

  // ---- Pointer and keys. They go through the real hit test, so what is covered is not pressed. ----

  /// Returns the path of the node that took the press, as `Press` does; empty for none.
  std::string Tap(const Target& target);
  void TapWhenReady(const Target& target, double patience = kPatience);
  std::string Press(const Target& target);
  /// In a straight line, over `seconds`.
  void Move(const Target& target, double seconds = 0);
  void Release();
  void Drag(const Target& from, const Target& to, double seconds = kDragSeconds);
  void Wheel(float notches);
  void Type(const std::string& text);
  /// Shows `text` as what the input method is still composing; `Type` commits.
  void Compose(const std::string& text);
  void Key(platform::Key key);

  // ---- Looking and listening ----

  std::string Scene() const;
  std::vector<VisibleNode> Tree() const { return Target::Anything().FindAll(); }
  bool Shows(const Target& target) const { return target.Find().has_value(); }
  /// Fails when it does not show.
  VisibleNode Find(const Target& target) const;
  platform::Image Screenshot() const;
  void Shot(const std::string& png_file) const;

  /// Every clip that was started, oldest first.
  const std::vector<Sound>& Sounds() const { return sounds_; }
  /// Those since the last call.
  std::vector<Sound> TakeSounds();
  const std::vector<Request>& Requests() const { return requests_; }
  std::vector<Request> TakeRequests();
  /// The bodies of all requests to a path, oldest first.
  std::vector<Json> BodiesSentTo(const std::string& path) const;

  /// The simulated devices, to feed and to ask. A restart brings new ones.
  platform::SimulatedMachine& Machine();

 private:
  struct Run;

  void Start(platform::TimePoint now);
  void Send(const platform::InputEvent& event);

  Options options_;
  std::int64_t frames_ = 0;
  double last_step_milliseconds_ = 0;
  Vec2 pointer_;
  std::vector<std::weak_ptr<std::function<void()>>> watchers_;
  std::vector<Sound> sounds_;
  std::size_t sounds_taken_ = 0;
  std::vector<Request> requests_;
  std::size_t requests_taken_ = 0;
  /// Last, since the app may send a request while it ends.
  std::unique_ptr<Run> run_;
};

}  // namespace lyrabee::driver
