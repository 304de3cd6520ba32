#include "platform/voice_pitch.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace lyrabee::platform {
namespace {

constexpr double kWindowSeconds = 0.04;
constexpr double kStepSeconds = 0.01;
// Frames this far below the loudest one are pauses, breath or the quiet ends of words.
constexpr double kLoudFrameDecibels = 15;
// A few seconds of voice give its pitch; more would only cost time.
constexpr std::size_t kMostFrames = 150;
// From a man's deepest voice to a small child's highest.
constexpr double kLowestPitch = 60;
constexpr double kHighestPitch = 600;
// A frame is voiced when it matches itself this well one period on.
constexpr double kVoiced = 0.6;
// A voice matches itself two periods on almost as well as one, so the shortest period that matches nearly
// as well as the best one is the pitch, not half of it.
constexpr double kNearlyAsWell = 0.85;

double Energy(std::span<const float> frame) {
  return std::inner_product(frame.begin(), frame.end(), frame.begin(), 0.0);
}

/// The frame's pitch, or 0 when it is not voiced.
double PitchOf(std::span<const float> frame, int frequency) {
  std::vector<double> centred(frame.begin(), frame.end());
  const double mean =
      std::accumulate(centred.begin(), centred.end(), 0.0) / static_cast<double>(centred.size());
  for (double& sample : centred) sample -= mean;
  const double energy = std::inner_product(centred.begin(), centred.end(), centred.begin(), 0.0);
  if (!(energy > 0)) return 0;

  const auto shortest = static_cast<std::size_t>(frequency / kHighestPitch);
  const auto longest = std::min(static_cast<std::size_t>(frequency / kLowestPitch), centred.size() / 2);
  // How well the frame matches itself `lag` samples on, scaled for the shorter overlap.
  std::vector<double> match(longest + 1);
  for (std::size_t lag = shortest; lag <= longest; ++lag) {
    const auto overlap = static_cast<std::ptrdiff_t>(centred.size() - lag);
    const auto later = centred.begin() + static_cast<std::ptrdiff_t>(lag);
    const double sum = std::inner_product(centred.begin(), centred.begin() + overlap, later, 0.0);
    match[lag] = sum / energy * static_cast<double>(centred.size()) / static_cast<double>(overlap);
  }
  const double best = *std::max_element(match.begin() + static_cast<std::ptrdiff_t>(shortest), match.end());
  if (best < kVoiced) return 0;
  for (std::size_t lag = shortest + 1; lag < longest; ++lag) {
    const bool peak = match[lag] >= match[lag - 1] && match[lag] >= match[lag + 1];
    if (peak && match[lag] >= kNearlyAsWell * best) return frequency / static_cast<double>(lag);
  }
  const auto at_best = std::max_element(match.begin() + static_cast<std::ptrdiff_t>(shortest), match.end());
  return frequency / static_cast<double>(at_best - match.begin());
}

}  // namespace

float VoicePitch(std::span<const float> samples, int frequency) {
  const auto window = static_cast<std::size_t>(kWindowSeconds * frequency);
  const auto step = static_cast<std::size_t>(kStepSeconds * frequency);
  if (window == 0 || samples.size() < window) return 0;
  std::vector<double> energies;
  for (std::size_t start = 0; start + window <= samples.size(); start += step)
    energies.push_back(Energy(samples.subspan(start, window)));

  const double loudest = *std::ranges::max_element(energies);
  const double loud = loudest * std::pow(10.0, -kLoudFrameDecibels / 10);
  std::vector<std::size_t> frames;
  for (std::size_t i = 0; i < energies.size(); ++i) {
    if (energies[i] > 0 && energies[i] >= loud) frames.push_back(i);
  }
  std::vector<double> pitches;
  const std::size_t stride = (frames.size() + kMostFrames - 1) / kMostFrames;
  for (std::size_t k = 0; k < frames.size(); k += std::max<std::size_t>(1, stride)) {
    if (const double pitch = PitchOf(samples.subspan(frames[k] * step, window), frequency); pitch > 0)
      pitches.push_back(pitch);
  }
  if (pitches.empty()) return 0;
  const auto middle = pitches.begin() + std::ssize(pitches) / 2;
  std::ranges::nth_element(pitches, middle);
  return static_cast<float>(*middle);
}

}  // namespace lyrabee::platform
