/*
 * Checks the sound and picture readers by writing small real media files into the fixture's
 * folder, reading them back, and comparing the result with what was logged.
 */
#include "core/content/media_readers.h"

#include "base/files.h"
#include "core_support/core_fixture.h"
#include "support/sample_media.h"

namespace lyrabee::Container {
namespace {

using testing::HasSubstr;
using MediaReaders = test::CoreFixture;

TEST_F(MediaReaders, OnlyALowerCaseMp3ExtensionDecodesAsMp3) {
  const std::string mp3 = test::Ffmpeg("-f lavfi -i sine=d=1", dir / "cat.mp3");
  const std::string wav = test::Ffmpeg("-f lavfi -i sine=d=1", dir / "cat.wav");
  EXPECT_EQ(ReadAudio(mp3).Length(), 1);
  // The name picks the decoder, not the bytes: under these two names WAV data reads and MP3 data
  // does not.
  for (const std::string& name : {dir / "CAT.MP3", dir / "cat"}) {
    ASSERT_TRUE(files::Copy(wav, name));
    EXPECT_EQ(ReadAudio(name).Length(), 1);
    ASSERT_TRUE(files::Copy(mp3, name));
    EXPECT_FALSE(ReadAudio(name));
    EXPECT_THAT(Log(), HasSubstr("DownLoad Error : file://" + name));
  }
  EXPECT_FALSE(ReadAudio(dir / "missing.mp3"));
  EXPECT_FALSE(ReadAudio("/dev/zero"));
}

TEST_F(MediaReaders, AMissingPictureIsSilentAndABrokenOneIsLogged) {
  const std::string png = platform::Image::Filled(30, 20, kWhite).EncodePng();
  const std::string file = dir / "cat.png";
  EXPECT_FALSE(ReadSprite(""));
  EXPECT_FALSE(ReadSprite(file));
  EXPECT_EQ(Log(), "");
  // One path is rewritten with no bytes, the first 40 and the whole PNG, giving widths 0, 0 and
  // 30.
  for (const std::string& bytes : {std::string(), png.substr(0, 40), png}) {
    ASSERT_TRUE(files::Write(file, bytes));
    EXPECT_EQ(ReadSprite(file).Width(), bytes == png ? 30 : 0);
  }
  EXPECT_THAT(Log(), HasSubstr("[Error] ReadSprite Path : " + file));
}

}  // namespace
}  // namespace lyrabee::Container
