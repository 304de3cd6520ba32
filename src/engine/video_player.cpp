#include "engine/video_player.h"

#include "base/log.h"
#include "engine/app.h"
#include "engine/background.h"
#include "engine/canvas.h"
#include "engine/time.h"
#include "platform/machine.h"

namespace lyrabee {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

bool VideoPlayer::Open(const std::string& location, bool start) {
  Stop();
  position_ = picture_position_ = 0;
  video_ =
      platform::VideoFile::Open(location.substr(location.starts_with(kFileScheme) ? kFileScheme.size() : 0));
  picture_ = video_ ? video_->PictureAt(0) : platform::Image();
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

void VideoPlayer::Draw(Canvas& canvas) const {
  // Where no one watches in real time, only the few pictures that are drawn need decoding.
  const platform::Image picture =
      App::Machine().real_time || !video_ ? picture_ : video_->PictureAt(position_);
  if (!picture) return;
  const Rect frame = Canvas::FromNode(GetNode().LocalRect());
  const Vec2 size{picture.Width(), picture.Height()};
  const float scale = std::min(frame.width / size.x, frame.height / size.y);
  canvas.Draw(platform::DrawPicture{
      .artwork = picture, .destination = Rect::Around(frame.Centre(), size * scale), .tint = Tint()});
}

void VideoPlayer::OnUpdate() {
  if (playing_) {
    position_ = voice_ && !voice_->HasEnded() ? voice_->Position() : position_ + Time::kFrameSeconds;
    if (position_ >= video_->Duration()) {
      position_ = video_->Duration();
      Pause();
      ended_ = true;
    }
  }
  if (video_ && App::Machine().real_time && !decoding_ && position_ != picture_position_)
    DecodeInBackground();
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
  // The picture shows in the next frame.
  const double due = position_ + (playing_ ? Time::kFrameSeconds : 0);
  const auto decoded = std::make_shared<platform::Image>();
  RunInBackground([decoded, video = video_, due] { *decoded = video->PictureAt(due); },
                  {this, [this, decoded, video = video_] {
                     decoding_ = false;
                     if (video == video_) picture_ = *decoded;
                   }});
}

}  // namespace lyrabee
