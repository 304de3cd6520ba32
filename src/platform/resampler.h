#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/ffmpeg.h"

namespace lyrabee::platform {

/// Turns a stream of samples into interleaved floats of another rate and channel count.
class Resampler {
 public:
  struct Layout {
    int channels = 1;
    int frequency = 0;
    bool operator==(const Layout&) const = default;
  };

  /// From interleaved floats.
  Resampler(Layout from, Layout to);
  /// From decoded frames like this one.
  Resampler(const AVFrame& like, Layout to);

  /// Whether the frame is of the kind that this resampler was made for.
  bool Accepts(const AVFrame& frame) const;

  // Each appends to `out`.
  void Convert(std::span<const float> samples, std::vector<float>& out);
  void Convert(const AVFrame& frame, std::vector<float>& out);
  void Flush(std::vector<float>& out);

 private:
  Resampler(Layout from, int sample_format, Layout to);
  void Append(const std::uint8_t** planes, int count, std::vector<float>& out);

  Layout from_;
  int sample_format_;
  Layout to_;
  AvPtr<SwrContext> context_;
};

}  // namespace lyrabee::platform
