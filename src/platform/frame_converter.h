#pragma once

#include "platform/ffmpeg.h"
#include "platform/image.h"

namespace lyrabee::platform {

/// Converts between FFmpeg's frames and images.
class FrameConverter {
 public:
  /// Empty when the frame's pixel format is unknown.
  Image ToImage(const AVFrame& frame);
  /// Scales the image into `frame`, which has its size, format and buffer.
  bool ToFrame(const Image& image, AVFrame& frame);

 private:
  bool Prepare(int width, int height, int pixel_format, const AVFrame& target);

  AvPtr<SwsContext> scaler_;
  AvPtr<AVFrame> pixels_;
};

/// A frame with a buffer for such a picture; null when the size is absurd.
AvPtr<AVFrame> MakePictureFrame(int width, int height, int pixel_format);

}  // namespace lyrabee::platform
