#include "platform/voice_pitch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "support/sample_media.h"

namespace lyrabee::platform {
namespace {

using test::kVoiceRate;

/// A vowel-like sound: a second of harmonics up to 4 kHz, the second one strongest, as when a resonance lies
/// near it.
std::vector<float> Vowel(double pitch) {
  std::vector<float> samples(kVoiceRate);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kVoiceRate;
    double sum = 0;
    for (int harmonic = 1; harmonic * pitch < 4000; ++harmonic) {
      const double strength = harmonic == 2 ? 1.0 : 0.6 / harmonic;
      sum += strength * std::sin(2 * std::numbers::pi * harmonic * pitch * t);
    }
    samples[i] = static_cast<float>(0.1 * sum);
  }
  return samples;
}

TEST(VoicePitch, FindsThePitchOfVoicesFromDeepToHigh) {
  for (const double pitch : {75.0, 110.0, 180.0, 260.0, 400.0, 550.0}) {
    EXPECT_NEAR(VoicePitch(Vowel(pitch), kVoiceRate), pitch, 0.03 * pitch);
  }
}

TEST(VoicePitch, FindsAMansVoiceAndTheSameVoiceRaised) {
  const std::vector<float> voice = test::HumanVoices()[4].voice.MonoSamples(kVoiceRate);
  const float pitch = VoicePitch(voice, kVoiceRate);
  EXPECT_GT(pitch, 85);
  EXPECT_LT(pitch, 140);
  // Played faster, as if it had been taken at a lower rate.
  EXPECT_NEAR(VoicePitch(voice, kVoiceRate * 3 / 2), 1.5 * pitch, 0.05 * pitch);
}

TEST(VoicePitch, FindsNoneInSilenceOrNoise) {
  std::minstd_rand random;
  std::vector<float> hiss(kVoiceRate);
  for (float& sample : hiss) sample = std::uniform_real_distribution(-0.3F, 0.3F)(random);
  const std::vector<float> silence(kVoiceRate);
  const std::vector<float> too_short(100, 0.5F);
  for (const std::vector<float>& sound : {silence, hiss, too_short, std::vector<float>()}) {
    EXPECT_EQ(VoicePitch(sound, kVoiceRate), 0);
  }
}

}  // namespace
}  // namespace lyrabee::platform
