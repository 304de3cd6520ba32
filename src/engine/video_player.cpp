#include "engine/video_player.h"

#include <cmath>

#include "base/log.h"
#include "engine/app.h"
#include "engine/attention.h"
#include "engine/background.h"
#include "engine/canvas.h"
#include "engine/time.h"
#include "platform/machine.h"

namespace lyrabee {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr double kMillisecondsPerSecond = 1000;
/// In pixels a side: more than any screen has.
constexpr float kLargestPicture = 8192;

}  // namespace

bool VideoPlayer::Open(const std::string& location, bool start) {
  Stop();
  position_ = picture_position_ = 0;
  video_ =
      platform::VideoFile::Open(location.substr(location.starts_with(kFileScheme) ? kFileScheme.size() : 0));
  picture_size_ = video_ ? Place().pixels : platform::PictureSize();
  picture_ = video_ ? video_->PictureAt(0, picture_size_) : platform::Image();
  if (!video_) log::Error("Cannot play the video {}", location);
  if (start) Play();
  return HasMedia();
}

void VideoPlayer::Play() {
  if (!video_ || playing_) return;
  if (ended_) Rewind();
  playing_ = true;
  RestartSound();
}

void VideoPlayer::Pause() {
  playing_ = false;
  RestartSound();
}

void VideoPlayer::Stop() {
  Pause();
  ended_ = false;
}

void VideoPlayer::Seek(float milliseconds) {
  if (!video_) return;
  position_ = std::clamp(milliseconds / kMillisecondsPerSecond, 0.0, video_->Duration());
  ended_ = false;
  RestartSound();
}

void VideoPlayer::SetMuted(bool muted) {
  muted_ = muted;
  if (voice_) voice_->SetVolume(muted ? 0 : 1);
}

float VideoPlayer::CurrentTimeMs() const { return static_cast<float>(position_ * kMillisecondsPerSecond); }

float VideoPlayer::DurationMs() const {
  return video_ ? static_cast<float>(video_->Duration() * kMillisecondsPerSecond) : 0;
}

VideoPlayer::Placement VideoPlayer::Place() const {
  const Rect frame = Canvas::FromNode(GetNode().LocalRect());
  const platform::PictureSize own = video_->Size();
  if (own.width <= 0 || own.height <= 0) return {frame, {}};
  const Vec2 size{static_cast<float>(own.width), static_cast<float>(own.height)};
  const Vec2 fitted = size * std::min(frame.width / size.x, frame.height / size.y);
  // How many of the screen's pixels a unit of the node spans, along each of its axes.
  const Affine world = GetNode().WorldTransform();
  const Vec2 density =
      Vec2{std::hypot(world.a, world.b), std::hypot(world.c, world.d)} * App::Machine().device.pixel_scale;
  const Vec2 covered{std::round(fitted.x * density.x), std::round(fitted.y * density.y)};
  // Too small to see, or larger than any screen: stretched as it is.
  const auto fits = [](float pixels) { return pixels >= 1 && pixels <= kLargestPicture; };
  if (!fits(covered.x) || !fits(covered.y)) return {Rect::Around(frame.Centre(), fitted), {}};
  // Over just those whole pixels, so that the picture is copied to the screen as it is, not resampled.
  return {Rect::Around(frame.Centre(), {covered.x / density.x, covered.y / density.y}),
          {static_cast<int>(covered.x), static_cast<int>(covered.y)}};
}

void VideoPlayer::Draw(Canvas& canvas) const {
  if (!video_) return;
  const Placement placement = Place();
  // Where no one watches in real time, only the few pictures that are drawn need decoding. Those that come
  // next are decoded ahead meanwhile, and what is not ready yet is waited for here, so that each frame shows
  // the same picture however fast the machine is.
  const platform::Image picture =
      App::Machine().real_time ? picture_ : video_->PictureAt(position_, placement.pixels);
  if (!picture) return;
  canvas.Draw(
      platform::DrawPicture{.artwork = picture, .destination = placement.destination, .tint = Tint()});
}

void VideoPlayer::OnUpdate() {
  if (playing_) {
    Attention::Note();  // A film is watched without a touch.
    position_ = voice_ && !voice_->HasEnded() ? voice_->Position() : position_ + Time::kFrameSeconds;
    if (position_ >= video_->Duration()) {
      position_ = video_->Duration();
      Pause();
      ended_ = true;
    }
  }
  if (video_ && App::Machine().real_time && !decoding_ &&
      (position_ != picture_position_ || Place().pixels != picture_size_)) {
    DecodeInBackground();
  }
}

void VideoPlayer::RestartSound() {
  voice_ = nullptr;
  if (!playing_ || !video_->Sound()) return;
  voice_ =
      App::Machine().speaker->Play(video_->Sound(), {.volume = muted_ ? 0.0F : 1.0F, .start = position_});
}

void VideoPlayer::DecodeInBackground() {
  decoding_ = true;
  picture_position_ = position_;
  picture_size_ = Place().pixels;
  // The picture shows in the next frame.
  const double due = position_ + (playing_ ? Time::kFrameSeconds : 0);
  const auto decoded = std::make_shared<platform::Image>();
  RunInBackground(
      [decoded, video = video_, due, size = picture_size_] { *decoded = video->PictureAt(due, size); },
      {this, [this, decoded, video = video_] {
         decoding_ = false;
         if (video == video_) picture_ = *decoded;
       }});
}

}  // namespace lyrabee
