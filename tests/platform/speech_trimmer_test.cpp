#include "platform/speech_trimmer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "support/sample_media.h"

namespace lyrabee::platform {
namespace {

using test::kVoiceRate;

constexpr std::size_t kFrame = kVoiceRate / 100;

/// Two seconds of a room's noise at `background`, with a vowel at 0.3 from 1 s to 1.3 s and a soft consonant,
/// a burst of noise at `consonant`, from 0.5 s to 0.65 s: further before the vowel than the margin that the
/// trimmer keeps around loud frames.
std::vector<float> Word(float background, float consonant) {
  std::minstd_rand random;
  std::normal_distribution<float> noise;
  std::vector<float> samples(2 * kVoiceRate);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kVoiceRate;
    samples[i] = background * noise(random);
    if (t >= 0.5 && t < 0.65) samples[i] += consonant * noise(random);
    if (t >= 1 && t < 1.3)
      samples[i] += static_cast<float>(0.3 * std::sqrt(2) * std::sin(2 * std::numbers::pi * 200 * t));
  }
  return samples;
}

/// Frames of the trimmed sound, less the quiet margins before and after.
std::size_t KeptFrames(const std::vector<float>& samples) {
  constexpr std::size_t kQuietMargins = 2 * 15;
  return TrimToSpeech(samples, kVoiceRate).size() / kFrame - kQuietMargins;
}

TEST(TrimToSpeech, KeepsASoftConsonantInANoisyRoomAndCutsThePausesAround) {
  // The vowel and the consonant, each with 15 frames on either side; the 5 frames of the pause between those
  // margins go, as do the half second before the consonant and the 0.7 s after the vowel.
  constexpr std::size_t kBoth = (30 + 30) + (15 + 30);
  constexpr std::size_t kVowelAlone = 30 + 30;
  // A consonant 22 dB below the vowel, in a quiet room and in one whose noise lies 28 dB below the vowel: a
  // threshold 8 dB above that noise cut it.
  EXPECT_NEAR(KeptFrames(Word(0.3F * 0.001F, 0.3F * 0.08F)), kBoth, 2);
  EXPECT_NEAR(KeptFrames(Word(0.3F * 0.04F, 0.3F * 0.08F)), kBoth, 2);
  // In a room so loud that the consonant does not stand out from it, the vowel alone is speech.
  EXPECT_NEAR(KeptFrames(Word(0.3F * 0.08F, 0.3F * 0.02F)), kVowelAlone, 2);
}

}  // namespace
}  // namespace lyrabee::platform
