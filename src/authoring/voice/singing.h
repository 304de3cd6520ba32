#pragma once

#include <set>
#include <string>
#include <vector>

#include "authoring/voice/speech.h"

namespace lyrabee::authoring {

/// A line of a song, ready for a singer.
struct Lyric {
  std::string shown;
  std::vector<std::string> words;  ///< as sung, each with its punctuation
  Pronunciations said;
  std::set<int> consonants;  ///< the words that are a bare sound: "sss" is held, "b" cut short
};

/// The line spoken without pauses, so that it has one vowel for each note.
Speech Articulate(const Lyric& lyric, Voice voice);

struct SungNote {
  double start;  ///< seconds into the song
  double end;
  float pitch;  ///< hertz; 0 keeps the melody of speech, for rapping
};

/// Adds the line to `track`, each vowel starting on its note and stretched to fill it.
void Sing(Samples& track, const Lyric& lyric, const Speech& speech, const std::vector<SungNote>& notes,
          Voice voice);

}  // namespace lyrabee::authoring
