#pragma once

#include <memory>
#include <string>

#include "platform/audio_clip.h"
#include "platform/image.h"

namespace lyrabee::platform {

/// The size in pixels at which a film's pictures are wanted; 0 by 0 for their own.
struct PictureSize {
  int width = 0;
  int height = 0;

  bool operator==(const PictureSize&) const = default;
};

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
  /// Of its pictures, as they are stored.
  virtual PictureSize Size() const = 0;

  /// The picture that shows at that time, scaled to `size` as it is converted: the very same image for as
  /// long as it shows at that size. Decodes, so it may be slow; but going forward, the pictures that come
  /// next are decoded ahead on a thread of their own, and only what is not ready yet is waited for. For one
  /// thread at a time.
  virtual Image PictureAt(double seconds, PictureSize size = {}) = 0;
};

}  // namespace lyrabee::platform
