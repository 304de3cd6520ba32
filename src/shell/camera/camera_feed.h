#pragma once

#include "engine/component.h"
#include "platform/image.h"

namespace lyrabee {

/// The front camera's pictures as a mirror would show them, cut to the shape that was asked for. It plays
/// from the moment it is shown, and holds the device only while it is shown and not stopped.
class CameraFeed : public Component {
 public:
  struct Setup {
    /// A wish, in pixels.
    Vec2 size;
  };
  explicit CameraFeed(Setup setup) : wanted_size_(setup.size) {}

  void Play();
  /// Keeps the device, so that `Play` goes on at once.
  void Pause();
  void Stop();
  bool IsPlaying() const { return state_ == State::kPlaying && held_ && !failed_; }

  /// With the size of the pictures, before the first of them.
  Action<Vec2> on_initialized;
  Action<const platform::Image&> on_picture;
  /// The device has been let go.
  Action<> on_disposed;
  /// There is no camera, or it was unplugged. `Play` and the next showing try again.
  Action<> on_error;

 protected:
  void OnUpdate() override;
  void OnDisable() override { Release(); }

 private:
  enum class State { kPlaying, kPaused, kStopped };

  void Deliver(const platform::Image& taken);
  void Release();

  Vec2 wanted_size_;
  State state_ = State::kPlaying;
  bool held_ = false;
  bool failed_ = false;
  /// The latest picture as the device gave it, and as it is handed on.
  platform::Image taken_;
  platform::Image picture_;
};

}  // namespace lyrabee
