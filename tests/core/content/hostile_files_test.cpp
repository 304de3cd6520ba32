#include <random>

#include "base/json.h"
#include "core/content/sami.h"
#include "core_support/content_fixture.h"
#include "platform/audio_clip.h"
#include "platform/image.h"
#include "platform/preferences.h"
#include "platform/video_file.h"
#include "support/sample_media.h"
#include "support/zip_writer.h"

// Long runs: thousands of damaged copies of the files that reach the app from outside. Each must be refused
// or read, never crash or hang, and never cost what was stored before.

namespace lyrabee::test {
namespace {

using namespace Container;

constexpr int kCopies = 400;

/// Damages `bytes` in one of the ways that a cut download, a bad disk or a hostile sender would.
std::string Damaged(std::string bytes, std::mt19937& dice) {
  const auto anywhere = [&] { return bytes.empty() ? 0 : dice() % bytes.size(); };
  switch (dice() % 5) {
    case 0:  // flipped bytes
      for (int i = 1 + static_cast<int>(dice() % 8); i > 0 && !bytes.empty(); --i)
        bytes[anywhere()] = static_cast<char>(dice());
      break;
    case 1:  // cut short
      bytes.resize(anywhere());
      break;
    case 2:  // a run of noise let in
      bytes.insert(anywhere(), std::string(1 + dice() % 64, static_cast<char>(dice())));
      break;
    case 3: {  // a stretch repeated, as a confused writer does
      const std::size_t from = anywhere();
      bytes.insert(anywhere(), bytes.substr(from, dice() % 256));
      break;
    }
    default:  // a number made huge or negative
      for (char& byte : bytes) {
        if (byte >= '0' && byte <= '9' && dice() % 4 == 0) byte = "-9"[dice() % 2];
      }
  }
  return bytes;
}

class FullHostileFiles : public ContentFixture {
 protected:
  std::mt19937 dice{7};
};

TEST_F(FullHostileFiles, DamagedPackagesAreRefusedOrReadAndTheEarlierLessonStays) {
  const std::string whole = MakeZip(SampleLesson());
  ASSERT_TRUE(store.DeCompression(whole, 1, 1));
  store.LoadLessonData(1, 1);
  const std::size_t words = store.GetLessonData(1, 1)->WordList.size();
  ASSERT_EQ(words, 4);

  int refused = 0;
  for (int copy = 0; copy < kCopies; ++copy) {
    if (!store.DeCompression(Damaged(whole, dice), 1, 1)) {
      ++refused;
      store.LoadLessonData(1, 1);
      ASSERT_EQ(store.GetLessonData(1, 1)->WordList.size(), words) << "copy " << copy;
      continue;
    }
    // What unpacked is read as the activities would read it.
    store.LoadLessonData(1, 1);
    store.LoadStroyData(1, 1, true);
    store.LoadSongData(1, 1);
    ASSERT_TRUE(store.DeCompression(whole, 1, 1));
  }
  EXPECT_GT(refused, kCopies / 4);
}

TEST_F(FullHostileFiles, DamagedMediaCaptionsAndTextsGiveNoneOrSomethingWhole) {
  const TempDir folder;
  const std::string wav = files::Read(Ffmpeg("-f lavfi -i sine=d=0.5", folder / "a.wav")).value();
  const std::string mp4 = files::Read(Ffmpeg("-f lavfi -i testsrc=d=1:s=64x36 -f lavfi -i sine=d=1 -shortest "
                                             "-pix_fmt yuv420p",
                                             folder / "a.mp4"))
                              .value();
  const std::string png = platform::Image::Filled(40, 30, {0.2, 0.5, 0.9}).EncodePng();
  const std::string mp3 = SilentMp3(40);
  const std::string sami =
      "<SAMI><BODY><SYNC Start=1000><P Class=ENCC><font color=\"#FF0000\">Hi</font>&nbsp;there\r\n"
      "<SYNC Start=2500><P Class=KRCC>안녕<br>하세요\r\n<SYNC Start=4000><P Class=ENCC>&nbsp;</BODY></SAMI>";
  const std::string json = R"([{"Word": "cat", "Highlight": "c$a$t", "Page": "2"}, {"Sentence": "A hat."}])";

  for (int copy = 0; copy < kCopies; ++copy) {
    for (const auto format : {platform::AudioFormat::kWav, platform::AudioFormat::kMp3}) {
      const platform::AudioClip clip = platform::AudioClip::Decode(
          "x", Damaged(format == platform::AudioFormat::kWav ? wav : mp3, dice), format);
      if (clip) {
        ASSERT_GE(clip.Channels(), 1);
        ASSERT_EQ(clip.Samples().size() % clip.Channels(), 0);
      }
    }
    const platform::Image picture = platform::Image::Decode(Damaged(png, dice));
    if (picture) ASSERT_GT(picture.Width() * picture.Height(), 0);

    for (const CaptionMarkup markup : {CaptionMarkup::kToolkit, CaptionMarkup::kRichText}) {
      static_cast<void>(ParseSami(Damaged(sami, dice), markup));
    }
    static_cast<void>(Json::Parse(Damaged(json, dice)));

    if (copy % 8 == 0) {
      ASSERT_TRUE(files::Write(folder / "b.mp4", Damaged(mp4, dice)));
      if (const auto video = platform::VideoFile::Open(folder / "b.mp4")) {
        static_cast<void>(video->PictureAt(video->Duration() / 2));
        static_cast<void>(video->Sound());
      }
    }
  }
}

TEST_F(FullHostileFiles, ADamagedPreferenceFileFallsBackOnItsSpareAndTakesNewValues) {
  const TempDir folder;
  const std::string file = folder / "preferences.json";
  platform::Preferences(folder.Path()).SetString("AccoutData", R"({"userIdx": 3, "email": "a@b.c"})");
  for (int copy = 0; copy < kCopies; ++copy) {
    platform::Preferences(folder.Path()).SetInt("Language", copy % 2);
    const std::string whole = files::Read(file).value();
    ASSERT_TRUE(files::Write(file, Damaged(whole, dice)));
    platform::Preferences read(folder.Path());
    // Damage that still reads as settings cannot be told from a change; any other brings the spare in.
    if (!Json::Parse(files::Read(file).value()).value_or(Json()).IsObject()) {
      ASSERT_EQ(read.GetInt("Language", 7), copy % 2) << "copy " << copy;
      ASSERT_EQ(read.GetString("AccoutData"), R"({"userIdx": 3, "email": "a@b.c"})");
    }
    read.SetString("AccoutData", R"({"userIdx": 3, "email": "a@b.c"})");
  }
}

}  // namespace
}  // namespace lyrabee::test
