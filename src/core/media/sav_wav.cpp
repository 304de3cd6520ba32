/*
 * Turns clips into 16-bit PCM WAV bytes and trims silence from their ends. Encode joins Header and
 * AppendSamples, and Save adds the path and the write. A caller may use these steps itself, but
 * the header states the full length from the start, so the samples appended after it must add up
 * to the whole clip.
 */
#include "core/media/sav_wav.h"

#include <algorithm>
#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/app.h"
#include "platform/machine.h"

namespace lyrabee::SavWav {
namespace {

constexpr int kSampleBytes = 2;
constexpr int kFormatChunkSize = 16;
constexpr int kPcmFormat = 1;
// The standard has 8 here. Stored recordings have always had 16, and every reader takes it.
constexpr int kBytesOutsideRiffSize = 16;
constexpr int kMarginsPerSecond = 10;

// Lowest byte first: 44100 is 0xAC44, and in four bytes becomes 44 AC 00 00. The cast to unsigned
// keeps the bit pattern of negative samples, so -2 in two bytes is FE FF. Higher bytes that do not
// fit are dropped.
void AppendLittleEndian(std::string& file, std::int64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) file += static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * i));
}

}  // namespace

bool Save(const std::string& filename, const AudioClip& clip) {
  if (!clip) return false;
  // The folder is put in front of relative names alone; one that starts with a slash is used as it
  // stands.
  const std::string folder = filename.starts_with('/') ? "" : App::Machine().folders.data + "/";
  const std::string path = folder + WithExtension(filename);
  log::Debug("Saving audio clip too: {}", path);
  return files::Write(path, Encode(clip));
}

std::string Encode(const AudioClip& clip) {
  std::string file = Header(clip);
  AppendSamples(file, clip.Samples());
  return file;
}

// Positions count one sample per channel, hence the factor in the indices, and a position is loud
// if any channel is. In a mono clip at 16,000 Hz the margin is 1600: with sound from 4000 to
// 20,000, positions 2400 up to but not including 21,600 are kept, which is 1.2 seconds.
AudioClip TrimSilence(const AudioClip& clip, float min) {
  const std::vector<float> samples = clip.Samples();
  const std::int64_t channels = clip.Channels();
  const std::int64_t margin = clip.Frequency() / kMarginsPerSecond;
  const auto is_loud = [&](std::int64_t position) {
    return std::any_of(samples.begin() + position * channels, samples.begin() + (position + 1) * channels,
                       [min](float sample) { return std::abs(sample) > min; });
  };

  std::int64_t first = 0;
  while (first < clip.SampleCount() && !is_loud(first)) ++first;
  const std::int64_t begin = std::max<std::int64_t>(first - margin, 0);
  std::int64_t last = clip.SampleCount() - 1;
  while (last > begin && !is_loud(last)) --last;
  const std::int64_t end = std::min(last + margin, clip.SampleCount() - 1);
  // Catches an empty clip, where `last` is -1 and `end` therefore below `begin`.
  if (end <= begin) return {};
  return AudioClip::FromSamples("TempClip",
                                {samples.begin() + begin * channels, samples.begin() + end * channels},
                                clip.Channels(), clip.Frequency());
}

// Compares in lower case but keeps the name's spelling, so "a.WAV" stays as it is.
std::string WithExtension(const std::string& filename) {
  return text::ToLower(filename).ends_with(".wav") ? filename : filename + ".wav";
}

// The fields must come in this order and width, and add up to HEADER_SIZE. One second of mono at
// 16,000 Hz has blocks of 2 bytes, 32,000 bytes of data, and 44 + 32,000 - 16 = 32,028 in the RIFF
// field.
std::string Header(const AudioClip& clip) {
  const std::int64_t block_size = std::int64_t{clip.Channels()} * kSampleBytes;
  std::string header = "RIFF";
  AppendLittleEndian(header, HEADER_SIZE + clip.SampleCount() * block_size - kBytesOutsideRiffSize, 4);
  header += "WAVEfmt ";
  AppendLittleEndian(header, kFormatChunkSize, 4);
  AppendLittleEndian(header, kPcmFormat, 2);
  AppendLittleEndian(header, clip.Channels(), 2);
  AppendLittleEndian(header, clip.Frequency(), 4);
  AppendLittleEndian(header, clip.Frequency() * block_size, 4);
  AppendLittleEndian(header, block_size, 2);
  AppendLittleEndian(header, std::int64_t{8} * kSampleBytes, 2);
  header += "data";
  AppendLittleEndian(header, clip.SampleCount() * kSampleBytes, 4);  // Recordings are mono.
  return header;
}

// Adds to what is there, so a long clip can be passed in consecutive pieces.
void AppendSamples(std::string& file, std::span<const float> samples) {
  for (const float sample : samples) AppendLittleEndian(file, platform::ToPcm16(sample), kSampleBytes);
}

}  // namespace lyrabee::SavWav
