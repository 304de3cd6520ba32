/*
 * Exercises what the platform layer keeps on disk, along with its clock and zip unpacking, under
 * ordinary use and under damage. Tests that touch the disk work in a temporary folder of their
 * own. Whether something was really stored is checked by building a new object on the same folder,
 * since the first one could answer from memory.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "platform/clock.h"
#include "platform/device_info.h"
#include "platform/preferences.h"
#include "platform/zip_reader.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"
#include "support/zip_writer.h"

namespace lyrabee::platform {
namespace {

using testing::UnorderedElementsAre;

// Gives paths relative to the folder and leaves directories out. The iteration order is
// unspecified, so compare the result without regard to order.
std::vector<std::string> AllFilesBelow(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(folder));
  }
  return names;
}

TEST(Preferences, OutliveTheRun) {
  const test::TempDir dir;
  Preferences first(dir / "made on demand");
  first.SetInt("Language", 1);
  first.SetString("name", "꿀벌\n\"");
  first.SetInt("gone", 0);
  first.DeleteKey("gone");

  // The first object is still alive, so its changes must reach the disk as they are made, not when
  // it is destroyed.
  Preferences second(dir / "made on demand");
  EXPECT_EQ(second.GetInt("Language"), 1);
  EXPECT_EQ(second.GetString("name"), "꿀벌\n\"");
  // A value stored as another type counts as absent, and the fallback is returned.
  EXPECT_EQ(second.GetString("Language", "not a text"), "not a text");
  EXPECT_FALSE(second.HasKey("gone"));
  second.DeleteAll();
  EXPECT_FALSE(Preferences(dir / "made on demand").HasKey("Language"));
}

TEST(Preferences, SurviveADamagedFile) {
  // An empty file, JSON cut short, valid JSON that is not an object, and bytes that are not UTF-8.
  for (const std::string damage : {"", "{\"Language\": ", "[1]", "\xFF\xFE"}) {
    const test::TempDir dir;
    Preferences(dir.Path()).SetInt("Language", 1);
    ASSERT_TRUE(files::Write(dir / "preferences.json", damage));
    // The main file is now useless, so the value has to come from a copy kept beside it, which a
    // single SetInt must already have made.
    EXPECT_EQ(Preferences(dir.Path()).GetInt("Language"), 1) << damage;

    ASSERT_TRUE(files::Write(dir / "preferences.json.spare", damage));
    // With the spare overwritten too, the old value is no longer asked for; the store must still
    // accept and keep a new one.
    Preferences(dir.Path()).SetInt("fresh", 2);
    EXPECT_EQ(Preferences(dir.Path()).GetInt("fresh"), 2) << damage;
  }
}

TEST(Preferences, AFullDiskLosesNothingStoredAndTheChangeGoesOutLater) {
  const test::TempDir dir;
  Preferences preferences(dir.Path());
  preferences.SetInt("old", 1);
  {
    // The disk is full only until the closing brace, while the preferences object lives on past
    // it.
    const test::FullDisk full;
    preferences.SetInt("new", 2);
  }
  EXPECT_EQ(preferences.GetInt("new"), 2);
  EXPECT_EQ(Preferences(dir.Path()).GetInt("old"), 1);
  EXPECT_FALSE(Preferences(dir.Path()).HasKey("new"));
  // Memory already holds this value, but the disk does not. Skipping the write because nothing
  // changed would lose it for good.
  preferences.SetInt("new", 2);
  EXPECT_EQ(Preferences(dir.Path()).GetInt("new"), 2);
}

TEST(DeviceInfo, TheIdBelongsToTheInstallationAndOnlyItsOwnerReadsIt) {
  const test::TempDir dir;
  const std::string id = ReadDeviceInfo(dir / "a").id;
  EXPECT_EQ(ReadDeviceInfo(dir / "a").id, id);
  EXPECT_NE(ReadDeviceInfo(dir / "b").id, id);
  using std::filesystem::perms;
  // Compares the whole mode, so a permission for the group or for others fails as well.
  EXPECT_EQ(std::filesystem::status(dir / "a/device-id").permissions(),
            perms::owner_read | perms::owner_write);
}

TEST(Clock, OnceSetMovesOnlyWhenAdvanced) {
  Clock clock;
  clock.Set(ToTimePoint(ParseIsoTime("2026-02-28T23:59:59").value()));
  // Ninety steps of 1/60 s make 1.5 s, which carries 23:59:59 on 28 February to half a second past
  // midnight on 1 March, as 2026 is no leap year. Rounding in the steps must not cost a
  // millisecond.
  for (int frame = 0; frame < 90; ++frame) clock.Advance(std::chrono::duration<double>(1.0 / 60));
  EXPECT_EQ(clock.LocalNow(), (LocalTime{2026, 3, 1, 0, 0, 0, 500}));

  // Nothing at all, a day that does not exist, a date without a time, and a time with a zone
  // suffix.
  for (const char* bad : {"", "2026-02-30T00:00:00", "2026-03-05", "2026-03-05T09:07:00Z"}) {
    EXPECT_FALSE(ParseIsoTime(bad)) << bad;
  }
}

TEST(UnpackZip, WritesNothingOutsideItsFolder) {
  const test::TempDir dir;
  // "a/../b.txt" stays inside once resolved, while "a/../../y.txt" climbs out. The paths that
  // escape point into the temporary folder, where the listing below would show them.
  const test::FileSet entries = {
      {"word/img/cat.png", "cat"}, {"empty.txt", ""},      {"a/../b.txt", "b"},         {"folder/", ""},
      {"../x.txt", "x"},           {"a/../../y.txt", "y"}, {dir / "absolute.txt", "z"}, {"link", dir.Path()}};
  // Entries that lead outside are passed over; they do not make the call fail.
  ASSERT_TRUE(UnpackZip(test::MakeZip(entries, {"link"}), dir / "in"));
  EXPECT_THAT(AllFilesBelow(dir.Path()),
              UnorderedElementsAre("in/word/img/cat.png", "in/empty.txt", "in/b.txt"));
  EXPECT_EQ(files::Read(dir / "in/word/img/cat.png"), "cat");
}

TEST(UnpackZip, ReportsDamageSwellingAndAFullDisk) {
  const test::TempDir dir;
  const std::string good = test::MakeZip({{"a.txt", "short"}, {"b.txt", std::string(100'000, 'b')}});
  // A zip's central directory lies at its end, so even the loss of the last byte must be noticed.
  for (std::size_t length = 0; length < good.size(); ++length) {
    EXPECT_FALSE(UnpackZip(good.substr(0, length), dir.Path())) << "cut to " << length;
  }
  // One flipped byte either fails or lies where it does not matter; it never gives wrong content.
  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string flipped = good;
    flipped[at] ^= 0x10;
    // Without this, a.txt from an earlier round could be read in place of this round's result.
    files::Remove(dir / "flipped");
    // A flip in the stored name can unpack the text under another name, so a missing a.txt is
    // accepted.
    if (UnpackZip(flipped, dir / "flipped") && files::IsFile(dir / "flipped/a.txt")) {
      EXPECT_EQ(files::Read(dir / "flipped/a.txt"), "short") << "flipped at " << at;
    }
  }
  // The contents come to 100,005 bytes, over this limit; the next call unpacks them without one.
  EXPECT_FALSE(UnpackZip(good, dir.Path(), 99'000));
  EXPECT_TRUE(UnpackZip(good, dir.Path()));

  // The temporary FullDisk lives until the end of the full expression, so it is still in force
  // while the right side of the comma unpacks.
  const bool unpacked_on_full_disk = (test::FullDisk(1000), UnpackZip(good, dir.Path()));
  EXPECT_FALSE(unpacked_on_full_disk);
}

}  // namespace
}  // namespace lyrabee::platform
