#pragma once

#include <string_view>
#include <vector>

#include "authoring/music/score.h"
#include "authoring/voice/voice.h"

namespace lyrabee::authoring {

/// What one instrument plays in every bar.
struct Part {
  Instrument instrument;
  int lowest_key;  ///< a chord's root is put in the octave from here up; for drums, the drum
  int velocity;
  /// Sixteenths. 'x' plays the chord or the drum and 'o' does so softly; '1', '3', '5', '6' and '8' play that
  /// note of the chord, and 'p' root and fifth together; '-' holds what came before, and '.' rests.
  std::string_view pattern;
};

struct Genre {
  std::string_view name;  ///< as in the package's file names
  double tempo;
  double swing;  ///< the share of a beat that its first eighth takes
  int key;       ///< semitones from C
  Voice singer;
  bool rapped;
  Instrument lead;
  double room;
  std::vector<Part> parts;
};

/// All eight, in the app's order.
const std::vector<Genre>& Genres();

/// Null for an unknown name.
const Genre* GenreNamed(std::string_view name);

}  // namespace lyrabee::authoring
