#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/mp4_writer.h"

namespace lyrabee::platform {

/// Records an MP4 file on a thread of its own. Destroyed unfinished, it leaves no file behind.
class Mp4Recorder {
 public:
  /// What `AddPicture` does when the encoder has fallen behind.
  enum class WhenBusy { kDropPicture, kWait };

  Mp4Recorder(std::string path, const Mp4Settings& settings, WhenBusy when_busy);
  ~Mp4Recorder();

  /// As those of `Mp4Writer`.
  void AddPicture(Image picture, std::int64_t frame_number);
  void AddSound(std::vector<float> samples);
  /// For a picture that is still to be drawn: `paint` runs on the recorder's thread, and must own all it
  /// touches.
  void AddPicture(std::function<Image()> paint, std::int64_t frame_number);

  /// Waits until all is written, so call it off the main loop. Gives the file's path, or nothing when it
  /// could not be written.
  std::optional<std::string> Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lyrabee::platform
