#include "platform/speech_trimmer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "platform/audio_clip.h"

namespace lyrabee::platform {
namespace {

constexpr int kFramesPerSecond = 100;
// Soft consonants at a word's edge lie below the threshold, but within this many frames of it.
constexpr std::size_t kMarginFrames = 15;

// A frame counts as speech when its level passes all three.
constexpr float kQuietestSpeech = 0.0005F;
constexpr float kAboveBackground = 2.5F;
constexpr float kShareOfLoudest = 0.04F;

constexpr float kStandardLevel = 0.15F;
// The recogniser takes logarithms, so it cannot bear perfect silence.
constexpr float kHiss = 0.0003F;

float Level(std::span<const float> frame) {
  const float energy = std::inner_product(frame.begin(), frame.end(), frame.begin(), 0.0F);
  return std::isfinite(energy) ? std::sqrt(energy / static_cast<float>(frame.size())) : 0;
}

/// The level that a tenth of the frames stay below.
float Background(std::vector<float> levels) {
  const auto tenth = levels.begin() + std::ssize(levels) / 10;
  std::ranges::nth_element(levels, tenth);
  return *tenth;
}

}  // namespace

std::vector<std::int16_t> TrimToSpeech(std::span<const float> samples, int frequency) {
  const auto frame_size = static_cast<std::size_t>(frequency / kFramesPerSecond);
  const auto frame = [&](std::size_t i) { return samples.subspan(i * frame_size, frame_size); };
  std::vector<float> levels(samples.size() / frame_size);
  if (levels.empty()) return {};
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = Level(frame(i));

  const float loudest = std::ranges::max(levels);
  const float threshold =
      std::max({kQuietestSpeech, Background(levels) * kAboveBackground, loudest * kShareOfLoudest});
  std::minstd_rand noise;
  std::uniform_real_distribution<float> hiss(-kHiss, kHiss);
  std::vector<std::int16_t> speech;
  const auto add_quiet = [&] {
    for (std::size_t i = 0; i < kMarginFrames * frame_size; ++i) speech.push_back(ToPcm16(hiss(noise)));
  };
  add_quiet();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::size_t first = i - std::min(i, kMarginFrames);
    const auto around =
        std::span(levels).subspan(first, std::min(i + kMarginFrames + 1, levels.size()) - first);
    if (std::ranges::max(around) < threshold) continue;
    for (const float sample : frame(i))
      speech.push_back(ToPcm16(sample * kStandardLevel / loudest + hiss(noise)));
  }
  if (speech.size() == kMarginFrames * frame_size) return {};
  add_quiet();
  return speech;
}

}  // namespace lyrabee::platform
