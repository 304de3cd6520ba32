#include "shell/camera/camera_feed.h"

#include "engine/app.h"
#include "engine/attention.h"
#include "platform/machine.h"

namespace lyrabee {
namespace {

using platform::Camera;
using platform::Image;

constexpr int kFrameRate = 30;

Camera& Device() { return *App::Machine().camera; }

Vec2 SizeOf(const Image& picture) { return {picture.Width(), picture.Height()}; }

/// The middle of the picture. Many cameras are 4:3, and stretching theirs would squash the child.
Image CutToShape(const Image& picture, Vec2 shape) {
  const Vec2 whole = SizeOf(picture);
  const Vec2 kept = shape * std::min(whole.x / shape.x, whole.y / shape.y);
  const int width = static_cast<int>(std::lround(kept.x));
  const int height = static_cast<int>(std::lround(kept.y));
  if (whole == Vec2{width, height}) return picture;
  return picture.Cropped((picture.Width() - width) / 2, (picture.Height() - height) / 2, width, height);
}

}  // namespace

void CameraFeed::Play() {
  if (failed_) Release();
  state_ = State::kPlaying;
}

void CameraFeed::Pause() {
  if (state_ == State::kPlaying) state_ = State::kPaused;
}

void CameraFeed::Stop() {
  state_ = State::kStopped;
  Release();
}

void CameraFeed::OnUpdate() {
  if (state_ != State::kPlaying || failed_) return;
  // Asked in every frame: a feed that is on its way out may close the device after this one has come.
  if (Device().CurrentState() == Camera::State::kClosed) {
    Device().Open({static_cast<int>(wanted_size_.x), static_cast<int>(wanted_size_.y), kFrameRate});
  }
  held_ = true;

  if (Device().CurrentState() == Camera::State::kFailed) {
    failed_ = true;
    on_error();
  } else if (const Image taken = Device().TakePicture()) {
    Deliver(taken);
  }
}

void CameraFeed::Deliver(const Image& taken) {
  Attention::Note();  // The child watches its own picture without a touch.
  if (taken != taken_) {
    const Vec2 size_before = SizeOf(picture_);
    taken_ = taken;
    picture_ = CutToShape(taken, wanted_size_).Mirrored().Named("camera");
    if (SizeOf(picture_) != size_before) on_initialized(SizeOf(picture_));
  }
  on_picture(picture_);
}

void CameraFeed::Release() {
  if (!std::exchange(held_, false)) return;
  Device().Close();
  failed_ = false;
  taken_ = picture_ = {};
  on_disposed();
}

}  // namespace lyrabee
