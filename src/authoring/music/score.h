#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "authoring/audio/samples.h"

namespace lyrabee::authoring {

/// A General MIDI program number, or `kDrums`.
using Instrument = int;
constexpr Instrument kDrums = 128;

/// By name ("marimba") or by number ("12").
std::optional<Instrument> InstrumentNamed(std::string_view name);

/// The MIDI key of "C4" (60), "F#3", "Bb5" or a plain number.
std::optional<int> KeyNamed(std::string_view name);
float HertzOf(double key);

struct Note {
  Instrument instrument = 0;
  int key = 60;
  int velocity = 100;
  double start = 0;  ///< seconds
  double length = 0;
};

/// Plays the notes on the sound font's instruments, for `seconds`. `bend` holds semitones for every
/// hundredth of a second; its last value stays.
Samples Play(const std::vector<Note>& notes, double seconds, const std::vector<double>& bend = {});
constexpr int kBendsPerSecond = 100;

}  // namespace lyrabee::authoring
