/*
 * Tests what is kept on disk and in the preferences: story books, song folios, profile pictures,
 * attendance days and settings. Saves go through SaveManager, and the tests then look at the files
 * or load them back, often after Restart, which drops the instances but keeps the stored data.
 * Step is called where a story book's save must have finished before the next line. The fixture's
 * clock is fixed, so names that hold the time can be compared whole.
 */
#include "base/files.h"
#include "core/account/account_manager.h"
#include "core/account/save_manager.h"
#include "core/account/setting_manager.h"
#include "core_support/core_fixture.h"
#include "core_support/sample_lesson.h"
#include "platform/crypto.h"
#include "support/full_disk.h"

namespace lyrabee::Container {
namespace {

using platform::Image;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// The width serves as a page's identity: it is how a loaded page is recognised.
Image Page(int width) { return Image::Filled(width, 2, kWhite); }

// The sample count identifies a recording in the same way.
AudioClip Recording(int samples) { return AudioClip::FromSamples("", std::vector(samples, 0.5F), 1, 16000); }

class StorageTest : public test::CoreFixture {
 protected:
  static void SignIn(int user, const std::string& email = "kid@example.test") {
    AccountManager::Instance().InitByRemote(Json::Object({{"userIdx", user}, {"email", email}}));
  }
  static void AddAvatar(int id) {
    AccountManager::Instance().CreatePlayer(ProfileInfo(Json::Object({{"avatarIdx", id}})));
  }
  static SaveManager& Storage() { return SaveManager::Instance(); }
};

TEST_F(StorageTest, AStoryBookBelongsToItsAvatarAndIsReplacedWhole) {
  AddAvatar(7);
  Storage().SaveStoryBook(1, 2, 1, {Page(1), Page(2), Page(3)}, {Recording(10), Recording(20), Recording(30)},
                          {});
  Step();
  // The second save has another character and leaves gaps. No recording of the first save may
  // remain, so the folder holds just the clip at index 1, named after character -1.
  Storage().SaveStoryBook(1, 2, -1, {Page(4), {}, Page(6)}, {{}, Recording(50)}, {});
  Step();
  const std::string folder = data + "/Storybook/S1/L2/7/";
  EXPECT_THAT(files::ListFiles(folder + "record"), ElementsAre(folder + "record/a_-1_1.wav"));
  // Files that are not recordings may lie in the folder, and loading has to pass over them.
  test::WriteFiles(folder + "record", {{".DS_Store", ""}, {"a_9.txt", ""}});

  // The last argument sets how many recordings come back: three here, with empty clips at 0 and 2
  // because only index 1 was saved.
  const SavedStoryBook book = Storage().LoadStoryBook(1, 2, 7, 3).value();
  EXPECT_EQ(book.char_index, -1);
  ASSERT_EQ(book.arPages.size(), 2);
  EXPECT_EQ(book.arPages[0].Width(), 4);
  EXPECT_FALSE(book.arPages[1]);
  ASSERT_EQ(book.arRecords.size(), 3);
  EXPECT_EQ(book.arRecords[1].SampleCount(), 50);
  EXPECT_FALSE(book.arRecords[0] || book.arRecords[2]);
  EXPECT_FALSE(Storage().LoadStoryBook(1, 2, 8, 3));
}

TEST_F(StorageTest, AFullDiskKeepsTheEarlierBookSongAndVideo) {
  AddAvatar(7);
  Storage().SaveStoryBook(1, 2, 0, {Page(1)}, {Recording(10)}, {});
  Step();
  const std::string entry = Storage().MakeSongFolioFilePath(1, 2);
  test::WriteFiles(
      "", {{entry + ".mp4", "old"}, {entry + ".jpg", "old"}, {dir / "take.mp4", std::string(9000, 'v')}});
  {
    // The disk is full only within this block. A small page fits into 1000 bytes, but 16000
    // samples or the 9000-byte take do not, so each save fails after part of it could have been
    // written.
    const test::FullDisk room_for_a_page_only(1000);
    // Starting out empty, it tells a callback that reported failure from one that never ran.
    std::optional<bool> saved;
    Storage().SaveStoryBook(1, 2, 1, {Page(2)}, {Recording(16000)}, [&](bool ok) { saved = ok; });
    Step();
    EXPECT_EQ(saved, false) << "a failed save is told as such";
    Storage().SaveSongFolio(entry, dir / "take.mp4", "new");
  }
  const SavedStoryBook book = Storage().LoadStoryBook(1, 2, 7, 1).value();
  EXPECT_EQ(book.arPages.at(0).Width(), 1);
  EXPECT_EQ(book.arRecords.at(0).SampleCount(), 10);
  EXPECT_EQ(files::Read(entry + ".mp4"), "old");
  EXPECT_EQ(files::Read(entry + ".jpg"), "old");
  EXPECT_TRUE(files::IsFile(dir / "take.mp4"));
  // The comma keeps the temporary full disk alive until the whole expression ends, so it covers
  // SaveProfile.
  EXPECT_EQ((test::FullDisk(), Storage().SaveProfile(57, Page(1))), std::nullopt);
}

TEST_F(StorageTest, AStoryBookWhoseSaveHasBegunOutlivesTheApp) {
  AddAvatar(7);
  Storage().SaveStoryBook(1, 2, 1, {Page(5)}, {Recording(10)}, {});
  // There is no Step before the restart, so the save has begun but its completion has not been
  // waited for.
  Restart();
  const SavedStoryBook book = Storage().LoadStoryBook(1, 2, 7, 1).value();
  EXPECT_EQ(book.arPages.at(0).Width(), 5);
  EXPECT_EQ(book.arRecords.at(0).SampleCount(), 10);
}

TEST_F(StorageTest, SongsAndProfilesAreNamedByAccountAndTime) {
  SignIn(57);
  const std::string entry = Storage().MakeSongFolioFilePath(2, 10);
  EXPECT_EQ(entry, data + "/SongFolio/kid@example.test/S2-L10_202603050907_uid_57");
  // The take does not exist yet, so nothing is written, not even the picture; otherwise the folio
  // would list an entry without a video.
  Storage().SaveSongFolio(entry, dir / "take.mp4", "jpeg");
  EXPECT_THAT(files::ListFiles(Storage().GetSongFolioPath()), IsEmpty());

  test::WriteFiles(dir.Path(), {{"take.mp4", "video"}});
  Storage().SaveSongFolio(entry, dir / "take.mp4", "jpeg");
  EXPECT_EQ(files::Read(entry + ".mp4"), "video");
  EXPECT_EQ(files::Read(entry + ".jpg"), "jpeg");
  // A successful save moves the take instead of copying it.
  EXPECT_FALSE(files::IsFile(dir / "take.mp4"));

  EXPECT_EQ(Storage().SaveProfile(57, {}), std::nullopt);
  EXPECT_EQ(Storage().SaveProfile(57, Page(3)), data + "/Profile/Profile_57_20260305090700.png");
}

TEST_F(StorageTest, AnEmailFromTheServerCannotMoveTheFolio) {
  using namespace std::string_literals;
  // Slashes, backslashes and zero bytes become underscores, and a name that is just "." or ".."
  // becomes "_", while dots inside a longer name stay. The s suffix keeps the text after the
  // embedded zero byte, which a plain literal would lose.
  for (const auto& [email, folder] : {std::pair("../../x"s, ".._.._x"),
                                      {"..", "_"},
                                      {".", "_"},
                                      {"a\\b\0c"s, "a_b_c"},
                                      {"a..b@c", "a..b@c"}}) {
    SignIn(1, email);
    EXPECT_EQ(Storage().GetSongFolioPath(), data + "/SongFolio/" + folder + "/");
  }
}

TEST_F(StorageTest, TheDaysOfAnAccountOutliveTheAppAndEndAtMidnight) {
  SignIn(57);
  EXPECT_TRUE(AccountManager::Instance().CheckLastAttend());
  AccountManager::Instance().SaveLastAttend();
  AccountManager::Instance().SaveNotShowDay_Event();
  EXPECT_TRUE(Machine().preferences.HasKey("57AccoutData"));

  Restart();
  // The instance is fetched anew, since the one used before the restart is gone.
  const AccountManager& account = AccountManager::Instance();
  SignIn(57);
  EXPECT_THAT(account.LocalData, FieldsAre(20260305, 0, 20260305));
  // The clock stands at 09:07, so 14 hours lead to 23:07 on the same day, and one more to 00:07 on
  // the next.
  Machine().clock.Advance(std::chrono::hours(14));
  EXPECT_FALSE(account.CheckLastAttend());
  Machine().clock.Advance(std::chrono::hours(1));
  EXPECT_TRUE(account.CheckLastAttend());
  SignIn(58);
  EXPECT_THAT(account.LocalData, FieldsAre(0, 0, 0));
}

TEST_F(StorageTest, DamagedSettingsGiveWayToTheDefaults) {
  for (const std::string& stored : {std::string("not Base64!"), platform::EncodeBase64("\xFF junk"),
                                    platform::EncodeBase64("[1, 2, 3]"), platform::EncodeBase64("[false]")}) {
    Machine().preferences.SetString("Setting_Save", stored);
    Restart();
    EXPECT_THAT(SettingManager::Instance().Info, FieldsAre(true, true, false));
    // The stored value can be read again, so starting up has also written the defaults over the
    // damaged text.
    EXPECT_TRUE(Storage().LoadData<SettingInfo>("Setting_Save"));
  }
}

TEST_F(StorageTest, PushConsentIsAskedUntilItIsGiven) {
  const auto ask = [this] { SettingManager::Instance().CheckPushAgree(Note("ok"), Note("no")); };
  ask();
  shell->Close(PopupResult::Close);
  EXPECT_THAT(shell->calls, ElementsAre("no"));
  Restart();
  // A refusal is stored as well: the first setting is now false, yet the question comes again.
  EXPECT_THAT(SettingManager::Instance().Info, FieldsAre(false, true, false));
  ask();
  shell->Close(PopupResult::OK);
  Restart();
  // The restart has emptied the shell's calls, so the "ok" below comes from this ask: with consent
  // stored, the callback runs without a popup.
  ask();
  EXPECT_THAT(shell->calls, ElementsAre("ok"));
  EXPECT_THAT(shell->popups, IsEmpty());
}

}  // namespace
}  // namespace lyrabee::Container
