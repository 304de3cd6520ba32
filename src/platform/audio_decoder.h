#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/audio_clip.h"
#include "platform/ffmpeg.h"

namespace lyrabee::platform {

struct SoundShape {
  int channels = 1;
  int frequency = 0;
  std::int64_t sample_count = 0;  ///< Per channel.
};

/// Measures what a file really holds, whatever its header claims, without decoding all of it.
/// Nothing when it holds no playable sound.
std::optional<SoundShape> MeasureSound(const EncodedMedia& media);

/// Decodes a sound measured before. It gives exactly `shape.sample_count` samples a channel, made up
/// with silence where the file is damaged.
std::unique_ptr<SampleReader> OpenSoundDecoder(const EncodedMedia& media, const SoundShape& shape);

}  // namespace lyrabee::platform
