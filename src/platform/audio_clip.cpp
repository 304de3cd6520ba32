/*
 * Holds a sound either as plain samples or as an encoded file, behind one shared Data block.
 * Reading goes through OpenReader, which picks the plain samples if there are any and a decoder
 * otherwise, so Samples and MonoSamples work alike for both kinds. Write turns an encoded clip
 * into a plain one. A clip without Data is "none", and the methods here answer it with zero, an
 * empty result or null.
 */
#include "platform/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/files.h"
#include "platform/audio_decoder.h"
#include "platform/resampler.h"

namespace lyrabee::platform {
namespace {

// Shares ownership of the samples, so it can outlive the clip, and it sees what Write changes in
// them.
class PlainReader final : public SampleReader {
 public:
  PlainReader(std::shared_ptr<const std::vector<float>> samples, int channels)
      : samples_(std::move(samples)), channels_(channels) {}

  std::size_t Read(std::span<float> samples) override {
    // `next_` never passes the end, so the subtraction cannot wrap; at the end it gives 0.
    const std::size_t count = std::min(samples.size(), samples_->size() - next_);
    std::ranges::copy(std::span(*samples_).subspan(next_, count), samples.begin());
    next_ += count;
    return count;
  }

  void Seek(std::int64_t position) override {
    // `next_` counts single values: position 100 of a stereo sound is value 200. A position past
    // the end stops at the end.
    next_ = std::min(static_cast<std::size_t>(position * channels_), samples_->size());
  }

 private:
  std::shared_ptr<const std::vector<float>> samples_;
  int channels_;
  std::size_t next_ = 0;
};

}  // namespace

struct AudioClip::Data {
  std::string name;
  SoundShape shape;
  // One of the two holds the sound.
  std::shared_ptr<std::vector<float>> samples;
  EncodedMedia encoded;
};

AudioClip AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels, int frequency) {
  // Must be worked out before `samples` is moved away. 88200 stereo values make 44100 samples a
  // channel; `channels` must not be 0.
  const SoundShape shape{channels, frequency, std::ssize(samples) / channels};
  AudioClip clip;
  clip.data_ = std::make_shared<Data>(
      Data{std::move(name), shape, std::make_shared<std::vector<float>>(std::move(samples)), {}});
  return clip;
}

AudioClip AudioClip::Decode(std::string name, std::string bytes, AudioFormat format) {
  return Decode(std::move(name), {std::make_shared<const std::string>(std::move(bytes)), format});
}

AudioClip AudioClip::Decode(std::string name, const EncodedMedia& media) {
  AudioClip clip;
  if (const auto shape = MeasureSound(media)) {
    clip.data_ = std::make_shared<Data>(Data{std::move(name), *shape, nullptr, media});
  }
  return clip;
}

AudioClip AudioClip::Load(const std::string& file) {
  auto bytes = files::Read(file);
  if (!bytes) return {};
  AudioFormat format = AudioFormat::kWav;
  if (files::Extension(file) == ".mp3") format = AudioFormat::kMp3;
  if (files::Extension(file) == ".mp4") format = AudioFormat::kMp4;
  return Decode(files::Stem(file), std::move(*bytes), format);
}

const std::string& AudioClip::Name() const {
  static const std::string kNoName;
  return data_ ? data_->name : kNoName;
}

AudioClip AudioClip::Named(std::string name) const {
  AudioClip clip;
  if (data_) {
    // Copies the shape and the pointers, not the sound itself. The new Data block makes the result
    // unequal to the original clip.
    clip.data_ = std::make_shared<Data>(*data_);
    clip.data_->name = std::move(name);
  }
  return clip;
}

float AudioClip::Length() const {
  return data_ ? static_cast<float>(static_cast<double>(SampleCount()) / Frequency()) : 0;
}

int AudioClip::Frequency() const { return data_ ? data_->shape.frequency : 0; }
int AudioClip::Channels() const { return data_ ? data_->shape.channels : 0; }
std::int64_t AudioClip::SampleCount() const { return data_ ? data_->shape.sample_count : 0; }

std::vector<float> AudioClip::Samples() const { return Samples(0, SampleCount()); }

std::vector<float> AudioClip::Samples(std::int64_t position, std::int64_t count) const {
  if (!data_) return {};
  const auto reader = OpenReader();
  if (position > 0) reader->Seek(position);
  std::vector<float> samples(static_cast<std::size_t>(count * Channels()));
  // Cuts off what the reader could not fill: asked for 10 stereo samples with 4 left, it reads 8
  // values and shrinks the vector from 20 to 8.
  samples.resize(reader->Read(samples));
  return samples;
}

std::vector<float> AudioClip::MonoSamples(int frequency) const {
  if (!data_) return {};
  Resampler resampler({Channels(), Frequency()}, {1, frequency});
  std::vector<float> mono;
  resampler.Convert(Samples(), mono);
  resampler.Flush(mono);
  return mono;
}

void AudioClip::Write(std::size_t offset, std::span<const float> samples) {
  if (!data_) return;
  // The first write to an encoded clip decodes all of it. Readers opened earlier go on decoding
  // the file and do not see the change.
  if (!data_->samples) data_->samples = std::make_shared<std::vector<float>>(Samples());
  const std::span all(*data_->samples);
  // Without this the subtraction below would wrap. Values that run over the end are dropped: 5
  // values at offset 8 of 10 write only 2.
  if (offset >= all.size()) return;
  std::ranges::copy(samples.first(std::min(samples.size(), all.size() - offset)),
                    all.subspan(offset).begin());
}

std::unique_ptr<SampleReader> AudioClip::OpenReader() const {
  if (!data_) return nullptr;
  if (data_->samples) return std::make_unique<PlainReader>(data_->samples, Channels());
  return OpenSoundDecoder(data_->encoded, data_->shape);
}

std::int16_t ToPcm16(float sample) {
  // Clamping lets NaN through, and converting NaN to an integer is undefined.
  if (std::isnan(sample)) return 0;
  // Full scale is 32767 both ways, so -32768 never comes out; 0.5 gives 16383.
  return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) *
                                   std::numeric_limits<std::int16_t>::max());
}

}  // namespace lyrabee::platform
