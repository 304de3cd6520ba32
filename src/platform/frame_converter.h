#pragma once

#include "platform/ffmpeg.h"
#include "platform/image.h"

namespace lyrabee::platform {

/// Converts between FFmpeg's frames and images.
class FrameConverter {
 public:
  /// Scaled to `width` by `height` on the way, or at the frame's own size where either is 0; on several
  /// threads. Empty when the frame's pixel format is unknown.
  Image ToImage(const AVFrame& frame, int width = 0, int height = 0);
  /// Scales the image into `frame`, which has its size, format and buffer.
  bool ToFrame(const Image& image, AVFrame& frame);

 private:
  struct Shape {
    int width = 0;
    int height = 0;
    int pixel_format = -1;
    int to_width = 0;
    int to_height = 0;
    int to_format = -1;
    int threads = 1;

    bool operator==(const Shape&) const = default;
  };
  bool Prepare(const Shape& shape);

  AvPtr<SwsContext> scaler_;
  Shape shape_;
};

/// A frame with a buffer for such a picture; null when the size is absurd.
AvPtr<AVFrame> MakePictureFrame(int width, int height, int pixel_format);

}  // namespace lyrabee::platform
