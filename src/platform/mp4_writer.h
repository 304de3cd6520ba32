#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/audio_clip.h"
#include "platform/image.h"

namespace lyrabee::platform {

struct Mp4Settings {
  int width = 0;  ///< Even, as is the height.
  int height = 0;
  int frame_rate = 0;
  int video_bit_rate = 0;
  int key_frame_seconds = 0;
  int audio_frequency = 0;
  int audio_channels = 0;
  /// The rate of the mono samples that are fed in.
  int input_frequency = 0;
};

/// Encodes pictures as H.264 and sound as AAC into an MP4 file, on the caller's thread.
/// After a failure it ignores what it is given, and `Finish` says so.
class Mp4Writer {
 public:
  Mp4Writer(const std::string& path, const Mp4Settings& settings);
  ~Mp4Writer();

  /// Frame numbers must rise; where some are left out, the picture before them stays.
  void AddPicture(const Image& picture, std::int64_t frame_number);
  /// Appends to the sound, which starts at frame 0.
  void AddSound(std::span<const float> samples);
  /// True when the file is complete and holds a picture.
  bool Finish();

  /// Writes `target` with the pictures of `source`, a file of this writer's, and `sound` in place of its own,
  /// cut to the pictures' length. The pictures are copied, not encoded again. True when it is complete.
  static bool Dub(const std::string& source, const AudioClip& sound, const std::string& target);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lyrabee::platform
