/*
 * Turns the phrases of a tune into timed notes for a genre's instruments and renders them to
 * sound. A place is a phrase's position in the piece, and the calls for it only append to one
 * shared list of notes, which Perform then plays, so Perform comes last. TimeOf is the one clock:
 * strokes, lead notes and the timings a caller asks for go through it, and therefore swing
 * together.
 */
#include "authoring/music/band.h"

#include <algorithm>
#include <cmath>

#include "authoring/audio/filters.h"

namespace lyrabee::authoring {
namespace {

constexpr int kStepsPerBar = 16;
constexpr int kBeatsPerPhrase = 4 * Phrase::kBars;
constexpr double kPhraseEnd = 14.8;  // in eighths: the breath before the next line's pick-up
constexpr double kLegato = 0.92;     // the share of its time that a note sounds for
constexpr int kOctave = 12;

// Semitones above the root for one stroke. 'x' and 'o' both end in the full triad, and '6' over a
// minor chord is its seventh, 10, where a major chord has its sixth, 9.
std::vector<int> IntervalsOf(char stroke, Chord chord) {
  const int third = chord.minor ? 3 : 4;
  switch (stroke) {
    case '1':
      return {0};
    case '3':
      return {third};
    case '5':
      return {7};
    case '6':
      return {chord.minor ? 10 : 9};
    case '8':
      return {kOctave};
    case 'p':
      return {0, 7};
    default:
      return {0, third, 7};
  }
}

}  // namespace

std::vector<MelodyNote> MelodyOf(const Phrase& phrase, const std::vector<int>& eighths) {
  std::vector<MelodyNote> melody;
  for (std::size_t i = 0; i < eighths.size(); ++i) {
    const double from = eighths[i];
    // A note lasts until the next begins. The last one, if begun at 12, ends at 14.8; begun at 15
    // it ends at 16, so its length stays positive.
    const double to = i + 1 < eighths.size() ? eighths[i + 1] : std::max(kPhraseEnd, from + 1);
    // There is one key to a beat: eighths 2 and 3 both take keys[1]. The clamp gives an onset
    // outside the phrase the first or last key.
    melody.push_back({phrase.keys[std::clamp(eighths[i] / 2, 0, Phrase::kNotes - 1)], from, to});
  }
  return melody;
}

double Band::TimeOf(int place, double eighth) const {
  // With swing 0.66 at 112 beats a minute, eighth 3 of place 0 is beat 1 plus 0.66, about 0.89
  // seconds. Rounding down, not towards zero, keeps a negative eighth in the beat before the
  // phrase.
  const double beat = std::floor(eighth / 2);
  const double within = eighth - 2 * beat;
  const double share = within < 1 ? within * genre_.swing : std::lerp(genre_.swing, 1.0, within - 1);
  return (place * kBeatsPerPhrase + beat + share) * 60 / genre_.tempo;
}

void Band::Accompany(int place, const Phrase& phrase) {
  for (const Part& part : genre_.parts) {
    for (int step = 0; step < Phrase::kBars * kStepsPerBar; ++step) {
      const std::string_view rest_of_bar = part.pattern.substr(step % kStepsPerBar);
      if (rest_of_bar[0] == '.' || rest_of_bar[0] == '-') continue;
      // Counts the stroke's own step and the dashes after it. If dashes run to the end of the
      // pattern the search finds nothing, and the minimum stops the note at the bar line.
      const auto held =
          static_cast<double>(std::min(rest_of_bar.find_first_not_of('-', 1), rest_of_bar.size()));
      // Chords change every half bar, so steps 0 to 7 take chords[0] and 8 to 15 take chords[1]. A
      // held stroke keeps the chord it began with.
      AddStroke(part, rest_of_bar[0], phrase.chords[step / (kStepsPerBar / 2)], TimeOf(place, step / 2.0),
                TimeOf(place, (step + held) / 2));
    }
  }
}

void Band::Solo(int place, const Phrase& phrase) {
  static const std::vector<std::vector<int>> kRhythms{{0, 2, 4, 5, 6, 8, 10, 12},
                                                      {0, 3, 4, 6, 8, 11, 12},
                                                      {0, 1, 2, 4, 6, 8, 9, 10, 12},
                                                      {0, 2, 4, 7, 8, 10, 12}};
  AddLead(place, MelodyOf(phrase, kRhythms[place % kRhythms.size()]), 92);
}

void Band::Guide(int place, const std::vector<MelodyNote>& melody) { AddLead(place, melody, 58); }

void Band::Finish(int place) {
  constexpr int kCrash = 49;
  const double start = TimeOf(place, 0);
  const double end = TimeOf(place, 4);
  for (const Part& part : genre_.parts) {
    // A part that never plays chords in its pattern, such as a bass, closes on the root alone.
    const bool plays_chords = part.instrument == kDrums || part.pattern.find('x') != std::string_view::npos;
    AddStroke(part, plays_chords ? 'x' : '1', Chord{}, start, end);
  }
  if (genre_.parts[0].instrument == kDrums) notes_.push_back({kDrums, kCrash, 90, start, end - start});
}

Samples Band::Perform(double seconds) const {
  Samples sound = Play(notes_, seconds);
  AddRoom(sound, genre_.room);
  return sound;
}

void Band::AddLead(int place, const std::vector<MelodyNote>& melody, int velocity) {
  for (const MelodyNote& note : melody) {
    const double start = TimeOf(place, note.from);
    notes_.push_back({genre_.lead, note.key + genre_.key + kOctave, velocity, start,
                      kLegato * (TimeOf(place, note.to) - start)});
  }
}

void Band::AddStroke(const Part& part, char stroke, Chord chord, double start, double end) {
  const int velocity = stroke == 'o' ? part.velocity * 2 / 3 : part.velocity;
  const auto add = [&](int key) {
    notes_.push_back({part.instrument, key, velocity, start, kLegato * (end - start)});
  };
  if (part.instrument == kDrums) return add(part.lowest_key);
  // The remainder of a negative number is negative in C++, hence the second one. For lowest key
  // 29, genre key -3 and chord root 0, -32 leaves -8, then 4, and the root is 33.
  const int root =
      part.lowest_key + ((chord.root + genre_.key - part.lowest_key) % kOctave + kOctave) % kOctave;
  for (const int interval : IntervalsOf(stroke, chord)) add(root + interval);
}

Samples BackgroundLoop(const Genre& genre, const Tune& tune) {
  constexpr int kInterlude = 2;  // phrases in which the lead rests, so that the loop breathes
  constexpr double kRingOut = 2;
  Band band(genre);
  for (int place = 0; place < kSongLines + kInterlude; ++place) {
    const bool interlude = place >= kSongLines;
    // The interlude goes through the last two phrases of the tune again, without the lead.
    const Phrase& phrase = tune[interlude ? place - kInterlude : place];
    band.Accompany(place, phrase);
    if (!interlude) band.Solo(place, phrase);
  }
  // The loop's musical length; the sound is rendered two seconds beyond it so that the last notes
  // have time to die away before the wrap.
  const double length = band.TimeOf(kSongLines + kInterlude, 0);
  Samples sound = band.Perform(length + kRingOut);
  WrapIntoLoop(sound, length);
  return sound;
}

}  // namespace lyrabee::authoring
