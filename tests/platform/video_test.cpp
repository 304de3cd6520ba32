/*
 * Records small MP4 files and reads them back, telling decoded pictures apart by a frame number
 * painted into their colour. Shade goes with FrameOf and Numbered with NumberOf, so each pair must
 * keep the same scale. The recordings pass from Mp4Recorder through Finish to VideoFile, inside a
 * TempDir of the test's own. Other tests cover files from another encoder, damaged files,
 * recordings that fail or are dropped, and a desktop camera fed from a generated source.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/files.h"
#include "platform/camera.h"
#include "platform/mp4_recorder.h"
#include "platform/video_file.h"
#include "support/full_disk.h"
#include "support/sample_media.h"
#include "support/temp_dir.h"

namespace lyrabee::platform {
namespace {

using namespace test;

// The pictures handed in are 256 by 144, twice this size each way, so each recording also goes
// through scaling.
constexpr Mp4Settings kSettings{.width = 128,
                                .height = 72,
                                .frame_rate = 30,
                                .video_bit_rate = 500'000,
                                .key_frame_seconds = 1,
                                .audio_frequency = 44100,
                                .audio_channels = 2,
                                .input_frequency = kVoiceRate};

/// Each frame has its own shade, by which it is known again.
Image Shade(int frame) { return Image::Filled(256, 144, {static_cast<float>(frame) / 60, 0.6, 0.2}); }
// Rounding forgives an error of up to half a step, 1/120 or about 2 levels of 255. Frame 30 has a
// red of 0.5, which gives 30 again.
int FrameOf(const Image& picture) { return static_cast<int>(std::lround(picture.PixelAt(60, 30).r * 60)); }

/// Up to 64 frames, told apart far more surely than by a shade.
constexpr float kLevels = 3;
// Writes the frame in base 4, lowest digit in red, then green, then blue. Frame 27 has the digits
// 3, 2, 1, so its colour is 1, 2/3, 1/3. Frame 64 would look like frame 0.
Image Numbered(int frame) {
  const auto level = [&](int digit) { return static_cast<float>(frame >> (2 * digit) & 3) / kLevels; };
  return Image::Filled(256, 144, {level(0), level(1), level(2)});
}
// Reads the centre, so it works at whatever size the picture was drawn. For frame 27 it joins 3, 2
// << 2 and 1 << 4 to 27; a channel may be off by almost a sixth before a digit changes.
int NumberOf(const Image& picture) {
  const Color colour = picture.PixelAt(picture.Width() / 2, picture.Height() / 2);
  const auto digit = [&](float value) { return static_cast<int>(std::lround(value * kLevels)); };
  return digit(colour.r) | digit(colour.g) << 2 | digit(colour.b) << 4;
}

TEST(Mp4, ARecordingPlaysBackWithPictureAndSoundInStep) {
  const TempDir dir;
  Mp4Recorder recorder(dir / "take.mp4", kSettings, Mp4Recorder::WhenBusy::kWait);
  const AudioClip voice = Tone(1, 440, 1);
  for (int frame = 0; frame < 60; ++frame) {
    if (frame < 10 || frame >= 20) recorder.AddPicture(Shade(frame), frame);  // Ten are dropped.
    // Three frames at 30 a second last a tenth of a second, which is the length of each piece. The
    // pieces therefore join without gap or overlap: the one at frame 3 starts at kVoiceRate / 10,
    // where the first ended.
    if (frame % 3 == 0) recorder.AddSound(voice.Samples(frame * kVoiceRate / 30, kVoiceRate / 10));
  }
  ASSERT_EQ(recorder.Finish(), dir / "take.mp4");

  const auto video = VideoFile::Open(dir / "take.mp4");
  ASSERT_TRUE(video);
  EXPECT_NEAR(video->Duration(), 2, 0.03);
  EXPECT_EQ(video->Sound().Channels(), 2);
  EXPECT_NEAR(Onset(video->Sound()), 1, 0.005);
  EXPECT_EQ(video->PictureAt(0).Width(), 128);
  EXPECT_NEAR(video->PictureAt(0).PixelAt(60, 30).g, 0.6, 0.02);
  // At 0.5 s frame 15 would be due, but it was dropped, so frame 9 stays on show. The times also
  // step backwards, and 9 s, far past the end, still gives the last picture.
  const std::pair<double, int> shown[] = {{0.1, 3},  {0.5, 9}, {1, 30}, {1.99, 59},
                                          {0.7, 21}, {0, 0},   {9, 59}};
  for (const auto& [time, frame] : shown) EXPECT_EQ(FrameOf(video->PictureAt(time)), frame) << time;
}

TEST(Mp4, PicturesComeAtTheSizeAskedAndAlikeWhetherDecodedAheadOrOnDemand) {
  const TempDir dir;
  Mp4Recorder recorder(dir / "numbered.mp4", kSettings, Mp4Recorder::WhenBusy::kWait);
  for (int frame = 0; frame < 60; ++frame) recorder.AddPicture(Numbered(frame), frame);
  ASSERT_EQ(recorder.Finish(), dir / "numbered.mp4");

  // One played a frame of the screen at a time, as a player does, which leaves the decoding ahead time to
  // run; and one asked only now and then, which decodes what it needs there and then.
  const auto played = VideoFile::Open(dir / "numbered.mp4");
  ASSERT_TRUE(played);
  EXPECT_EQ(played->Size(), (PictureSize{128, 72}));
  constexpr PictureSize kScreen{200, 113};
  Image last;
  int last_frame = -1;
  PictureSize last_size;
  // Two steps fall on each picture, and 130 steps run past the end at step 120, where the last
  // picture must stay.
  for (int step = 0; step < 130; ++step) {
    const double time = step / 60.0;
    // The screen changes size in the middle of a picture's showing, and again where a new one is due.
    const PictureSize size = step < 51 || step >= 80 ? kScreen : PictureSize{};
    const Image picture = played->PictureAt(time, size);
    const PictureSize expected = size.width == 0 ? played->Size() : size;
    ASSERT_EQ((PictureSize{picture.Width(), picture.Height()}), expected) << step;
    const int frame = std::min(step / 2, 59);
    EXPECT_EQ(NumberOf(picture), frame) << step;
    // The first step compares nothing, since last_frame starts at -1, which no frame equals.
    if (frame == last_frame && size == last_size) EXPECT_EQ(picture, last) << "drawn again at " << step;
    last = picture;
    last_frame = frame;
    last_size = size;
    // As 13 is odd, these checks fall on both the first and the second step of a picture. Steps
    // 52, 65 and 78 cover the video's own size. Each opens the file afresh, so nothing decoded
    // earlier can help.
    if (step % 13 == 0) {
      const auto asked = VideoFile::Open(dir / "numbered.mp4");
      EXPECT_EQ(asked->PictureAt(time, size).EncodePng(), picture.EncodePng()) << step;
    }
  }
}

TEST(Mp4, SeeksBetweenKeyFramesOfAnotherEncodersFile) {
  const TempDir dir;
  const auto video = VideoFile::Open(WriteVideo(dir / "story.mp4", 10));
  ASSERT_TRUE(video);
  // The picture turns blue at 5 s. The order crosses that point both ways, by a hundredth of a
  // second and by long jumps.
  for (const double time : {5.0, 4.99, 9.9, 0.2, 5.01}) {
    EXPECT_EQ(video->PictureAt(time).PixelAt(9, 9).b > 0.9, time >= 5) << time;
  }
  EXPECT_EQ(video->PictureAt(5.01), video->PictureAt(5.02)) << "an unchanged picture must not be drawn again";
}

TEST(Mp4, AFailedOrAbandonedRecordingLeavesNoFile) {
  const TempDir dir;
  const auto record = [](const std::string& path, int frames) {
    auto recorder = std::make_unique<Mp4Recorder>(path, kSettings, Mp4Recorder::WhenBusy::kWait);
    for (int frame = 0; frame < frames; ++frame) recorder->AddPicture(Shade(frame), frame);
    return recorder;
  };
  EXPECT_FALSE(record(dir / "no/such/folder.mp4", 40)->Finish());
  EXPECT_FALSE(record(dir / "empty.mp4", 0)->Finish());
  // The returned recorder dies at the end of this statement without Finish, so its destructor must
  // have removed the file before the folder is listed.
  record(dir / "abandoned.mp4", 5);
  {
    // The recorder is a temporary of the next statement, so it both finishes and is destroyed
    // while the disk is still full.
    const FullDisk full(600);
    EXPECT_FALSE(record(dir / "full.mp4", 40)->Finish());
  }
  EXPECT_TRUE(files::ListFiles(dir.Path()).empty());
}

TEST(Mp4, DamagedFilesAreRefusedOrPlayed) {
  const TempDir dir;
  EXPECT_FALSE(VideoFile::Open(Ffmpeg("-f lavfi -i sine=d=1", dir / "sound.mp4")));
  for (const std::string& bytes : DamagedCopies(*files::Read(WriteVideo(dir / "good.mp4", 2)))) {
    ASSERT_TRUE(files::Write(dir / "bad.mp4", bytes, files::Durability::kCached));
    const auto video = VideoFile::Open(dir / "bad.mp4");
    // Refusing a damaged copy is a pass. One that opens must give a picture at each time, its
    // reported end included.
    if (!video) continue;
    for (const double time : {1.0, video->Duration(), 0.5}) EXPECT_TRUE(video->PictureAt(time));
    EXPECT_LE(video->Sound().Samples(30000, 100).size(), 200U);
  }
}

// Open can return while the device is still opening, so the state is polled until it becomes
// another one.
Camera::State Settled(const Camera& camera) {
  while (camera.CurrentState() == Camera::State::kOpening)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return camera.CurrentState();
}

TEST(DesktopCamera, TakesTheFirstDeviceThatOpensAndFailsWithoutOne) {
  const Camera::Mode mode{960, 540, 30};
  const auto camera = MakeDesktopCamera({"lavfi", {"no-such-device", "color=blue:160x120,realtime"}});
  // The second round shows that a closed camera can be opened again. The picture keeps the
  // source's height of 120, although the mode asks for 540.
  for (int round = 0; round < 2; ++round) {
    camera->Open(mode);
    ASSERT_EQ(Settled(*camera), Camera::State::kRunning);
    const Image picture = camera->TakePicture();
    EXPECT_EQ(picture.Height(), 120);
    EXPECT_GT(picture.PixelAt(5, 5).b, 0.95);
    camera->Close();
    EXPECT_FALSE(camera->TakePicture());
  }

  const auto absent = MakeDesktopCamera({.addresses = {"/dev/null"}});
  absent->Open(mode);
  EXPECT_EQ(Settled(*absent), Camera::State::kFailed);
}

}  // namespace
}  // namespace lyrabee::platform
