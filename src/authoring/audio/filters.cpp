/*
 * Filters sound one sample at a time and adds reverberation to a whole sound. Filter keeps two
 * states between steps, so samples must be fed in order, and retuning leaves those states alone.
 * AddRoom runs echoes and diffusers over a separate wet copy and mixes it in last.
 */
#include "authoring/audio/filters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lyrabee::authoring {

Filter::Filter(double hertz, double damping) : damping_(damping) { Tune(hertz); }

void Filter::Tune(double hertz) {
  // The tangent grows without bound at half the sample rate, so the pitch is held to 0.48 of it,
  // 15360 Hz.
  gain_ = std::tan(std::numbers::pi * std::clamp(hertz / kSampleRate, 0.0, 0.48));
}

Filter::Bands Filter::Step(double input) {
  constexpr double kTiny = 1e-20;  // keeps silence from decaying into slow denormal numbers
  const double high =
      (input + kTiny - (damping_ + gain_) * band_state_ - low_state_) / (1 + gain_ * (damping_ + gain_));
  const double band = gain_ * high + band_state_;
  const double low = gain_ * band + low_state_;
  band_state_ = gain_ * high + band;
  low_state_ = gain_ * band + low;
  return {.low = low, .band = band * damping_, .high = high};
}

void AddRoom(Samples& sound, double amount) {
  // Parallel echoes, then two diffusers. The delays share no factor, so no pitch stands out.
  constexpr std::array<std::size_t, 4> kEchoes{953, 1187, 1319, 1399};
  constexpr std::array<std::size_t, 2> kDiffusers{163, 53};
  constexpr float kDiffusion = 0.6F;
  constexpr float kBrightness = 0.55F;
  // Runs from 0.6 to 0.85. It must stay below 1, or the echoes would grow instead of dying away.
  const auto feedback = static_cast<float>(0.6 + 0.25 * amount);

  AppendSilence(sound, 0.5 + amount);
  Samples wet(sound.size());
  for (const std::size_t delay : kEchoes) {
    Samples ring(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
      float& slot = ring[i % delay];
      // Read before it is overwritten, the slot holds what went in `delay` samples ago.
      wet[i] += slot;
      dulled += kBrightness * (slot - dulled);
      slot = sound[i] + feedback * dulled + 1e-20F;
    }
  }
  for (const std::size_t delay : kDiffusers) {
    Samples ring(delay);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      float& slot = ring[i % delay];
      const float fed = wet[i] + kDiffusion * slot;
      wet[i] = slot - kDiffusion * fed;
      slot = fed;
    }
  }
  MixInto(sound, wet, 0, static_cast<float>(0.3 * amount));
}

}  // namespace lyrabee::authoring
