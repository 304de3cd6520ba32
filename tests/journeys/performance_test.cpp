/*
 * Takes a performance from the red button through preview, voice change and saving to the premiere
 * page, the lesson's result and the gallery. Simulated devices supply picture and sound, and the
 * checks then read the finished video, the requests sent to the server and the state of the
 * devices. The fixture's helpers follow the app's page order: a voice is picked on the preview,
 * Save leaves it, and sharing happens on the premiere page. Further tests take away devices, disk
 * space or uploads and look at what remains.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "core/account/account_manager.h"
#include "core/content/media_readers.h"
#include "core/media/record_manager.h"
#include "journeys/performance_journey.h"
#include "platform/simulated_machine.h"
#include "platform/video_file.h"
#include "support/full_disk.h"
#include "support/sample_media.h"

namespace lyrabee::test {
namespace {

using namespace driver;
using namespace Container;
using platform::Image;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kRecordRequest = "/study/upload-performance";
constexpr Vec2 kMiddle{960, 540};

/// The camera's view of a child who sits `shift` pixels further along.
Image Portrait(int shift = 0) { return Image::Load(kPortrait).Cropped(shift, 0, 448, 252); }

// Listens to the second half of the first second only, past the start of the sound. The clip must
// last at least one second, or the span would reach beyond its samples.
double PitchOf(const AudioClip& clip) {
  return Pitch(std::span<const float>(clip.MonoSamples(kVoiceRate)).subspan(kVoiceRate / 2, kVoiceRate / 2),
               kVoiceRate);
}

// Adds up the three channels' distances, so it runs from 0 for equal colours to 3 between black
// and white; red against blue gives 2.
float Difference(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class Performance : public PerformanceJourney {
 protected:
  void Sing(const AudioClip& voice) { app.Machine().MicrophoneTwin().Feed(voice); }
  void Film(const Image& view) { app.Machine().CameraTwin().Show(view); }
  std::vector<std::string> Audible() { return app.Machine().SpeakerTwin().Audible(); }

  // The wait sign goes once the voice has been made, or has failed; the short pause after it lets
  // the new sound start before a test listens.
  void PickVoice(const std::string& voice) {
    app.Tap("Voice-" + voice);
    app.UntilGone("Preview/Wait");
    app.Wait(0.1);
  }

  void ExpectDevicesFree() {
    EXPECT_FALSE(app.Machine().microphone->IsRecording());
    EXPECT_FALSE(RecordManager::Instance().IsRecord);
    EXPECT_EQ(app.Machine().camera->CurrentState(), platform::Camera::State::kClosed);
  }

  /// Shares the video on the premiere page: a copy goes where the child chooses.
  void ExpectShared() {
    // The folder is newly made, so the single file counted below can only be the shared copy.
    const auto chosen = app.folder / "shared";
    app.Machine().DialogsTwin().save_folder = chosen;
    files::MakeFolders(chosen);
    app.Tap("Premiere//Share");
    app.Wait(0.2);
    EXPECT_EQ(files::ListFiles(chosen).size(), 1U);
  }

  // After a restart nothing is left in memory, so the gallery has to find the performance from
  // what was stored. The Pause button shows that the video is really playing.
  void ExpectInGalleryAfterRestart() {
    app.Restart();
    EnterAsGuest(app);
    app.TapWhenReady("MainMap//Songs");
    app.TapWhenReady("SongGallery//Song1/Play");
    app.Until("VideoPopup//Pause", 2);
  }
};

TEST_F(Performance, IsPlayedToItsFivePointsByPointerAndMicrophone) {
  // The account's address names the folder, and must not change the files' extensions.
  AccountManager::Instance().Email = "ben.mp4@example.org";
  CutSongTo(1.5);
  EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
  EXPECT_EQ(app.BodiesSentTo("/study/end").back()["lpoint"].AsInt(), 5);
  EXPECT_EQ(app.BodiesSentTo(kRecordRequest).size(), 1U);
  // Looks at everything beside the result: exactly one video and one thumbnail may be there, so a
  // working file left behind would fail the test too.
  std::vector<std::string> saved = files::ListFiles(files::Parent(Choices().ResultPath));
  for (std::string& file : saved) file = files::Extension(file);
  EXPECT_THAT(saved, testing::UnorderedElementsAre(".mp4", ".jpg"));
}

using FullPerformance = Performance;
// The song is not cut here, so the take runs to its full length. The alias gives the test a suite
// name of its own, by which it can be picked or left out.
TEST_F(FullPerformance, OfAWholeSongIsAsLongAsTheSong) {
  const float length = SongPreform::CurrentSong()->FindGenre(Choices().RecordSongType)->acMR.Length();
  EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
  EXPECT_NEAR(platform::VideoFile::Open(Choices().ResultPath)->Duration(), length, 0.1);
}

TEST_F(Performance, WithTheAvatarGoesThroughEveryVoiceIntoTheGallery) {
  Sing(Tone(3, 300));
  RecordBriefly("Avatar");
  // Before a voice is picked, exactly one sound plays, and it is not a made voice.
  EXPECT_THAT(Audible(), ElementsAre(testing::Not(testing::StartsWith("voice-"))));

  // Made voices are numbered in the order of making, not by kind: the young girl's is voice-1 and
  // the uncle's voice-6. A list of exactly one sound also proves that the voice before has
  // stopped.
  for (int made = 0;
       const char* voice : {"young-girl", "singing-room", "megaphone", "fan", "hexa", "uncle"}) {
    PickVoice(voice);
    EXPECT_THAT(Audible(), ElementsAre("voice-" + std::to_string(++made))) << voice;
    EXPECT_FALSE(app.Find(std::string("Voice-") + voice).pressable);
  }
  app.Tap("Voice-young-girl");
  EXPECT_THAT(Audible(), Contains("voice-1")) << "a voice is made only once";
  app.Tap("Preview//Pause");
  app.Wait(0.3);
  EXPECT_THAT(Audible(), IsEmpty());
  app.Tap("Preview//Play");
  // The Play button comes back by itself when the video reaches its end.
  app.Until("Preview//Play", 2);
  app.Wait(0.1);
  EXPECT_THAT(Audible(), IsEmpty()) << "the voice ends with the video";

  // The young girl's voice was made first and picked last, so voice-1 is what the video must hold.
  // The singer's tone of 300 has to come out above 350, and the video's pitch has to match the
  // changed voice, not the raw take.
  const double heard = PitchOf(ReadAudio(RecordManager::Instance().TempFolderPath + "/voice-1.wav"));
  Save(true);
  // About 1.5 seconds are shown as 0:1: the fraction is dropped and the seconds get no leading
  // zero.
  EXPECT_EQ(app.Find("Saving//Length").text, "Performance : 0:1");
  app.Until("Premiere", 2);
  const std::string video = Choices().ResultPath;
  EXPECT_GT(heard, 350);
  EXPECT_NEAR(PitchOf(AudioClip::Load(video)), heard, 10);
  EXPECT_NEAR(AudioClip::Load(video).Length(), 1.5, 0.1);
  // The sound stream has no width or height, so its line holds just the codec and an empty frame
  // rate.
  EXPECT_EQ(Ffprobe("stream=codec_name,width,height,r_frame_rate", video), "h264,1280,720,30/1\naac,0/0\n");

  const Json record = app.BodiesSentTo(kRecordRequest).at(0);
  EXPECT_EQ(record["shareYn"].AsInt(), 1);
  // The file name carries the time to the minute, so two takes within one minute get the same
  // name.
  EXPECT_THAT(record["thumbUrl"].AsString(), testing::EndsWith("/SongPreform/S1-L1_202603050907_uid_1.jpg"));

  ExpectShared();
  app.Tap("Premiere//Skip");
  app.Until("Result//SuccessFace");
  EXPECT_FALSE(app.Shows("Premiere//Share") || app.Shows("Premiere//Play")) << "under the lesson's result";
  ExpectInGalleryAfterRestart();
}

TEST_F(Performance, WithTheCameraKeepsStickerAndSoundInStepFromStartToEnd) {
  Film(Portrait());
  Choose("Camera");
  app.Tap("Chooser//Choice1");
  GoOnToRecording();
  const float sticker_x = app.Until("Sticker/Item0", 2).rect.Centre().x;
  Film(Portrait(40));
  app.Wait(1.5);
  // The view is 448 pixels wide and fills 1920 on the screen, so 40 pixels become about 171.
  // Cropping further along moves the face left in the camera's view, yet the sticker goes right,
  // because the screen shows a mirror image.
  EXPECT_NEAR(app.Find("Sticker/Item0").rect.Centre().x - sticker_x, 40 * 1920 / 448.0, 30);

  const Image dressed = app.Screenshot();
  app.Tap("Record");
  const double start = app.Time();
  // The lights go on with a bang, near the start and near the end.
  const Image dark = Image::Filled(64, 36, Color::Hex(0x000000));
  std::vector<double> flashes;
  // `seconds` counts from the press on Record and must still lie ahead. Light and tone start
  // together, so the film can later be checked for any drift between picture and sound.
  const auto flash_at = [&](double seconds) {
    Film(dark);
    app.Wait(start + seconds - app.Time());
    Film(Image::Filled(64, 36, kWhite));
    Sing(Tone(0.4));
    flashes.push_back(seconds);
    app.Wait(0.5);
  };
  app.Wait(0.5);
  flash_at(1);
  app.Until(Target::Text("3 2 1 Start!"), 6);
  app.UntilGone("Stop", 4);
  // This flash ends at about 19 seconds, so the press on Stop that follows comes just too early
  // and is refused.
  flash_at(18.5);

  // The controls have hidden themselves during the take; a press in the middle brings Stop back.
  app.Tap(kMiddle);
  app.Tap("Stop");
  app.Until("Toast", 0.2);
  EXPECT_TRUE(RecordManager::Instance().IsRecord) << "20 seconds are the least";
  app.Until(Target::Text("00 : 20"), 2);
  {
    const auto watch =
        app.EachFrame([&] { EXPECT_FALSE(app.Shows("Record")) << "it would replace the take"; });
    app.Tap("Stop");
    app.Until("Preview", 0.5);
  }
  ExpectDevicesFree();
  PickVoice("megaphone");
  Save(false);
  app.Until("Premiere", 2);
  // The fallback of -1 keeps a missing field from passing for 0.
  EXPECT_EQ(app.BodiesSentTo(kRecordRequest).at(0)["shareYn"].AsInt(-1), 0);
  ExpectShared();

  const auto video = platform::VideoFile::Open(Choices().ResultPath);
  const Image filmed = video->PictureAt(0.3);
  // Compares 26 rows of 30 points, 780 in all, of which fewer than 20 may differ. The video is
  // 1280 wide and the screen 1920, hence the factor of 3/2.
  int unlike = 0;
  for (int y = 20; y < 540; y += 20) {
    for (int x = 400; x < 1000; x += 20)
      unlike += Difference(filmed.PixelAt(x, y), dressed.PixelAt(x * 3 / 2, y * 3 / 2)) > 0.4F;
  }
  EXPECT_LT(unlike, 20) << "the video shows face and sticker as the screen did";

  const std::vector<float> sound = video->Sound().MonoSamples(kVoiceRate);
  for (const double flash : flashes) {
    // Starts 0.3 seconds before the flash, while the picture is still dark, and goes on in steps
    // of 5 milliseconds until the left edge turns bright.
    double seen = flash - 0.3;
    const Image before = video->PictureAt(seen);
    // On the dark picture these four places must be black as well, or the screen's controls have
    // got into the film.
    for (const Vec2 control : {Vec2{1187, 640}, Vec2{640, 653}, Vec2{640, 47}, Vec2{72, 70}})
      EXPECT_LT(
          Difference(before.PixelAt(static_cast<int>(control.x), static_cast<int>(control.y)), Color::Hex(0)),
          0.1);
    while (seen < flash + 1 && video->PictureAt(seen).PixelAt(20, 360).r < 0.5F) seen += 0.005;
    // The search starts shortly before its own flash, at 18.2 seconds for the second, so that it
    // cannot find the first bang again. The bang is held against the moment the light was seen,
    // not the planned one, since picture and sound have to agree with each other.
    const auto from = sound.begin() + static_cast<int>((flash - 0.3) * kVoiceRate);
    const auto bang = std::find_if(from, sound.end(), [](float sample) { return sample > 0.05F; });
    EXPECT_NEAR(static_cast<double>(bang - sound.begin()) / kVoiceRate, seen, 0.05) << flash;
  }
  ExpectInGalleryAfterRestart();
}

TEST_F(Performance, NeedsNeitherCameraNorMicrophoneNorAccompaniment) {
  app.Machine().MicrophoneTwin().Unplug();
  Choose("Camera");
  GoOnToRecording();
  // With acMR emptied, acSong is all that is left to carry the take.
  auto& genre = SongPreform::CurrentSong()->SongList[Choices().RecordSongType];
  genre.acMR = {};
  genre.acSong = Tone(1);
  EXPECT_EQ(Play(app, Aim::kWrong), Result::kSuccess);

  Open();
  Choose("Avatar");
  GoOnToRecording();
  // With the genre cleared altogether, pressing Record must end in an error that leads back to the
  // map.
  SongPreform::CurrentSong()->SongList[Choices().RecordSongType].Clear();
  app.Tap("Record");
  app.TapWhenReady("ErrorPopup//OK");
  app.Until("ActMap");
}

TEST_F(Performance, MishapsFreeTheDevicesAndSpareWhatWasSavedBefore) {
  Film(Portrait());
  RecordBriefly("Camera");
  Save(true);
  app.Until("Premiere", 2);
  const std::string earlier = Choices().ResultPath;
  // Kept to prove at the end that none of the mishaps touched the first video.
  const auto bytes = files::Read(earlier);

  // The disk fills up: in the same minute, so that the new video would take the old one's name.
  Open();
  RecordBriefly("Camera");
  {
    const FullDisk disk;
    app.Tap("Voice-uncle");
    app.UntilGone("Preview/Wait");
    // The failed voice can be tried again, and the normal one is still the chosen one.
    EXPECT_TRUE(app.Find("Voice-uncle").pressable && !app.Find("Voice-normal").pressable);
    Save(true);
    app.Until("Choice/Camera", 2);
    Choose("Camera");
    GoOnToRecording();
    // On the full disk a take cannot even start: after the error the red button returns, with the
    // microphone off.
    app.Tap("Record");
    app.TapWhenReady("ErrorPopup//OK", 3);
    app.Until("Record", 1);
    EXPECT_FALSE(app.Machine().microphone->IsRecording());
  }

  // A song of 30 seconds leaves time to press Home while the take is still running.
  CutSongTo(30);
  app.TapWhenReady("Record");
  app.Tap("Common/Home");
  app.TapWhenReady("ChoicePopup//OK");
  app.Until("ActMap");
  ExpectDevicesFree();

  app.Machine().clock.Advance(std::chrono::minutes(1));
  Open();
  RecordBriefly("Camera");
  // The voice is made while there is still room, so it is the saving that runs into the full disk.
  PickVoice("fan");
  {
    const FullDisk disk;
    Save(true);
    app.UntilReady("ErrorPopup//OK", 3);
  }
  app.Tap("ErrorPopup//OK");
  app.UntilReady("Choice/Camera", 2);

  // First the video's upload fails, then the thumbnail's. Either way the child lands on the start
  // page without the guide, so the next round can record at once.
  for (const char* failing : {".mp4", ".jpg"}) {
    RecordBriefly("Camera");
    app.proxy->Once(failing, Reply::Status(500));
    Save(true);
    app.Until("Choice/Camera", 2);
    EXPECT_FALSE(app.Shows("Guide/Close"));
    ExpectDevicesFree();
  }
  // Only the very first save may have been reported to the server.
  EXPECT_EQ(app.BodiesSentTo(kRecordRequest).size(), 1U);
  EXPECT_EQ(files::Read(earlier), bytes);
}

TEST_F(Performance, HomeInMidRecordingEndsItOrLetsTheDanceCatchUp) {
  Choose("Avatar");
  GoOnToRecording();
  const float intro = Choices().Character->MeasureList.front().fTime;
  app.Tap("Record");
  app.Tap("Common/Home");
  // The question stays open for as long as the intro lasts. Once it is cancelled, singer and back
  // dancer must both be in the first measure's dance instead of starting late.
  app.Wait(intro);
  app.TapWhenReady("ChoicePopup//Cancel");
  app.Wait(0.1);
  EXPECT_EQ(app.Find("Star/Avatar").state, "Dance_1");
  EXPECT_EQ(app.Find("BackDancer/Figure").state, "Dance_1");

  app.TapWhenReady("Common/Home");
  app.TapWhenReady("ChoicePopup//OK");
  app.Until("ActMap");
  ExpectDevicesFree();
}

}  // namespace
}  // namespace lyrabee::test
