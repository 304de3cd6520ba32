#pragma once

#include <memory>
#include <string>

#include "engine/graphic.h"
#include "platform/speaker.h"
#include "platform/video_file.h"

namespace lyrabee {

/// Plays an MP4 file in the node's rectangle, keeping its shape. The pictures follow the sound, so the two
/// stay in step however slow the machine. It plays on whatever the time scale, and pauses when hidden.
class VideoPlayer : public Graphic {
 public:
  /// Takes a path or a "file://" address. False, with nothing open, when that is missing or broken.
  bool Open(const std::string& location, bool start);
  bool HasMedia() const { return video_ != nullptr; }

  /// A video that has ended starts again from its beginning.
  void Play();
  void Pause();
  /// Keeps the position, as `Pause` does, but forgets that the video has ended.
  void Stop();
  void Rewind() { Seek(0); }
  void Seek(float milliseconds);
  void SetMuted(bool muted);

  bool IsPlaying() const { return playing_; }
  /// Whether it has stopped by playing to its end, and nothing has been done to it since.
  bool HasEnded() const { return ended_; }
  float CurrentTimeMs() const;
  /// 0 while nothing is open.
  float DurationMs() const;

  void Draw(Canvas& canvas) const override;

 protected:
  void OnUpdate() override;
  void OnDisable() override { Pause(); }

 private:
  struct Placement {
    /// On the canvas.
    Rect destination;
    /// The picture's size on the screen.
    platform::PictureSize pixels;
  };
  /// Where the picture lies, as large as the node allows with its shape kept.
  Placement Place() const;
  /// Starts the sound at the position, or ends it, as the state asks.
  void RestartSound();
  void DecodeInBackground();

  std::shared_ptr<platform::VideoFile> video_;
  std::unique_ptr<platform::Voice> voice_;
  platform::Image picture_;
  double position_ = 0;
  double picture_position_ = 0;         ///< For which `picture_` was asked.
  platform::PictureSize picture_size_;  ///< The same.
  bool decoding_ = false;
  bool playing_ = false;
  bool ended_ = false;
  bool muted_ = false;
};

}  // namespace lyrabee
