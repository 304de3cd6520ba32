#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace lyrabee::platform {

enum class AudioFormat { kMp3, kWav, kMp4 };

/// A media file held in memory. Its format is named, never guessed: a file posing as a playlist could
/// otherwise make the decoder open other files and addresses.
struct EncodedMedia {
  std::shared_ptr<const std::string> bytes;
  AudioFormat format = AudioFormat::kWav;
};

/// Hands out a sound's samples in order, interleaved by channel, from -1 to 1.
class SampleReader {
 public:
  virtual ~SampleReader() = default;
  /// Fills `samples` and returns how many values it wrote: fewer than asked only at the end.
  virtual std::size_t Read(std::span<float> samples) = 0;
  /// `position` counts samples per channel.
  virtual void Seek(std::int64_t position) = 0;
};

/// A named sound, mono or stereo. Copies share it. A default clip is "none": it has no length and
/// plays nothing. A clip made from a file stays compressed and is decoded while it plays.
class AudioClip {
 public:
  AudioClip() = default;

  static AudioClip FromSamples(std::string name, std::vector<float> samples, int channels, int frequency);
  /// None when `bytes` hold no sound of that format.
  static AudioClip Decode(std::string name, std::string bytes, AudioFormat format);
  static AudioClip Decode(std::string name, const EncodedMedia& media);
  /// Reads an ".mp3" or ".mp4" file as such and any other as WAV, and names the clip after the file
  /// without its extension. None when the file is missing or broken.
  static AudioClip Load(const std::string& file);

  explicit operator bool() const { return data_ != nullptr; }
  /// True for copies of one clip, not for clips that merely sound alike.
  bool operator==(const AudioClip&) const = default;

  const std::string& Name() const;
  /// The same sound under another name.
  AudioClip Named(std::string name) const;

  /// In seconds.
  float Length() const;
  int Frequency() const;
  int Channels() const;
  /// Samples per channel.
  std::int64_t SampleCount() const;

  /// All samples, interleaved.
  std::vector<float> Samples() const;
  /// `count` samples a channel from `position` on; fewer at the end.
  std::vector<float> Samples(std::int64_t position, std::int64_t count) const;
  /// All samples, as mono at another rate.
  std::vector<float> MonoSamples(int frequency) const;
  /// Overwrites samples from value number `offset` on, for every copy of the clip. The length stays.
  void Write(std::size_t offset, std::span<const float> samples);

  /// Null for none.
  std::unique_ptr<SampleReader> OpenReader() const;

 private:
  struct Data;
  std::shared_ptr<Data> data_;
};

/// A sample as 16 bits, cut toward zero.
std::int16_t ToPcm16(float sample);

}  // namespace lyrabee::platform

namespace lyrabee {
using platform::AudioClip;
}
