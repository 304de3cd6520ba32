/*
 * Parses the tunes of a course into phrases of chords and keys, and chooses the eighths on which
 * the syllables of a lyric line are sung. Reading gathers its faults and throws once at the end,
 * so blank phrases that stand in for bad ones never leave. The fitting shares no state with the
 * reading: it knows just the shape of a phrase, seven notes on even eighths with the last one
 * held, and searches for the cheapest placing under two cost functions.
 */
#include "authoring/music/tune.h"

#include <algorithm>
#include <limits>

#include "authoring/music/score.h"
#include "authoring/source_table.h"
#include "base/text.h"

namespace lyrabee::authoring {
namespace {

// Borrows the note parser by adding an octave, which % 12 takes off again: "Am" becomes "A4", then
// root 9 and minor.
std::optional<Chord> ChordNamed(std::string name) {
  const bool minor = name.ends_with('m');
  if (minor) name.pop_back();
  const std::optional<int> key = KeyNamed(name + '4');
  if (!key) return std::nullopt;
  return Chord{.root = *key % 12, .minor = minor};
}

/// Reads "C: C4 E4 G4 E4 | F G: A4 A4 G4".
std::optional<Phrase> PhraseOf(const std::string& source) {
  const std::vector<std::string> bars = text::Split(source, '|');
  if (bars.size() != Phrase::kBars) return std::nullopt;
  Phrase phrase;
  std::vector<std::string> notes;
  for (std::size_t bar = 0; bar < bars.size(); ++bar) {
    const auto halves = SplitOnce(bars[bar], ':');
    if (!halves || halves->first.empty()) return std::nullopt;
    const std::vector<std::string> chords = WordsOf(halves->first);
    const auto first = ChordNamed(chords.front());
    const auto second = ChordNamed(chords.back());
    if (!first || !second) return std::nullopt;
    // A bar with one chord name has the same front and back, so "C:" fills both halves; "F G:" in
    // the second bar fills slots 2 and 3.
    phrase.chords[2 * bar] = *first;
    phrase.chords[2 * bar + 1] = *second;
    std::ranges::copy(WordsOf(halves->second), std::back_inserter(notes));
  }
  // Counted over both bars: the example above gives 4 + 3.
  if (notes.size() != Phrase::kNotes) return std::nullopt;
  for (int i = 0; i < Phrase::kNotes; ++i) {
    const std::optional<int> key = KeyNamed(notes[i]);
    if (!key) return std::nullopt;
    phrase.keys[i] = *key;
  }
  return phrase;
}

constexpr int kPickUp = -1;
// The seventh note, one a beat: 6 beats of 2 eighths after eighth 0.
constexpr int kLongNote = 12;
constexpr int kLastEighth = 14;
// The cost of a place not reached yet, so that any finite cost beats it.
constexpr double kNever = std::numeric_limits<double>::infinity();

/// How awkward it sounds to start the syllable on that eighth.
double PlaceCost(const Syllable& syllable, int eighth) {
  // A pick-up at -1 leaves remainder -1 in both tests and so counts as off the beat: 0 for a weak
  // syllable, 3 for a stressed one.
  if (eighth % 4 == 0) return syllable.stressed ? 0 : 1.2;
  if (eighth % 2 == 0) return syllable.stressed ? 0.7 : 0.2;
  return syllable.stressed ? 3 : 0;
}

/// How awkward it sounds to make it last that many eighths.
double LengthCost(const Syllable& syllable, int eighth, int length) {
  if (length == 1) return syllable.before_pause ? 2 : syllable.stressed ? 0.4 : 0.3;
  const double off_beat = eighth % 2 == 0 ? 0 : 2;
  if (length == 2) return off_beat;
  // Three or four eighths cost 0.5, then the price grows: a stressed syllable held for 6 from a
  // beat costs 3, a weak one 4.
  return off_beat + (length <= 4 ? 0.5 : length * 0.5) + (syllable.stressed ? 0 : 1);
}

struct Fit {
  double cost = kNever;
  std::vector<int> eighths;
};

}  // namespace

Tunes ReadTunes(const std::string& course) {
  Faults faults(course + "/tunes.toml");
  const SourceTable file(faults);
  Tunes tunes;
  for (const std::string& name : file.Keys()) {
    const std::vector<Located> lines = file.Texts(name);
    if (lines.size() != kSongLines) {
      faults.Add(lines.empty() ? 1 : lines[0].line, "a tune has {} lines, not {}", kSongLines, lines.size());
      continue;
    }
    for (int i = 0; i < kSongLines; ++i) {
      const std::optional<Phrase> phrase = PhraseOf(lines[i].text);
      if (!phrase) faults.Add(lines[i].line, "a phrase is written like \"C: C4 E4 G4 E4 | F G: A4 A4 G4\"");
      tunes[name][i] = phrase.value_or(Phrase{});
    }
  }
  faults.ThrowIfAny();
  return tunes;
}

std::vector<int> FitToPhrase(const std::vector<Syllable>& syllables) {
  // The best way to sing the syllables so far, for each eighth that the latest may start on.
  std::map<int, Fit> best;
  // A weak opening syllable prefers the pick-up, at 0.3 against 1.2 on eighth 0 and 2.2 on eighth
  // 2; a stressed one prefers eighth 0, at 0 against 3.3 and 2.7. There must be at least one
  // syllable.
  for (const auto& [eighth, cost] : {std::pair{kPickUp, 0.3}, {0, 0.0}, {2, 2.0}}) {
    best[eighth] = {cost + PlaceCost(syllables[0], eighth), {eighth}};
  }
  for (std::size_t i = 1; i < syllables.size(); ++i) {
    std::map<int, Fit> longer;
    for (const auto& [from, fit] : best) {
      for (int to = from + 1; to <= kLastEighth; ++to) {
        // How long a syllable lasts is known once the next one is placed, so its length is charged
        // here, one step late.
        const double cost =
            fit.cost + LengthCost(syllables[i - 1], from, to - from) + PlaceCost(syllables[i], to);
        // On a tie the earlier `from` stays, as the map is walked in ascending order.
        if (cost >= longer[to].cost) continue;
        longer[to] = {cost, fit.eighths};
        longer[to].eighths.push_back(to);
      }
    }
    best = std::move(longer);
  }
  // Only a weak syllable may trail after the long note has begun.
  const int latest = syllables.back().stressed ? kLongNote : kLastEighth;
  // An end that nothing reached is created here with infinite cost and no eighths. Adding entries
  // to a std::map leaves pointers to others valid, so `chosen` survives the loop below.
  const Fit* chosen = &best[kLongNote];
  for (int eighth = kLongNote + 1; eighth <= latest; ++eighth) {
    if (best[eighth].cost < chosen->cost) chosen = &best[eighth];
  }
  return chosen->eighths;
}

}  // namespace lyrabee::authoring
