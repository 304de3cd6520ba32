#pragma once

#include <span>
#include <string>

#include "platform/audio_clip.h"

/// Writes clips as 16-bit WAV files.
namespace lyrabee::SavWav {

inline constexpr int HEADER_SIZE = 44;

/// Appends ".wav" if need be; a relative name is taken from the data folder. False, with nothing written,
/// for none and when the write fails.
bool Save(const std::string& filename, const AudioClip& clip);

/// A copy without the head and tail whose samples are no louder than `min`, but for a tenth of a second at
/// each end. None when nothing is left.
AudioClip TrimSilence(const AudioClip& clip, float min);

/// The bytes of the file.
std::string Encode(const AudioClip& clip);

// The steps of `Save`, for a caller that spreads them over several frames.
std::string WithExtension(const std::string& filename);
std::string Header(const AudioClip& clip);
void AppendSamples(std::string& file, std::span<const float> samples);

}  // namespace lyrabee::SavWav
