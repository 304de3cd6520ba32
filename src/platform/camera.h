#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

namespace lyrabee::platform {

/// The camera that faces the child. Its pictures are not mirrored.
class Camera {
 public:
  enum class State { kClosed, kOpening, kRunning, kFailed };

  /// A wish: the device picks the nearest that it has.
  struct Mode {
    int width = 0;
    int height = 0;
    int frame_rate = 0;
  };

  virtual ~Camera() = default;

  /// Returns at once. Later the state becomes `kRunning`, with a first picture waiting, or `kFailed`.
  virtual void Open(const Mode& mode) = 0;
  virtual void Close() = 0;
  virtual State CurrentState() const = 0;
  /// The newest picture, once; empty until another arrives.
  virtual Image TakePicture() = 0;

  /// Called once a frame.
  virtual void Advance(double /*seconds*/) {}
};

/// Where FFmpeg finds a camera: its kind of device, and the addresses to try in turn.
struct CameraSource {
  std::string driver = "v4l2";
  std::vector<std::string> addresses = {"/dev/video0", "/dev/video1", "/dev/video2", "/dev/video3"};
};

std::unique_ptr<Camera> MakeDesktopCamera(CameraSource source = {});

/// Sees one still picture. Until it is shown one, there is no device.
class SimulatedCamera final : public Camera {
 public:
  /// An empty picture unplugs the camera.
  void Show(const Image& picture);

  void Open(const Mode& mode) override;
  void Close() override;
  State CurrentState() const override { return state_; }
  Image TakePicture() override;
  void Advance(double seconds) override;

 private:
  State state_ = State::kClosed;
  Mode mode_;
  Image view_;
  Image fitted_view_;
  Image newest_;
  double until_next_ = 0;
};

}  // namespace lyrabee::platform
