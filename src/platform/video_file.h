#pragma once

#include <memory>
#include <string>

#include "platform/audio_clip.h"
#include "platform/image.h"

namespace lyrabee::platform {

/// An MP4 file opened for playing. It is read whole, so the file may be moved or replaced meanwhile.
class VideoFile {
 public:
  /// Null when the file is missing or holds no picture that can be decoded.
  static std::shared_ptr<VideoFile> Open(const std::string& path);

  virtual ~VideoFile() = default;

  /// In seconds.
  virtual double Duration() const = 0;
  /// None for a silent film.
  virtual const AudioClip& Sound() const = 0;

  /// The picture that shows at that time: the very same image for as long as it shows. Decodes, so it is
  /// slow, though least so going forward in small steps. For one thread at a time.
  virtual Image PictureAt(double seconds) = 0;
};

}  // namespace lyrabee::platform
