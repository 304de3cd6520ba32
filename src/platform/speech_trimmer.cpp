#include "platform/speech_trimmer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>

#include "platform/audio_clip.h"

namespace lyrabee::platform {
namespace {

constexpr int kFramesPerSecond = 100;
// Soft consonants at a word's edge lie below the threshold, but within this many frames of it.
constexpr std::size_t kMarginFrames = 15;

// A frame counts as speech when its level passes all three. In a noisy room the background lies near the
// voice, and soft consonants and syllables lie only a few dB above it.
constexpr float kQuietestSpeech = 0.0005F;
constexpr float kAboveBackground = 1.3F;
constexpr float kShareOfLoudest = 0.04F;

constexpr float kStandardLevel = 0.15F;
// The model learned from voices recorded in rooms. In a recording much cleaner than that, the valleys between
// a voice's resonances sink deeper than any it heard, and it mishears the phones: the hum of a quiet room,
// this many dB below the voice's loudest, fills them. It also spares the recogniser perfect silence, whose
// logarithm it cannot take.
constexpr double kRoomNoiseDecibels = 40;

/// White noise through six poles spread over the octaves, and a little of it straight and one sample late: a
/// spectrum that falls by 3 dB an octave, as a room hums. The same every time.
class PinkNoise {
 public:
  double Next() {
    constexpr std::array kPoles = {0.99886, 0.99332, 0.96900, 0.86650, 0.55000, -0.7616};
    constexpr std::array kWeights = {0.0555179, 0.0750759, 0.1538520, 0.3104856, 0.5329522, -0.0168980};
    constexpr double kStraight = 0.5362;
    constexpr double kLate = 0.115926;
    const double now = white_(random_);
    double sample = kStraight * now + kLate * previous_;
    for (std::size_t i = 0; i < poles_.size(); ++i) {
      poles_[i] = kPoles[i] * poles_[i] + kWeights[i] * now;
      sample += poles_[i];
    }
    previous_ = now;
    return sample;
  }

 private:
  std::minstd_rand random_;
  std::normal_distribution<double> white_;
  std::array<double, 6> poles_{};
  double previous_ = 0;
};

/// `count` samples of pink noise at `level`.
std::vector<float> RoomNoise(std::size_t count, double level) {
  PinkNoise pink;
  std::vector<double> noise(count);
  double energy = 0;
  for (double& sample : noise) {
    sample = pink.Next();
    energy += sample * sample;
  }
  const double scale = energy > 0 ? level / std::sqrt(energy / static_cast<double>(count)) : 0;
  std::vector<float> hum(count);
  std::ranges::transform(noise, hum.begin(),
                         [&](double sample) { return static_cast<float>(sample * scale); });
  return hum;
}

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
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::size_t first = i - std::min(i, kMarginFrames);
    const auto around =
        std::span(levels).subspan(first, std::min(i + kMarginFrames + 1, levels.size()) - first);
    if (std::ranges::max(around) >= threshold) kept.push_back(i);
  }
  if (kept.empty()) return {};

  const std::size_t margin = kMarginFrames * frame_size;
  const std::size_t count = 2 * margin + kept.size() * frame_size;
  const std::vector<float> hum = RoomNoise(count, kStandardLevel * std::pow(10.0, -kRoomNoiseDecibels / 20));
  std::vector<std::int16_t> speech;
  speech.reserve(count);
  const auto add_quiet = [&] {
    for (std::size_t i = 0; i < margin; ++i) speech.push_back(ToPcm16(hum[speech.size()]));
  };
  add_quiet();
  for (const std::size_t i : kept) {
    for (const float sample : frame(i))
      speech.push_back(ToPcm16(sample * kStandardLevel / loudest + hum[speech.size()]));
  }
  add_quiet();
  return speech;
}

}  // namespace lyrabee::platform
