#pragma once

#include <cstdint>

#include "authoring/audio/samples.h"

namespace lyrabee::authoring {

/// A state-variable filter: it stays calm while its pitch is swept.
class Filter {
 public:
  struct Bands {
    double low;
    double band;
    double high;
  };

  /// The damping that gives no ringing.
  static constexpr double kFlat = 1.414;

  explicit Filter(double hertz, double damping = kFlat);
  void Tune(double hertz);
  Bands Step(double input);

 private:
  double damping_;
  double gain_ = 0;
  double band_state_ = 0;
  double low_state_ = 0;
};

/// Random numbers that are the same on every machine, so that a source always gives the same bytes.
class Noise {
 public:
  explicit Noise(std::uint32_t seed = 0) : state_(seed * 2654435761U + 1) {}

  /// Evenly spread over -1 to 1.
  float Next() {
    state_ = state_ * 1664525U + 1013904223U;
    return static_cast<float>(static_cast<std::int32_t>(state_)) / 2147483648.0F;
  }

 private:
  std::uint32_t state_;
};

/// Adds a room's reverberation, and its tail; `amount` runs from 0 to 1.
void AddRoom(Samples& sound, double amount);

}  // namespace lyrabee::authoring
