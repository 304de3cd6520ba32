/*
 * Runs the two sound labs that a developer build offers inside a lesson. Launch opens a lesson,
 * brings up the list of activities with F9 and picks the scene by name. One test records a voice
 * from the simulated microphone and changes it; the other films the screen and examines the file.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "core/media/record_manager.h"
#include "journeys/journey.h"
#include "platform/simulated_machine.h"
#include "support/sample_media.h"

namespace lyrabee::test {
namespace {

using namespace driver;
using testing::Contains;
using testing::HasSubstr;

class SongLabs : public testing::Test {
 protected:
  void Launch(const std::string& scene) {
    OpenLesson(app, 1, 1, 7);
    app.Key(platform::Key::kF9);
    app.TapWhenReady("Activities/" + scene);
    app.UntilScene(scene);
    app.Wait(1);
  }

  Journey app{{.settings = {.dev = true}}};
};

TEST_F(SongLabs, TheRecordingLabTriesVoicesAndSurvivesItsMissingEncoder) {
  Launch("97_ARTest");
  app.Tap("ToPreview");
  EXPECT_FALSE(app.Shows("PreviewTab")) << "nothing has been recorded";
  // Gives the microphone two seconds of sound, enough for the 1.5 seconds recorded.
  app.Machine().MicrophoneTwin().Feed(Tone(2));
  app.Tap("RecordTab/Record");
  app.Wait(1.5);
  app.Tap("RecordTab/Stop");
  app.Tap("ToPreview");
  app.Tap("PreviewTab/Play");
  app.UntilReady("Keys/Uncle");
  app.Tap("Keys/Uncle");
  app.UntilGone("EffectPopup");
  EXPECT_THAT(app.Machine().SpeakerTwin().Audible(), Contains("voice-1"));
  app.Tap("Keys/Normal");
  app.Tap("Keys/Uncle");
  // The voice has been made once already, so choosing it again shows no waiting popup.
  EXPECT_FALSE(app.Shows("EffectPopup"));

  app.Tap("Keys/Encode");
  EXPECT_THAT(*app.Find("Report/Log").text, HasSubstr("Encoding Fail"));
  EXPECT_TRUE(app.Find("Keys/Fan").pressable);
}

TEST_F(SongLabs, TheRecorderLabFilmsTheScreenWithItsMusic) {
  Launch("96_FModTest");
  // A stop before any start and a second start must do no harm: exactly one take is expected.
  for (const char* key : {"RecorderStop", "Music", "RecorderStart", "RecorderStart"}) app.Tap(key);
  app.Wait(0.2);
  app.Tap("RecorderStop");
  app.Wait(0.1);
  const auto takes = files::ListFiles(Container::RecordManager::Instance().TempFolderPath);
  ASSERT_EQ(takes.size(), 1U);
  // The second line, 0/0, belongs to the sound stream, so the take has both picture and sound.
  EXPECT_EQ(Ffprobe("stream=width,height,r_frame_rate", takes[0]), "1920,1080,60/1\n0/0\n");
  EXPECT_GT(Level(AudioClip::Load(takes[0]).Samples()), 0.002);
}

}  // namespace
}  // namespace lyrabee::test
