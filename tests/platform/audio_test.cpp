/*
 * Checks sound from file to mix: decoding clips, playing them on the real and the simulated
 * speaker, recording, and changing a voice. Sample files are made with FFmpeg while the tests run.
 * Time moves only when a test calls Advance, so positions and lengths can be compared with plain
 * sums. What is heard is judged by its level, pitch and onset, mostly within a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/files.h"
#include "platform/microphone.h"
#include "platform/openal_speaker.h"
#include "platform/simulated_speaker.h"
#include "platform/voice_effects.h"
#include "support/sample_media.h"
#include "support/temp_dir.h"

namespace lyrabee::platform {
namespace {

using namespace test;

constexpr double kFrame = 1.0 / 60;
// A rising pitch, so that no stretch of it is like another.
const std::string kSweep = "-f lavfi -i aevalsrc=sin(900*t*t+900*t)/2:d=3:s=32000";

// The level of what remains when one signal is taken from the other, near 0 for equal ones. Taken
// by value, since the subtraction overwrites it. Different lengths fail the test, but the common
// part is still compared.
double Difference(std::vector<float> a, const std::vector<float>& b) {
  EXPECT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) a[i] -= b[i];
  return Level(a);
}

TEST(AudioClip, DecodesAndSeeksEachFormatToTheSample) {
  const TempDir dir;
  const AudioClip original = AudioClip::Load(Ffmpeg(kSweep, dir / "sweep.wav"));
  EXPECT_EQ(original.Name(), "sweep");
  // 3 s at 32000 samples a second. The comparisons below rest on this clip, so the test stops here
  // if it is wrong.
  ASSERT_EQ(original.SampleCount(), 96000);

  for (const char* name : {"sweep.wav", "sweep.mp3", "sweep.mp4"}) {
    SCOPED_TRACE(name);
    // Noise substitution is turned off for AAC, since it would put made-up noise in place of the
    // signal. The other losses of compression fit within the tolerance, while a shift in position
    // would not.
    const AudioClip clip = AudioClip::Load(Ffmpeg(kSweep + " -b:a 128k -aac_pns 0", dir / name));
    EXPECT_EQ(clip.Frequency(), 32000);
    EXPECT_EQ(clip.SampleCount(), 96000);
    // The last stretch ends exactly at the clip's end: 94000 + 2000 = 96000.
    for (const int position : {0, 3000, 50001, 94000}) {
      EXPECT_LT(Difference(clip.Samples(position, 2000), original.Samples(position, 2000)), 0.03) << position;
    }
  }
}

TEST(AudioClip, MeasuresWhatACutFileReallyHolds) {
  const TempDir dir;
  const std::string bytes = *files::Read(Ffmpeg(kSweep, dir / "sweep.mp3"));
  // Half the bytes hold about half of the 3 s, whatever length the start of the file may announce.
  EXPECT_NEAR(AudioClip::Decode("", bytes.substr(0, bytes.size() / 2), AudioFormat::kMp3).Length(), 1.5, 0.1);
}

TEST(AudioClip, RefusesWhatIsNotItsFormat) {
  const TempDir dir;
  const std::string wav = Ffmpeg(kSweep, dir / "sweep.wav");
  // A list that names a real sound file. If FFmpeg were left to guess the format, it could open
  // the list and decode that file.
  const std::string playlist = "ffconcat version 1.0\nfile " + wav + "\n";
  for (const AudioFormat format : {AudioFormat::kMp3, AudioFormat::kWav, AudioFormat::kMp4}) {
    EXPECT_FALSE(AudioClip::Decode("", "", format));
    EXPECT_FALSE(AudioClip::Decode("", playlist, format));
  }
  EXPECT_FALSE(AudioClip::Load(dir / "missing.wav"));
}

TEST(AudioClip, DamagedFilesGiveNoneOrAClipThatPlaysToItsEnd) {
  const TempDir dir;
  for (const auto& [name, format] : {std::pair{"a.mp3", AudioFormat::kMp3}, {"a.wav", AudioFormat::kWav}}) {
    for (const std::string& bytes : DamagedCopies(*files::Read(Ffmpeg(kSweep + " -t 1 -ac 2", dir / name)))) {
      const AudioClip clip = AudioClip::Decode("", bytes, format);
      // SampleCount is per channel, while Samples holds all channels interleaved.
      EXPECT_EQ(std::ssize(clip.Samples()), clip.SampleCount() * clip.Channels());
      // A hundred samples of two channels are at most 200 values; fewer may be left near the end.
      EXPECT_LE(clip.Samples(clip.SampleCount() / 2, 100).size(), 200U);
    }
  }
}

// The twin must keep time as the real mixer does, or the driver would prove nothing.
class Speakers : public testing::TestWithParam<bool> {
 protected:
  // Goes in frames of a sixtieth of a second, rounded to whole ones: 0.15 s is 9 frames.
  void Wait(double seconds) {
    for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) speaker->Advance(kFrame);
  }

  // True gives the real mixer writing to memory, false its simulated twin. Each test runs with
  // both.
  std::unique_ptr<Speaker> speaker =
      GetParam() ? std::unique_ptr<Speaker>(new OpenAlSpeaker(OpenAlSpeaker::Output::kMemory))
                 : std::make_unique<SimulatedSpeaker>();
};
INSTANTIATE_TEST_SUITE_P(RealAndSimulated, Speakers, testing::Bool());

TEST_P(Speakers, AVoicePausesSeeksAndEnds) {
  // Starting at 0.5, 2 s of play lead to 2.5, where the pause holds it.
  const auto voice = speaker->Play(Tone(5), {.start = 0.5});
  Wait(2);
  EXPECT_NEAR(voice->Position(), 2.5, 0.01);
  voice->SetPaused(true);
  Wait(3);
  EXPECT_NEAR(voice->Position(), 2.5, 0.01);
  // Seeking moves a paused voice without setting it going. From 4 it then ends between 4.9 and
  // 5.05, and stays at 5.
  voice->Seek(4);
  Wait(1);
  EXPECT_NEAR(voice->Position(), 4, 0.01);
  voice->SetPaused(false);
  Wait(0.9);
  EXPECT_FALSE(voice->HasEnded());
  Wait(0.15);
  EXPECT_TRUE(voice->HasEnded());
  EXPECT_NEAR(voice->Position(), 5, 0.01);
}

TEST_P(Speakers, PitchSpeedsUpAndLoopsGoOn) {
  const auto fast = speaker->Play(Tone(2), {.pitch = 2});
  const auto loop = speaker->Play(Tone(0.7), {.loop = true});
  // With no length to repeat, a loop must end at once rather than go round for ever.
  const auto empty_loop = speaker->Play(Tone(0), {.loop = true});
  Wait(1.05);
  EXPECT_TRUE(fast->HasEnded());
  EXPECT_TRUE(empty_loop->HasEnded());
  Wait(4);
  EXPECT_FALSE(loop->HasEnded());
  // 5.05 s are seven rounds of 0.7 s and 0.15 s of the eighth.
  EXPECT_NEAR(loop->Position(), 0.15, 0.01);
}

TEST(OpenAlSpeaker, MixesWithoutGapsAndGoesOnAfterAStall) {
  OpenAlSpeaker speaker(OpenAlSpeaker::Output::kMemory);
  const auto heard = [&](double seconds) {
    speaker.Advance(seconds);
    std::vector<float> left;
    // Every other value is the left channel. Dividing by 32768 brings 16-bit samples into the
    // range from -1 to 1.
    for (std::size_t i = 0; i < speaker.LastMix().size(); i += 2)
      left.push_back(speaker.LastMix()[i] / 32768.0F);
    return left;
  };
  auto voice = speaker.Play(Tone(9, 600), {});
  // The first tenth is thrown away, so that the start of the sound does not lower the reference
  // level.
  heard(0.1);
  const double full = Level(heard(0.1));
  EXPECT_GT(full, 0.1);
  // Two seconds, frame by frame. A gap would pull the level of its frame below the 5 % allowed.
  for (int frame = 0; frame < 120; ++frame) ASSERT_NEAR(Level(heard(kFrame)), full, full / 20) << frame;

  heard(3);  // Longer than what is queued.
  const double position = voice->Position();
  // 2.2 s were mixed before the stall, so more than 1.2 s of it must have been played.
  EXPECT_GT(position, 3.4);
  voice->SetVolume(0.5);
  heard(0.1);
  const std::vector<float> quieter = heard(0.5);
  EXPECT_NEAR(Level(quieter), full / 2, full / 20);
  EXPECT_NEAR(Pitch(quieter, kOutputFrequency), 600, 5);
  EXPECT_NEAR(voice->Position(), position + 0.6, 0.01);

  // Letting go of the voice silences it, though 9 s were asked for.
  voice = nullptr;
  heard(0.1);
  EXPECT_LT(Level(heard(0.1)), 0.001);
}

TEST(OpenAlSpeaker, RestsWhileNothingPlaysAndWakesForTheNextSoundFromItsFirstSample) {
  OpenAlSpeaker speaker(OpenAlSpeaker::Output::kMemory);
  // Frame by frame, as the app goes.
  const auto heard = [&](double seconds) {
    std::vector<float> left;
    for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
      speaker.Advance(kFrame);
      for (std::size_t i = 0; i < speaker.LastMix().size(); i += 2)
        left.push_back(speaker.LastMix()[i] / 32768.0F);
    }
    return left;
  };
  const AudioClip tone = Tone(0.3, 600);
  auto voice = speaker.Play(tone, {});
  // The first frame from a fresh speaker, kept to compare with the first one after a rest.
  const std::vector<float> awake_start = heard(kFrame);
  EXPECT_GT(Level(awake_start), 0.1);
  heard(0.3);
  EXPECT_TRUE(voice->HasEnded());
  heard(0.3);
  EXPECT_FALSE(speaker.IsResting());  // A short pause between two sounds keeps it going.
  heard(0.3);
  ASSERT_TRUE(speaker.IsResting());
  EXPECT_EQ(Level(heard(kFrame)), 0);

  // A paused voice leaves it resting, and going on wakes it.
  const auto paused = speaker.Play(Tone(2, 300), {});
  paused->SetPaused(true);
  heard(1);
  EXPECT_TRUE(speaker.IsResting());
  paused->SetPaused(false);
  // Awake at once, before any time has passed.
  EXPECT_FALSE(speaker.IsResting());
  EXPECT_NEAR(Pitch(heard(0.2), kOutputFrequency), 300, 5);
  paused->SetPaused(true);
  heard(1);
  ASSERT_TRUE(speaker.IsResting());

  // The next sound is mixed at once, from its first sample, as on a device that never rested.
  voice = speaker.Play(tone, {});
  EXPECT_FALSE(speaker.IsResting());
  const std::vector<float> woken_start = heard(kFrame);
  EXPECT_LT(Difference(woken_start, awake_start), 0.001);
  heard(0.1);
  EXPECT_NEAR(voice->Position(), 0.1 + kFrame, 0.01);
}

TEST(Microphone, FillsItsClipAsTimePassesAndStopsWhenThatIsFull) {
  SimulatedMicrophone microphone;
  microphone.Feed(Tone(1, 440, 0.25));
  // The clip is handed out at the start and fills while recording: 2 s at 8000 make 16000 samples,
  // of which the last 12000 are still silent after 0.5 s.
  const AudioClip clip = microphone.Start(2, 8000);
  microphone.Advance(0.5);
  EXPECT_EQ(microphone.Position(), 4000);
  EXPECT_NEAR(Onset(clip), 0.25, 0.005);
  EXPECT_EQ(Level(clip.Samples(4000, 12000)), 0);
  microphone.Advance(2);
  EXPECT_FALSE(microphone.IsRecording());
  // From 0.25 s to 1.25 s, which is just where the tone lies.
  EXPECT_NEAR(Pitch(clip.Samples(2000, 8000), 8000), 440, 2);
}

TEST(VoiceEffects, ChangeTheVoiceAndKeepItsTiming) {
  const AudioClip voice = Tone(2, 800, 1);
  // The girl's voice is 1.4 times as high and the uncle's 0.75 times; the other effects keep the
  // pitch.
  const std::pair<VoiceEffect, double> pitches[] = {
      {VoiceEffect::kNormal, 800},      {VoiceEffect::kYoungGirl, 1120}, {VoiceEffect::kUncle, 600},
      {VoiceEffect::kSingingRoom, 800}, {VoiceEffect::kMegaphone, 800},  {VoiceEffect::kFan, 800},
      {VoiceEffect::kHexa, 800}};
  for (const auto& [effect, pitch] : pitches) {
    SCOPED_TRACE(static_cast<int>(effect));
    const AudioClip changed = ApplyVoiceEffect(voice, effect);
    ASSERT_EQ(changed.SampleCount(), voice.SampleCount());
    EXPECT_NEAR(Onset(changed), 1, 0.05);
    // From 1.5 s to 2.5 s, well clear of the onset at 1 s.
    EXPECT_NEAR(Pitch(changed.Samples(24000, 16000), kVoiceRate), pitch, 25);
    // Both ways at once: the normal voice must stay as it was, and each other effect must be
    // noticeable.
    EXPECT_EQ(Difference(changed.Samples(), voice.Samples()) > 0.03, effect != VoiceEffect::kNormal);
    // A clip of one millisecond keeps its 16 samples too.
    EXPECT_EQ(ApplyVoiceEffect(Tone(0.001), effect).SampleCount(), 16);
  }
  EXPECT_FALSE(ApplyVoiceEffect({}, VoiceEffect::kFan));
}

}  // namespace
}  // namespace lyrabee::platform
