/*
 * Feeds audio through one libswresample context that is set up at construction and keeps its state
 * between calls. Both kinds of input and the final flush end in `Append`, which adds whatever
 * samples are ready to the caller's vector. Samples that the context holds back come out with a
 * later call, so a stream is converted in order and flushed last.
 */
#include "platform/resampler.h"

#include <algorithm>

extern "C" {
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace lyrabee::platform {
namespace {

Resampler::Layout LayoutOf(const AVFrame& frame) { return {frame.ch_layout.nb_channels, frame.sample_rate}; }

}  // namespace

Resampler::Resampler(Layout from, Layout to) : Resampler(from, AV_SAMPLE_FMT_FLT, to) {}

Resampler::Resampler(const AVFrame& like, Layout to) : Resampler(LayoutOf(like), like.format, to) {}

Resampler::Resampler(Layout from, int sample_format, Layout to)
    : from_(from), sample_format_(sample_format), to_(to) {
  SilenceFfmpeg();
  AVChannelLayout from_channels;
  AVChannelLayout to_channels;
  av_channel_layout_default(&from_channels, from.channels);
  av_channel_layout_default(&to_channels, to.channels);
  SwrContext* context = nullptr;
  swr_alloc_set_opts2(&context, &to_channels, AV_SAMPLE_FMT_FLT, to.frequency, &from_channels,
                      static_cast<AVSampleFormat>(sample_format), from.frequency, 0, nullptr);
  context_.reset(context);
  // Without a context, here or after a failed `swr_init`, the object stays usable but `Append`
  // adds nothing.
  if (!context_) return;
  // Mixing channels down must not push the sum past full scale.
  av_opt_set_double(context, "rematrix_maxval", 1, 0);
  if (swr_init(context) < 0) context_.reset();
}

bool Resampler::Accepts(const AVFrame& frame) const {
  return LayoutOf(frame) == from_ && frame.format == sample_format_;
}

void Resampler::Convert(std::span<const float> samples, std::vector<float>& out) {
  const auto* plane = reinterpret_cast<const std::uint8_t*>(samples.data());
  // The count is per channel: 960 stereo floats are 480 samples.
  if (!samples.empty()) Append(&plane, static_cast<int>(samples.size()) / from_.channels, out);
}

void Resampler::Convert(const AVFrame& frame, std::vector<float>& out) {
  Append(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples, out);
}

// A null input tells swresample that the stream has ended, so it gives out what it still holds.
void Resampler::Flush(std::vector<float>& out) { Append(nullptr, 0, out); }

void Resampler::Append(const std::uint8_t** planes, int count, std::vector<float>& out) {
  // This is an upper bound that includes samples held back earlier, not the exact yield.
  const int room = context_ ? swr_get_out_samples(context_.get(), count) : 0;
  if (room <= 0) return;
  const auto channels = static_cast<std::size_t>(to_.channels);
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(room) * channels);
  auto* target = reinterpret_cast<std::uint8_t*>(&out[start]);
  const int made = swr_convert(context_.get(), &target, room, planes, count);
  // Cuts off the unused room: with two channels, a room of 500 and 480 made, `out` grows by 1000
  // floats and keeps 960. An error is negative and counts as 0, which leaves `out` at its old
  // length.
  out.resize(start + static_cast<std::size_t>(std::max(made, 0)) * channels);
}

}  // namespace lyrabee::platform
