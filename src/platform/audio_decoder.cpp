#include "platform/audio_decoder.h"

#include <algorithm>
#include <cmath>

#include "platform/resampler.h"

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/frame.h>
#include <libavutil/intreadwrite.h>
}

namespace lyrabee::platform {
namespace {

// Beyond these a file is taken as hostile: decoding it whole would exhaust the memory.
constexpr int kLowestFrequency = 4000;
constexpr int kHighestFrequency = 192000;
constexpr double kLongestSeconds = 3600;

// A compressed frame leans on the ones before it, so a seek starts decoding this much earlier.
constexpr double kSeekLeadSeconds = 0.25;

/// The samples that the encoder added at the packet's end to fill it.
std::uint32_t EndPadding(const AVPacket& packet) {
  std::size_t size = 0;
  const std::uint8_t* skips = av_packet_get_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
  return size >= 2 * sizeof(std::uint32_t) ? AV_RL32(skips + sizeof(std::uint32_t)) : 0;
}

class SoundDecoder final : public SampleReader {
 public:
  SoundDecoder(EncodedMedia media, const SoundShape& shape) : media_(std::move(media)), shape_(shape) {
    Rewind();
  }

  std::size_t Read(std::span<float> samples) override {
    const auto left = static_cast<std::size_t>(shape_.sample_count * shape_.channels) - position_;
    const std::size_t count = std::min(samples.size(), left);
    while (decoded_.size() < count && DecodeMore()) {
    }
    if (decoded_.size() < count) decoded_.resize(count);
    std::copy_n(decoded_.begin(), count, samples.begin());
    decoded_.erase(decoded_.begin(), decoded_.begin() + static_cast<std::ptrdiff_t>(count));
    position_ += count;
    return count;
  }

  void Seek(std::int64_t position) override {
    position = std::clamp<std::int64_t>(position, 0, shape_.sample_count);
    const double seconds = static_cast<double>(position) / shape_.frequency;
    Rewind();
    if (stream_ && seconds > kSeekLeadSeconds) {
      stream_->Seek(origin_ + seconds - kSeekLeadSeconds);
      decoded_.clear();
      DecodeMore();
    }
    auto surplus = std::llround((origin_ + seconds - frame_time_) * shape_.frequency) * shape_.channels;
    while (surplus > std::ssize(decoded_)) {
      surplus -= std::ssize(decoded_);
      decoded_.clear();
      if (!DecodeMore()) surplus = 0;
    }
    if (surplus > 0) decoded_.erase(decoded_.begin(), decoded_.begin() + surplus);
    position_ = static_cast<std::size_t>(position * shape_.channels);
  }

 private:
  // Opening afresh, unlike seeking to 0, drops the encoder's lead-in exactly, so loops have no gap.
  void Rewind() {
    stream_ = StreamDecoder::Open(media_, StreamDecoder::Kind::kSound);
    decoded_.clear();
    DecodeMore();
    origin_ = frame_time_;
  }

  bool DecodeMore() {
    const AVFrame* frame = stream_ ? stream_->NextFrame() : nullptr;
    if (frame == nullptr) return false;
    if (!resampler_ || !resampler_->Accepts(*frame)) {
      resampler_.emplace(*frame, Resampler::Layout{shape_.channels, shape_.frequency});
    }
    resampler_->Convert(*frame, decoded_);
    frame_time_ = stream_->Seconds(frame->pts);
    return true;
  }

  EncodedMedia media_;
  SoundShape shape_;
  std::unique_ptr<StreamDecoder> stream_;
  std::optional<Resampler> resampler_;
  std::vector<float> decoded_;  // Not yet handed out.
  std::size_t position_ = 0;    // Values handed out.
  double origin_ = 0;           // The first sample's time stamp.
  double frame_time_ = 0;       // That of the frame decoded last.
};

}  // namespace

std::optional<SoundShape> MeasureSound(const EncodedMedia& media) {
  const auto stream = StreamDecoder::Open(media, StreamDecoder::Kind::kSound);
  const AVFrame* first = stream ? stream->NextFrame() : nullptr;
  if (first == nullptr || first->ch_layout.nb_channels < 1) return std::nullopt;
  const int frequency = first->sample_rate;
  if (frequency < kLowestFrequency || frequency > kHighestFrequency) return std::nullopt;

  SoundShape shape{std::min(first->ch_layout.nb_channels, 2), frequency, first->nb_samples};
  double seconds = 0;
  while (const AVPacket* packet = stream->NextPacket()) {
    seconds += std::max(stream->Seconds(packet->duration) - 1.0 * EndPadding(*packet) / frequency, 0.0);
  }
  if (seconds > kLongestSeconds) return std::nullopt;
  shape.sample_count += std::llround(seconds * frequency);
  return shape;
}

std::unique_ptr<SampleReader> OpenSoundDecoder(const EncodedMedia& media, const SoundShape& shape) {
  return std::make_unique<SoundDecoder>(media, shape);
}

}  // namespace lyrabee::platform
