#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace lyrabee::authoring {

struct Chord {
  int root = 0;  ///< semitones above C
  bool minor = false;
};

/// Two bars in C major that carry one line of a song.
struct Phrase {
  static constexpr int kBars = 2;
  static constexpr int kNotes = 7;  ///< one a beat; the last is held over the eighth

  std::array<int, kNotes> keys{};
  std::array<Chord, 2 * kBars> chords{};  ///< one each half bar
};

constexpr int kSongLines = 6;
using Tune = std::array<Phrase, kSongLines>;
using Tunes = std::map<std::string, Tune>;

/// The stock of tunes in the course's tunes.toml. Throws `SourceError`.
Tunes ReadTunes(const std::string& course);

/// A syllable of a lyric, as far as rhythm cares.
struct Syllable {
  bool stressed = false;
  bool before_pause = false;  ///< a comma or a full stop follows
};

constexpr int kFewestSyllables = 3;
constexpr int kMostSyllables = 10;

/// The eighth of the phrase that each syllable starts on, -1 being a pick-up: stresses fall on the beat,
/// and the line ends on the phrase's long note.
std::vector<int> FitToPhrase(const std::vector<Syllable>& syllables);

}  // namespace lyrabee::authoring
