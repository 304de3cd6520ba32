/*
 * Measures, shapes, mixes and resamples mono sound held as plain vectors of samples. Times given
 * in seconds go through SampleCount, so they round alike everywhere. Level joins several parts: it
 * measures with Loudness, applies one gain, and then lets LimitPeaks tame what that gain pushed
 * too high.
 */
#include "authoring/audio/samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

#include "authoring/audio/filters.h"

namespace lyrabee::authoring {
namespace {

constexpr int kTaps = 16;
constexpr int kPhases = 512;
using Kernel = std::array<float, kTaps>;

/// Windowed sinc kernels, one for each fraction of a sample.
std::vector<Kernel> SincKernels(double cutoff) {
  std::vector<Kernel> kernels(kPhases);
  for (int phase = 0; phase < kPhases; ++phase) {
    for (int tap = 0; tap < kTaps; ++tap) {
      // Tap 7 is the centre, so x is zero only there and only at phase 0; the limit of the
      // quotient, the cutoff, stands in for 0 / 0.
      const double x = std::numbers::pi * (tap + 1 - kTaps / 2.0 - static_cast<double>(phase) / kPhases);
      // Falls to zero eight samples either side of the centre, so the kernel ends without a step.
      const double window = 0.5 + 0.5 * std::cos(2 * x / kTaps);
      kernels[phase][tap] = static_cast<float>(window * (x == 0 ? cutoff : std::sin(cutoff * x) / x));
    }
  }
  return kernels;
}

/// Turns the gain down smoothly around every peak that would pass the ceiling.
void LimitPeaks(Samples& sound) {
  constexpr float kCeiling = 0.84F;  // MP3 decoding overshoots a little
  constexpr float kAttack = 1 / (0.004F * kSampleRate);
  constexpr float kRelease = 1 / (0.06F * kSampleRate);
  std::vector<float> gains(sound.size());
  float gain = 1;
  // Going backwards lets the gain sink before a peak arrives. A sample of 1.68 needs a gain of
  // 0.5, and at 1/128 a sample the descent starts 64 samples earlier.
  for (std::size_t i = sound.size(); i-- > 0;) {
    // The inner maximum makes the target 1 for quiet samples and keeps silence from dividing by
    // zero.
    gain = std::min(gain + kAttack, kCeiling / std::max(std::abs(sound[i]), kCeiling));
    gains[i] = gain;
  }
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // Climbs back by 1/1920 a sample but never above the first pass's gain, so the ceiling still
    // holds.
    gain = std::min(gain + kRelease, gains[i]);
    sound[i] *= gain;
  }
}

}  // namespace

std::size_t SampleCount(double seconds) {
  // Negative times count as zero, as a negative number has no valid conversion to an unsigned
  // count.
  return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

double Seconds(const Samples& sound) { return static_cast<double>(sound.size()) / kSampleRate; }

void MixInto(Samples& mix, const Samples& sound, double at, float gain) {
  const std::size_t start = SampleCount(at);
  mix.resize(std::max(mix.size(), start + sound.size()));
  for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += gain * sound[i];
}

void AppendSilence(Samples& sound, double seconds) { sound.resize(sound.size() + SampleCount(seconds)); }

void Fade(Samples& sound, double in_seconds, double out_seconds) {
  // A fade longer than the sound is cut to its length. A fade of zero samples skips its loop, and
  // with it the division by zero.
  const std::size_t in = std::min(SampleCount(in_seconds), sound.size());
  const std::size_t out = std::min(SampleCount(out_seconds), sound.size());
  for (std::size_t i = 0; i < in; ++i) sound[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i) {
    sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
  }
}

void TrimTail(Samples& sound) {
  constexpr float kAudible = 0.006F;  // 44 dB under the peak
  // In an all-silent sound the threshold is 0, and no sample is below that, so nothing is cut.
  float peak = 0;
  for (const float sample : sound) peak = std::max(peak, std::abs(sample));
  while (!sound.empty() && std::abs(sound.back()) < peak * kAudible) sound.pop_back();
  // At most an eighth of the sound: 0.2 s fades over 25 ms, and from 0.4 s on the fade is the full
  // 50 ms.
  Fade(sound, 0, std::min(0.05, Seconds(sound) / 8));
}

void WrapIntoLoop(Samples& sound, double seconds) {
  const std::size_t length = SampleCount(seconds);
  // With a length of 100, sample 230 lands on 30. A sound shorter than the loop is padded with
  // silence by the resize.
  for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
  sound.resize(length);
}

Samples Resample(const Samples& sound, double step) {
  // Reading faster than 1 lowers the cutoff, to 0.475 at a step of 2, so that high pitches do not
  // fold back as false low ones.
  const std::vector<Kernel> kernels = SincKernels(std::min(1.0, 1 / step) * 0.95);
  Samples padded(sound.size() + kTaps);
  // Seven zeros in front put tap 7 on the sample being read, and the nine behind keep the last
  // kernels inside the vector.
  std::ranges::copy(sound, padded.begin() + kTaps / 2 - 1);
  Samples result(static_cast<std::size_t>(static_cast<double>(sound.size()) / step));
  for (std::size_t i = 0; i < result.size(); ++i) {
    // Counts in 512ths of a sample: at a step of 1.5, result 3 gives 2304, which is sample 4 and
    // phase 256, halfway to sample 5.
    const auto place = static_cast<std::size_t>(static_cast<double>(i) * step * kPhases);
    const Kernel& kernel = kernels[place % kPhases];
    result[i] = std::inner_product(kernel.begin(), kernel.end(), &padded[place / kPhases], 0.0F);
  }
  return result;
}

double Loudness(const Samples& sound) {
  constexpr std::size_t kBlock = kSampleRate / 20;
  constexpr std::size_t kOverlap = 5;  // so that it does not matter where a short sound falls
  constexpr double kGate = 0.05;       // blocks 13 dB under the loudest are pauses and tails
  constexpr double kSilence = 1e-12;
  // The ear, and a laptop's speaker still more, makes little of the lowest notes.
  Filter rumble(120);
  // The extra slots take the last overlapping blocks and keep the list from being empty, which the
  // maximum below needs.
  std::vector<double> powers(sound.size() * kOverlap / kBlock + kOverlap);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double heard = rumble.Step(sound[i]).high;
    powers[i * kOverlap / kBlock] += heard * heard / kBlock;
  }
  // Each slot holds 10 ms; adding the four before it gives a 50 ms block. Going from the end,
  // those four are still unsummed.
  for (std::size_t i = powers.size(); i-- > 0;) {
    for (std::size_t back = 1; back < kOverlap && back <= i; ++back) powers[i] += powers[i - back];
  }
  const double gate = kGate * std::ranges::max(powers);
  // The loudest block is never under its own gate, so at least one is left to divide by.
  std::erase_if(powers, [gate](double power) { return power < gate; });
  const double mean = std::reduce(powers.begin(), powers.end()) / static_cast<double>(powers.size());
  return 10 * std::log10(std::max(mean, kSilence));
}

void Level(Samples& sound, double decibels) {
  // A sound at -25 dB needs 6 dB to reach -19, a gain of about 2.
  const auto gain = static_cast<float>(std::pow(10, (kCommonLoudness + decibels - Loudness(sound)) / 20));
  for (float& sample : sound) sample *= gain;
  LimitPeaks(sound);
}

}  // namespace lyrabee::authoring
