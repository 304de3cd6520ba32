/*
 * Runs a voice recording through a libavfilter chain picked by the effect and hands back a mono
 * clip of the same length. The voice goes in as a single frame with silence added at its end, the
 * chain is built as a graph from a text description, and the output is gathered until the graph
 * has no more. Failure at any stage travels up as an empty vector and ends as an empty clip.
 */
#include "platform/voice_effects.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "platform/ffmpeg.h"
#include "platform/late_library.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

namespace lyrabee::platform {
namespace {

// The rate that the filters below are written for.
constexpr int kFrequency = 16000;
// Silence after the voice pushes its last samples through filters that work in blocks.
constexpr std::size_t kTailSamples = kFrequency / 2;

// Indexed by the value of VoiceEffect, so the order must match that enum. In the first pitched
// chain, 22400 / 16000 plays 1.4 times as fast, and a tempo of 1 / 1.4 = 0.714286 restores the
// length.
constexpr std::array<const char*, kVoiceEffectCount> kFilters = {
    "anull",
    // Played faster or slower for the pitch, then stretched back to the old pace. Slowing down makes
    // sounds start early, which the delay makes up for.
    "asetrate=22400,aresample=16000,atempo=0.714286,adelay=40",
    "asetrate=12000,aresample=16000,atempo=1.333333",
    "aecho=0.8:0.8:60|130|210|320:0.4|0.3|0.2|0.12",
    "highpass=f=600,lowpass=f=3000,volume=4,asoftclip=type=tanh,volume=0.6,aecho=0.9:0.9:25:0.25",
    "tremolo=f=18:d=0.85",
    // Six more singers, each a little late and wavering.
    ("chorus=0.6:0.9:20|27|34|41|48|55:0.35|0.35|0.3|0.3|0.25|0.25:0.3|0.45|0.6|0.8|1.0|1.3:2|2.5|3|2|2.5|3"),
};

AvPtr<AVFrame> MakeFrame(const std::vector<float>& samples) {
  AvPtr<AVFrame> frame(av_frame_alloc());
  frame->format = AV_SAMPLE_FMT_FLT;
  frame->sample_rate = kFrequency;
  frame->nb_samples = static_cast<int>(samples.size());
  frame->pts = 0;
  // Format, sample count and layout must be set before the buffer is allocated, since they decide
  // its size.
  av_channel_layout_default(&frame->ch_layout, 1);
  if (av_frame_get_buffer(frame.get(), 0) < 0) return nullptr;
  std::ranges::copy(samples, reinterpret_cast<float*>(frame->data[0]));
  return frame;
}

/// Empty on failure.
std::vector<float> Filter(const std::vector<float>& samples, const char* filters) {
  static const LateLibrary kLibrary("libavfilter", LIBAVFILTER_VERSION_MAJOR);
  const AvPtr<AVFrame> frame = MakeFrame(samples);
  if (!kLibrary || !frame) return {};

  const auto free_graph = [](AVFilterGraph* graph) { LYRABEE_LATE(kLibrary, avfilter_graph_free)(&graph); };
  const std::unique_ptr<AVFilterGraph, decltype(free_graph)> graph(
      LYRABEE_LATE(kLibrary, avfilter_graph_alloc)());
  graph->nb_threads = 1;
  const std::string description = fmt::format(
      "abuffer@in=sample_rate={}:sample_fmt=flt:channel_layout=mono,{},aformat=flt,abuffersink@out",
      kFrequency, filters);
  if (LYRABEE_LATE(kLibrary, avfilter_graph_parse_ptr)(graph.get(), description.c_str(), nullptr, nullptr,
                                                       nullptr) < 0 ||
      LYRABEE_LATE(kLibrary, avfilter_graph_config)(graph.get(), nullptr) < 0) {
    return {};
  }

  const auto find = LYRABEE_LATE(kLibrary, avfilter_graph_get_filter);
  const auto push = LYRABEE_LATE(kLibrary, av_buffersrc_add_frame);
  const auto pull = LYRABEE_LATE(kLibrary, av_buffersink_get_frame);
  AVFilterContext* in = find(graph.get(), "abuffer@in");
  AVFilterContext* out = find(graph.get(), "abuffersink@out");
  // The source takes over the frame's reference and leaves the frame blank, so it can be reused
  // for the output below. The null marks the end of the sound, which makes the filters give up
  // what they still hold.
  if (push(in, frame.get()) < 0 || push(in, nullptr) < 0) return {};
  std::vector<float> filtered;
  while (pull(out, frame.get()) >= 0) {
    const auto* first = reinterpret_cast<const float*>(frame->data[0]);
    filtered.insert(filtered.end(), first, first + frame->nb_samples);
    av_frame_unref(frame.get());
  }
  return filtered;
}

}  // namespace

AudioClip ApplyVoiceEffect(const AudioClip& voice, VoiceEffect effect) {
  if (!voice) return {};
  std::vector<float> samples = voice.MonoSamples(kFrequency);
  const std::size_t length = samples.size();
  samples.resize(length + kTailSamples);
  std::vector<float> filtered = Filter(samples, kFilters.at(static_cast<std::size_t>(effect)));
  // Checked before the resize, which would turn a failure into a clip of silence.
  if (filtered.empty()) return {};
  // Cuts off the added silence and whatever rings into it: one second goes in as 24000 samples,
  // and 16000 are kept.
  filtered.resize(length);
  return AudioClip::FromSamples(voice.Name(), std::move(filtered), 1, kFrequency);
}

}  // namespace lyrabee::platform
