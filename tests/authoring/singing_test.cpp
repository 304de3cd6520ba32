/*
 * Checks the singing and phonics voices by measuring the sound they produce. Fit turns a pattern
 * of stresses into syllables and returns where FitToPhrase places them, in eighths. PitchAt finds
 * the pitch of a short stretch of samples and how clearly it repeats, which shows whether a note
 * is in tune and whether a phone is voiced.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "authoring/audio/filters.h"
#include "authoring/music/song.h"
#include "authoring/source_table.h"
#include "authoring/voice/phonics.h"

namespace lyrabee::authoring {
namespace {

using testing::ElementsAre;

struct Periodicity {
  double hertz;
  double strength;  ///< near 1 for a tone, near 0 for a hiss
};

/// By autocorrelation over 60 ms from `at`, among the pitches from `lowest` to an octave above.
Periodicity PitchAt(const Samples& sound, double at, double lowest) {
  // Compares the sound with itself `lag` samples later, divided by the mean power of the two
  // stretches. An exact repeat gives 1. The checked at() comes first, so a sound that is too short
  // throws before the unchecked reads.
  const auto likeness = [&](int lag) {
    double product = 0;
    double power = 0;
    for (std::size_t i = SampleCount(at); i < SampleCount(at + 0.06); ++i) {
      product += sound.at(i) * sound.at(i + lag);
      power += (sound[i] * sound[i] + sound[i + lag] * sound[i + lag]) / 2;
    }
    return product / power;
  };
  Periodicity best{0, -1};
  // The search covers one octave, because a wave also repeats after two periods and would match
  // there at half its pitch. From a lowest pitch of 100 Hz it covers lags for 200 Hz down to just
  // above 100 Hz.
  for (int lag = static_cast<int>(kSampleRate / lowest / 2); lag < kSampleRate / lowest; ++lag) {
    if (likeness(lag) > best.strength) best = {static_cast<double>(kSampleRate) / lag, likeness(lag)};
  }
  return best;
}

/// "/" is a stressed syllable and "u" a weak one.
std::vector<int> Fit(std::string_view metre) {
  std::vector<Syllable> syllables;
  for (const char mark : metre) syllables.push_back({.stressed = mark == '/'});
  return FitToPhrase(syllables);
}

TEST(Singing, StressesFallOnTheBeat) {
  // In each pattern the stresses land on 0, 4, 8 and 12, with weak syllables in between. A weak
  // start goes to -1, ahead of the beat.
  EXPECT_THAT(Fit("/u/u/u/"), ElementsAre(0, 2, 4, 6, 8, 10, 12));
  EXPECT_THAT(Fit("u/u/u/u/"), ElementsAre(-1, 0, 2, 4, 6, 8, 10, 12));
  EXPECT_THAT(Fit("/uu/uu/uu/"), ElementsAre(0, 2, 3, 4, 6, 7, 8, 10, 11, 12));
  EXPECT_THAT(Fit("////"), ElementsAre(0, 4, 8, 12));
}

TEST(Singing, EveryLineThatCheckAllowsGetsANoteForEachSyllable) {
  for (int count = kFewestSyllables; count <= kMostSyllables; ++count) {
    for (const char mark : {'/', 'u'}) {
      const std::vector<int> eighths = Fit(std::string(count, mark));
      ASSERT_EQ(std::ssize(eighths), count);
      // Finds a neighbour that does not come later than the one before it; finding none means that
      // no two syllables share a place.
      EXPECT_EQ(std::ranges::adjacent_find(eighths, std::greater_equal()), eighths.end());
    }
  }
}

TEST(Singing, EachVoiceIsInTuneAndOnTime) {
  const Lyric lyric{.words = {"Sheep", "can", "skate"}};
  for (const Voice voice : {Voice::kMan, Voice::kWoman, Voice::kGirl, Voice::kBoy}) {
    const float low = voice == Voice::kMan ? 130 : 240;
    const std::vector<SungNote> notes{{1, 1.6, low}, {1.6, 2.2, low * 1.5F}, {2.2, 3, low * 1.25F}};
    Samples track;
    Sing(track, lyric, Articulate(lyric, voice), notes, voice);
    for (const SungNote& note : notes) {
      // Skips the first 60 ms of the note. For a low of 240 Hz the search runs from 216 to 432 Hz,
      // which holds the three notes at 240, 360 and 300 Hz.
      const Periodicity heard = PitchAt(track, note.start + 0.06, low * 0.9);
      EXPECT_GT(heard.strength, 0.7) << TraitsOf(voice).name;
      // The difference is in cents, hundredths of a semitone: at 130 Hz, 20 cents are about 1.5
      // Hz.
      EXPECT_LT(std::abs(1200 * std::log2(heard.hertz / note.pitch)), 20) << TraitsOf(voice).name;
    }
    EXPECT_NEAR(Seconds(track), 3, 0.1);
  }
}

TEST(Phonics, EveryPhoneCanBeHeardAloneAndOnlyVoicedOnesHum) {
  for (const std::string& phone : WordsOf("aa ae ah ao aw ay eh er ey ih iy ow oy uh uw b ch d dh f g hh jh "
                                          "k l m n ng p r s sh t th v w y z zh")) {
    Samples sound = SayPhoneme({phone});
    EXPECT_NEAR(Loudness(sound), kCommonLoudness - 2.5, 4) << phone;
    // Phones that cannot be held are too brief for the length and pitch checks.
    if (!IsVowel(phone) && !CanBeHeld(phone)) continue;
    EXPECT_GT(Seconds(sound), 0.5) << phone;
    Filter under_the_hiss(2000);
    for (float& sample : sound) sample = static_cast<float>(under_the_hiss.Step(sample).low);
    // Tests both directions: a voiced phone must hum and a voiceless one must not. The filter has
    // taken out the hiss that would hide the hum of a phone such as z.
    EXPECT_EQ(PitchAt(sound, 0.15, 80).strength > 0.4, !IsVoiceless(phone)) << phone;
  }
}

}  // namespace
}  // namespace lyrabee::authoring
