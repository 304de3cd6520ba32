/*
 * Records a whole song twice over the same timing: the band alone, and the band with the singer.
 * The tune's last phrase serves as an introduction at place 0, the sung lines follow from place 1,
 * and a closing chord comes after them. Band times both its own notes and the singer's, which
 * keeps the two recordings and the reported times in step.
 */
#include "authoring/music/song.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "authoring/audio/filters.h"
#include "authoring/music/band.h"
#include "authoring/source_table.h"
#include "base/text.h"

namespace lyrabee::authoring {
namespace {

constexpr double kBandBehindSinger = -8;  // decibels: the words are what is being taught
constexpr double kBandAlone = -3;         // and the child's own voice must carry over it

/// The dictionary stresses every one-syllable word, but a singer passes lightly over these.
bool IsLightWord(const std::string& word) {
  static const std::vector<std::string> kLight = WordsOf(
      "a an the and or but of to in on at for with from by as is are am was has his her its it it's my your "
      "our we he "
      "she i you can will");
  // Compares the entire word, so one with a comma attached is not light.
  return std::ranges::find(kLight, text::ToLower(word)) != kLight.end();
}

/// How far below the tune, as written for a child, the voice sings it.
int OctaveDrop(Voice voice) { return voice == Voice::kMan ? 12 : 0; }

}  // namespace

// Every vowel makes one syllable. The last word of the line keeps its stress even if it is a light
// one.
std::vector<Syllable> SyllablesOf(const Lyric& lyric, const Speech& speech) {
  std::vector<Syllable> syllables;
  int previous_word = -1;
  for (const Speech::Phone& phone : speech.phones) {
    if (!IsVowel(phone.name)) continue;
    const std::string& word = lyric.words.at(phone.word);
    // Only a word's last syllable can come before a pause. In "running," the first is marked too,
    // until the second clears it. The initial -1 keeps the first vowel from reaching back into an
    // empty list.
    if (std::exchange(previous_word, phone.word) == phone.word) syllables.back().before_pause = false;
    const bool ends_line = phone.word == speech.phones.back().word;
    syllables.push_back({.stressed = phone.stressed && (ends_line || !IsLightWord(word)),
                         .before_pause = std::ispunct(static_cast<unsigned char>(word.back())) != 0});
  }
  return syllables;
}

Recording RecordSong(const std::vector<Lyric>& lyrics, const Tune& tune, const Genre& genre) {
  Recording recording;
  Band band(genre);
  band.Accompany(0, tune.back());
  band.Solo(0, tune.back());
  Samples voice;
  for (int line = 0; line < kSongLines; ++line) {
    const int place = line + 1;
    const Speech speech = Articulate(lyrics[line], genre.singer);
    // Singer and guide share this melody, so they move together.
    const std::vector<MelodyNote> melody =
        MelodyOf(tune[line], FitToPhrase(SyllablesOf(lyrics[line], speech)));
    band.Accompany(place, tune[line]);
    if (!genre.rapped) band.Guide(place, melody);
    std::vector<SungNote> notes;
    for (const MelodyNote& note : melody) {
      // A rapped line has no pitch, given as 0. For a man in Rock, key 60 becomes 60 - 1 - 12 =
      // 47, about 123 Hz.
      notes.push_back({band.TimeOf(place, note.from), band.TimeOf(place, note.to),
                       genre.rapped ? 0 : HertzOf(note.key + genre.key - OctaveDrop(genre.singer))});
    }
    Sing(voice, lyrics[line], speech, notes, genre.singer);
    recording.line_starts.push_back(notes[0].start);
  }
  band.Finish(kSongLines + 1);

  // Whole milliseconds, so that the measures as written add up to the song exactly.
  const auto end_measure = [&](double time) {
    recording.measure_ends.push_back(std::round(time * 1000) / 1000);
  };
  // The first entry ends the introduction and the next ones end the lines.
  for (int place = 1; place <= kSongLines + 1; ++place) end_measure(band.TimeOf(place, 0));
  // The close is a full bar of eight eighths, though its chord is written for only four, which
  // leaves time to ring.
  end_measure(band.TimeOf(kSongLines + 1, 8));
  const double length = recording.measure_ends.back();

  recording.accompaniment = band.Perform(length);
  recording.accompaniment.resize(SampleCount(length));
  Fade(recording.accompaniment, 0, 0.5);
  Level(recording.accompaniment, kBandAlone);

  AddRoom(voice, genre.room / 2);
  Level(voice);
  recording.sung = std::move(voice);
  // The band already stands at -3, so going to -8 takes another 5 decibels off, a factor of about
  // 0.56.
  MixInto(recording.sung, recording.accompaniment, 0,
          static_cast<float>(std::pow(10, (kBandBehindSinger - kBandAlone) / 20)));
  // The voice may end earlier or later than the band; both recordings must have the same length.
  recording.sung.resize(recording.accompaniment.size());
  Level(recording.sung);
  return recording;
}

}  // namespace lyrabee::authoring
