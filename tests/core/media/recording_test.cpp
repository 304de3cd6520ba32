/*
 * Tests the path from microphone and scene to saved files: WAV writing and trimming, voice
 * recording with its level meter, and filming a node together with the voice. The recording tests
 * start the manager, let simulated time pass, stop it and read the files back, since what matters
 * is their content and timing. Others fill the disk, unplug the microphone or restart the app
 * midway, and check what remains in the temporary folders.
 */
#include "base/files.h"
#include "core/content/media_readers.h"
#include "core/media/record_manager.h"
#include "core/media/sav_wav.h"
#include "core/media/video_take.h"
#include "core_support/core_fixture.h"
#include "engine/widgets/picture.h"
#include "platform/video_file.h"
#include "support/full_disk.h"
#include "support/sample_media.h"

namespace lyrabee::Container {
namespace {

using namespace std::string_literals;
using test::kVoiceRate;
using test::Tone;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Recording : public test::CoreFixture {
 protected:
  static RecordManager& Manager() { return RecordManager::Instance(); }
  static AudioClip Clip(std::vector<float> samples) {
    return AudioClip::FromSamples("", std::move(samples), 1, kVoiceRate);
  }
  static Placed<Swatch> AddStage() {
    return App::Root().Add<Swatch>("Stage", Color{1, 0, 0}).Sized(kDesignSize);
  }
};

TEST_F(Recording, AWavFileHasItsOwnLayoutAndReadsBack) {
  // The name has no extension and its folder does not exist yet; Save adds ".wav" and makes the
  // folder.
  ASSERT_TRUE(SavWav::Save(dir / "new/line", Clip({1, -1, 0.5, 7})));
  // The s suffix keeps the zero bytes, where a plain literal would end at the first one. The last
  // sample, 7, is beyond full scale and is written with the same two bytes as 1.
  EXPECT_EQ(files::Read(dir / "new/line.wav"),
            "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x80\x3E\0\0\0\x7D\0\0\2\0\x10\0data\x08\0\0\0"
            "\xFF\x7F\x01\x80\xFF\x3F\xFF\x7F"s);

  // A relative name is placed in the data folder, and an extension in capitals is not followed by
  // another.
  ASSERT_TRUE(SavWav::Save("long.WAV", Tone(3)));
  EXPECT_EQ(ReadAudio(data + "/long.WAV").SampleCount(), 48000);
  EXPECT_FALSE(SavWav::Save(dir / "none", {}));
  // When the disk is full the save fails, and the three-second file already under that name must
  // survive: 3 times 16000 samples is 48000.
  const test::FullDisk full;
  EXPECT_FALSE(SavWav::Save("long.WAV", Tone(1)));
  EXPECT_EQ(ReadAudio(data + "/long.WAV").SampleCount(), 48000);
}

// The margin is 1600 samples on each side, cut off at the clip's ends. In the first case the start
// is 32000 - 1600 = 30400 and the end 47999 + 1600 = 49599, which keeps 19199. In the fourth the
// start stops at 0 and the end is 100 + 1600 = 1700. The samples are negative, so loudness has to
// be judged by size, not sign.
TEST_F(Recording, TrimmingKeepsATenthOfASecondAroundTheVoice) {
  const struct {
    int length, loud_from, loud_to, kept;
  } cases[] = {{160000, 32000, 48000, 19199},
               {16000, 0, 16000, 15999},
               {16000, 0, 0, 1599},
               {16000, 100, 101, 1700},
               {1, 0, 1, 0},
               {0, 0, 0, 0}};
  for (const auto& c : cases) {
    std::vector<float> samples(c.length);
    std::fill(samples.begin() + c.loud_from, samples.begin() + c.loud_to, -0.5);
    const AudioClip trimmed = SavWav::TrimSilence(Clip(samples), 0);
    EXPECT_EQ(trimmed.SampleCount(), c.kept);
    EXPECT_EQ(static_cast<bool>(trimmed), c.kept > 0);
  }
}

TEST_F(Recording, TheVoiceIsRecordedUnheardWithALevelMeter) {
  Machine().MicrophoneTwin().Feed(Tone(1, 440, 1));
  std::vector<float> levels;
  // The length is cut to whole seconds, so 5.9 gives a clip of 5.
  Manager().StartRecordVoice(5.9, kVoiceRate);
  Manager().StartSpectrum(3, Do<float>([&](float level) { levels.push_back(level); }));
  EXPECT_EQ(Manager().acRecordClip.Length(), 5);
  Wait(0.9);
  EXPECT_EQ(levels.back(), 0);
  // The tone sets in after one second of silence: the level is still zero at 0.9 and high at 1.9.
  // Metering keeps a source playing, yet none of it may reach the speaker.
  Wait(1);
  EXPECT_GT(levels.back(), 0.9);
  EXPECT_TRUE(Manager().audioSource->IsPlaying());
  EXPECT_THAT(Machine().SpeakerTwin().Audible(), IsEmpty());
  Wait(1.5);
  EXPECT_EQ(levels.size(), 53U);
  EXPECT_FALSE(Manager().audioSource->IsPlaying());
  Manager().StopRecordVoice();
  // Stopping trims the clip to the one-second tone plus a tenth of a second on both sides.
  EXPECT_NEAR(Manager().acRecordClip.Length(), 1.2, 0.001);
}

TEST_F(Recording, WithoutAMicrophoneItRecordsSilence) {
  Machine().MicrophoneTwin().Unplug();
  Manager().StartRecordVoice(2, kVoiceRate);
  Manager().StartSpectrum(2, Do<float>([](float) { FAIL(); }));
  Wait(1);
  Manager().StopRecordVoice();
  // The same 1599 samples are left as when a silent clip is trimmed.
  EXPECT_EQ(Manager().acRecordClip.SampleCount(), 1599);
  EXPECT_THAT(Log(), HasSubstr("No microphone"));
}

TEST_F(Recording, ASlowSaveOutlastsAStopAndItsFileLastsUntilTheNextStart) {
  const std::string path = Manager().GetCurTimeSaveFileName(RecordFileType::None);
  EXPECT_EQ(path, dir / "cache/RecordTempData/20260305090700");
  // Five seconds of sound take more than two frames to save, so the stop below falls in the middle
  // of the work and must not cancel it.
  Manager().AsyncSaveWav(path, Tone(5), Note("saved"));
  Step(2);
  Manager().StopRecordVoice();
  EXPECT_THAT(shell->calls, IsEmpty());
  Step();
  EXPECT_THAT(shell->calls, ElementsAre("saved"));
  EXPECT_EQ(files::Read(path + ".wav"), SavWav::Encode(Tone(5)));
  Restart();
  EXPECT_THAT(files::ListFiles(Manager().TempFolderPath), IsEmpty());
}

TEST_F(Recording, QuietDevicesAreAmplifiedInPlace) {
  for (const auto& [model, quiet] : {std::pair{"lg v498", true}, {"LG V4981", false}}) {
    Machine().device.model = model;
    EXPECT_EQ(Manager().IsChangeVolume(), quiet);
  }
  // Tripled, 0.25 and -0.125 stay in range, but 0.5 and -0.4 would pass full scale and become 0.
  // The clip passed in is itself changed and returned.
  const AudioClip clip = Clip({0.25, 0.5, -0.4, -0.125});
  EXPECT_EQ(RecordManager::ChangeClipVolume(clip, 3), clip);
  EXPECT_THAT(clip.Samples(), ElementsAre(0.75, 0, 0, -0.375));
}

TEST_F(Recording, AVideoHasTheSceneAndTheVoiceInStepAndIsSavedWithItsThumbnail) {
  const auto stage = AddStage();
  // This white sheet covers the stage on the screen but is not part of it, so it must not appear
  // in the film or the thumbnail.
  App::Root().Add<Swatch>("Buttons", kWhite).Sized(kDesignSize);
  Machine().MicrophoneTwin().Feed(Tone(1, 440, 0.5));
  Manager().StartRecord(stage, {}, 60.5);
  // A start during filming is ignored: the values below come from the first call, 60.5 rounded up
  // to 61 with one more second for the sound.
  Manager().StartRecord(stage, {}, 1);
  EXPECT_EQ(Manager().record_time, 61);
  EXPECT_EQ(Manager().acRecordClip.Length(), 62);
  Wait(0.5);
  stage->SetTint({0, 0, 1});
  Wait(0.5);
  Manager().StopRecord(Note("finished"), Note("failed"));
  Manager().StopRecord(Note("finished twice"));
  EXPECT_THAT(shell->calls, IsEmpty());
  Step();

  const std::string song = dir / "song";
  ASSERT_TRUE(files::Write(song + ".mp4", "older"));
  // Saving moves the film out of the temporary folder and replaces the older file. The next call
  // finds nothing left to save but still runs its action.
  Manager().SaveVideo(song, Note("saved"));
  Manager().SaveVideo(dir / "nothing", Note("saved nothing"));
  EXPECT_THAT(shell->calls, ElementsAre("finished", "saved", "saved nothing"));
  EXPECT_THAT(files::ListFiles(Manager().GetTempVideoPath()), IsEmpty());
  EXPECT_GT(ReadSprite(song + ".jpg").PixelAt(1900, 1000).r, 0.9);

  const auto video = platform::VideoFile::Open(song + ".mp4");
  ASSERT_TRUE(video);
  EXPECT_NEAR(video->Duration(), 1, 0.05);
  // The scene turns blue and the tone begins at the same half second, so these checks compare
  // picture and sound on one clock.
  EXPECT_NEAR(test::Onset(video->Sound()), 0.5, 0.005);
  EXPECT_EQ(video->PictureAt(0).Height(), 720);
  EXPECT_LT(video->PictureAt(0.49).PixelAt(640, 360).b, 0.1);
  EXPECT_LT(video->PictureAt(0.54).PixelAt(640, 360).r, 0.1);
}

TEST_F(Recording, AVideoThatCannotBeWrittenFailsAndLeavesTheLastOne) {
  const auto stage = AddStage();
  const auto record = [&] {
    Manager().StartRecord(stage, {}, 5);
    Step(6);
    Manager().StopRecord(Note("finished"), Note("failed"));
    Step();
  };
  record();
  // The disk is full only from here on, so the first film succeeds. The second must fail without
  // replacing or adding to it.
  const test::FullDisk full(100);
  record();
  EXPECT_THAT(shell->calls, ElementsAre("finished", "failed"));
  EXPECT_THAT(files::ListFiles(Manager().GetTempVideoPath()), ElementsAre(Manager().GetRecordPath()));
  EXPECT_TRUE(platform::VideoFile::Open(Manager().GetRecordPath()));
}

TEST_F(Recording, QuittingWhileFilmingLeavesNoFile) {
  const auto stage = AddStage();
  Manager().StartRecord(stage, {}, 5);
  Step(3);
  // The filmed node disappears while frames are still being taken; filming has to survive that
  // until the restart.
  stage.GetNode().Destroy();
  Step(3);
  Restart();
  EXPECT_THAT(files::ListFiles(Manager().GetTempVideoPath()), IsEmpty());
}

TEST(VideoTake, KeepsTheScreensShapeWithAnEvenHeight) {
  // At 1280 across, 768 / 1366 gives 719.6 and 1080 / 2340 gives 590.8; the even numbers below are
  // 718 and 590.
  EXPECT_EQ(VideoTake::SettingsFor({1366, 768}, kVoiceRate).height, 718);
  EXPECT_EQ(VideoTake::SettingsFor({2340, 1080}, kVoiceRate).height, 590);
}

}  // namespace
}  // namespace lyrabee::Container
