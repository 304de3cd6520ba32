/*
 * Measures a speech scorer against real and synthesized recordings: a voice paired with its own
 * line must score high, a line read in part lands in between, and a different line mostly scores
 * exactly 0. The fixture owns the scorer and the sample lines, and most tests first alter a voice
 * by cutting, repitching or padding it, then pass it to the scorer. Tests over the whole sample
 * list count successes and ask for nine in ten, so one misheard recording among them does not fail
 * the run.
 */
#include "platform/speech_scorer.h"

#include <gtest/gtest.h>

#include <random>

#include <fmt/core.h>

#include "base/files.h"
#include "support/sample_media.h"
#include "support/temp_dir.h"

namespace lyrabee::platform {
namespace {

using namespace test;

class Scorer : public testing::Test {
 protected:
  // A missing score makes value() throw and so fails the test; tests that expect no score call the
  // scorer directly instead.
  float Score(const AudioClip& voice, const std::string& line) { return scorer.Score(voice, line).value(); }
  static AudioClip Clip(std::vector<float> samples, int rate = kVoiceRate) {
    return AudioClip::FromSamples("", std::move(samples), 1, rate);
  }
  /// The voice with its pitch and resonances scaled by `factor`, and its tempo kept.
  static AudioClip Repitched(const AudioClip& voice, const char* factor) {
    const TempDir dir;
    // The raw file has no header, so the format, rate and single channel named in the ffmpeg
    // command must match these samples, or the voice would come out at a wrong pitch and length.
    const std::vector<float> samples = voice.MonoSamples(kVoiceRate);
    EXPECT_TRUE(files::Write(
        dir / "voice.raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)}));
    return AudioClip::Load(Ffmpeg(fmt::format("-f f32le -ar {} -ac 1 -i {} -af rubberband=pitch={}",
                                              kVoiceRate, dir / "voice.raw", factor),
                                  dir / "voice.wav"));
  }

  SpeechScorer scorer;
  // Tests pick samples by index, up to 10, so the order matters and the list needs at least 11
  // entries.
  const std::vector<SpokenLine> lines = HumanVoices();
};

TEST_F(Scorer, TellsRightLinesFromHalfAndWrongOnes) {
  const char* const wrong_lines[] = {"The cat is on the mat.", "Can you see the big pig?", "Look!",
                                     "I like to jump in the mud.", "Meg has a red hat."};
  int good = 0;
  int refused = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& [voice, text] = lines[i];
    good += Score(voice, text) >= 0.8;
    refused += Score(voice, wrong_lines[i % std::size(wrong_lines)]) == 0;
    // Five places on, wrapping at the end, is always another entry in a list of this length: with
    // 11 lines, i = 8 gives 13 % 11 = 2.
    refused += Score(voice, lines[(i + 5) % lines.size()].text) == 0;
    // Half a reading must earn something but stay below the 0.8 that counts as good, and this
    // holds for every sample, not for nine in ten.
    const float half = Score(Clip(voice.Samples(0, voice.SampleCount() / 2)), text);
    EXPECT_GT(half, 0) << text;
    EXPECT_LT(half, 0.8) << text;
  }
  EXPECT_GE(good, 0.9 * lines.size());
  // Each sample has two chances to be refused, hence the factor 2: 11 lines give 22 chances, of
  // which 19.8, so at least 20, must score 0.
  EXPECT_GE(refused, 0.9 * 2 * lines.size());
}

TEST_F(Scorer, HearsWhatIsLeftOfALineReadInPart) {
  // Its second half, or its start and end with some eight words between them left out.
  const auto& [voice, text] = lines[9];
  // Pins the sample that the cuts below were chosen for; a reordered list stops here rather than
  // failing obscurely later.
  ASSERT_EQ(text.find("and mister john"), 0U);
  const std::int64_t third = voice.SampleCount() / 3;
  std::vector<float> ends = voice.Samples(0, third);
  // The last third follows the first directly, with no silence to mark where the words are
  // missing.
  for (const float sample : voice.Samples(2 * third, third)) ends.push_back(sample);
  const std::int64_t half = voice.SampleCount() / 2;
  for (const AudioClip& part : {Clip(voice.Samples(half, voice.SampleCount() - half)), Clip(ends)}) {
    const float score = Score(part, text);
    EXPECT_GT(score, 0);
    EXPECT_LT(score, 0.8);
  }
}

TEST_F(Scorer, HearsAChildsVoiceAndStillRefusesOtherLines) {
  // Raised 4 and 7 semitones with the tempo kept: a child's pitch, and the resonances of a shorter vocal
  // tract. Another line read in that voice is still refused.
  for (const char* raise : {"1.26", "1.5"}) {
    // The counts start afresh for each pitch, so a good result at one cannot make up for a poor
    // one at the other.
    int good = 0;
    int refused = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The factor is a frequency ratio, 2^(n/12) for n semitones: 2^(4/12) is about 1.26 and
      // 2^(7/12) about 1.5.
      const AudioClip child = Repitched(lines[i].voice, raise);
      // An altered voice needs only 0.5 to count as heard, but a wrong line must still score
      // exactly 0.
      good += Score(child, lines[i].text) >= 0.5;
      refused += Score(child, lines[(i + 5) % lines.size()].text) == 0;
    }
    EXPECT_GE(good, 0.9 * lines.size()) << raise;
    EXPECT_GE(refused, 0.9 * lines.size()) << raise;
  }
}

TEST_F(Scorer, HearsTheHighestVoicesAndStillRefusesOtherLines) {
  // Raised an octave with the tempo kept: voices of 150-265 Hz, with resonances higher than a small child's.
  int good = 0;
  int refused = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const AudioClip high = Repitched(lines[i].voice, "2");
    good += Score(high, lines[i].text) >= 0.5;
    refused += Score(high, lines[(i + 5) % lines.size()].text) == 0;
  }
  EXPECT_GE(good, 0.9 * lines.size());
  EXPECT_GE(refused, 0.9 * lines.size());
}

TEST_F(Scorer, HearsTheDeepestVoicesAndStillRefusesOtherLines) {
  // Lowered 4 semitones with the tempo kept: voices of 60-105 Hz, deeper than most the model learned from.
  int good = 0;
  int refused = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Four semitones down is 2^(-4/12), about 0.7937.
    const AudioClip deep = Repitched(lines[i].voice, "0.7937");
    good += Score(deep, lines[i].text) >= 0.5;
    refused += Score(deep, lines[(i + 5) % lines.size()].text) == 0;
  }
  EXPECT_GE(good, 0.9 * lines.size());
  EXPECT_GE(refused, 0.9 * lines.size());
}

TEST_F(Scorer, HearsOneWrongWord) {
  ASSERT_EQ(lines[4].text, "ten of clubs");
  // Two words of three are right, a plain share of 0.67, so the wrong word has to cost more than
  // its share.
  EXPECT_LT(Score(lines[4].voice, "ten of hearts"), 0.6);
  EXPECT_LT(Score(lines[0].voice, "go backward ten meters"), 0.6);
}

TEST_F(Scorer, RefusesAWordWhoseSoundsItFindsInAShortStretch) {
  // Slowed down, each recording holds something like the other word's phones, a few frames each.
  const TempDir dir;
  // The first pair spells out its type so that the list has one; the braces after it are converted
  // to it.
  for (const auto& [file, wrong] : {std::pair{"paint", "balloons"}, {"top", "turtle"}}) {
    const AudioClip voice = AudioClip::Load(
        Ffmpeg(fmt::format("-i /usr/share/qabcs/abcs/en/sounds/words/{}.ogg", file), dir / "voice.wav"));
    // The file name doubles as the word spoken. The same 0.5 divides the right word from the wrong
    // one.
    EXPECT_GE(Score(voice, file), 0.5) << file;
    EXPECT_LT(Score(voice, wrong), 0.5) << wrong;
  }
}

TEST_F(Scorer, HearsAHighQuietVoiceAmidLongSilence) {
  for (const std::size_t i : {0, 4, 5, 10}) {
    // Two seconds of zeros come before the voice and five after it, with the voice itself at a
    // twentieth of its level, 26 dB down.
    std::vector<float> samples(2 * kVoiceRate);
    for (const float sample : lines[i].voice.Samples()) samples.push_back(sample / 20);
    samples.resize(samples.size() + std::size_t{5} * kVoiceRate);
    // Declaring a rate 1.3 times higher raises pitch and tempo together, unlike Repitched, and
    // shortens the silences too: 5 s become about 3.8 s.
    EXPECT_GE(Score(Clip(samples, kVoiceRate * 13 / 10), lines[i].text), 0.7) << lines[i].text;
  }
}

TEST_F(Scorer, HearsAVoiceRecordedCleanerThanAnyRoom) {
  // A studio's recordings, cut close around the voice and perfectly silent beyond it.
  const TempDir dir;
  for (const auto& [file, text] :
       {std::pair{"chow", "chow"}, {"b7", "bamboo seven"}, {"dangerousgame", "dangerous game"}}) {
    const AudioClip voice = AudioClip::Load(
        Ffmpeg(fmt::format("-i /usr/share/kajongg/voices/male2/{}.ogg", file), dir / "voice.wav"));
    EXPECT_GE(Score(voice, text), 0.5) << text;
  }
}

TEST_F(Scorer, GivesNothingForSilenceOrNoise) {
  // The default seed gives the same noise on every run.
  std::minstd_rand random;
  std::vector<float> bursts(std::size_t{3} * kVoiceRate);
  for (std::size_t i = 0; i < bursts.size(); ++i) {
    // Stretches of 5000 samples alternate: 0 to 4999 stay silent, 5000 to 9999 are noise, and so
    // on.
    if (i / 5000 % 2 == 1) bursts[i] = std::uniform_real_distribution(-0.3F, 0.3F)(random);
  }
  for (const AudioClip& sound :
       {Tone(0, 0, 3), Tone(0), Tone(0.01, 300, 0.02), Tone(2, 300, 1), Clip(bursts)}) {
    // Sound without speech is still judged: it gets a score of 0, not a missing score.
    for (const char* line : {"Yes!", "The cat is on the mat."}) EXPECT_EQ(Score(sound, line), 0) << line;
  }
}

TEST_F(Scorer, ReadsMarkupAndWordsThatNoDictionaryHas) {
  const TempDir dir;
  const AudioClip voice =
      AudioClip::Load(Ffmpeg("-f lavfi -i flite=voice=rms:text=pip-can't-zib-the-blorp", dir / "line.wav"));
  // The voice says the bare words, so the quotes, tags and signs must drop out without splitting a
  // word: "P[-]ip" has to read as "Pip".
  EXPECT_GE(Score(voice, "“[b]P[-]ip can’t $z$ib the <color=#FF0000>blorp</color>!”"), 0.8);
  // Three of the five words do match, a share of 0.6, which the score must stay below.
  EXPECT_LT(Score(voice, "Pip can't snoof the drazzle."), 0.6);
}

TEST_F(Scorer, CannotJudgeWithoutARecordingOrALine) {
  // These checks ask whether a score exists at all; a score of 0 would fail them.
  EXPECT_FALSE(scorer.Score({}, "Hello"));
  std::string endless;
  for (int i = 0; i < 500; ++i) endless += "la ";
  // An empty line, one with no Latin letters and an invalid UTF-8 byte, and one of 500 words.
  for (const std::string& line : {std::string(), std::string("안녕?! \xFF["), endless}) {
    EXPECT_FALSE(scorer.Score(lines[4].voice, line));
  }
}

}  // namespace
}  // namespace lyrabee::platform
