/*
 * Checks the song gallery from the main map to the server and back: listing, searching,
 * downloading, renaming and starting a new song. Perform puts a performance on the server, files
 * first and then the record that holds their addresses. It has to run before Open, because the
 * gallery loads its list when it opens. Titles reads the rows on the screen, and the bodies
 * recorded by the proxy show what the gallery has sent.
 */
#include "shell/widgets/song_gallery.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "core/account/account_manager.h"
#include "core/account/save_manager.h"
#include "core/media/azure_manager.h"
#include "core/net/network_manager.h"
#include "engine/app.h"
#include "engine/scenes.h"
#include "journeys/journey.h"
#include "platform/simulated_machine.h"
#include "support/sample_media.h"

namespace lyrabee::test {
namespace {

using namespace driver;
using namespace Container;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SongGallery : public testing::Test {
 protected:
  SongGallery() { EnterAsGuest(app); }

  /// Uploads a performance as another device would.
  void Perform(int step, const std::string& title) {
    // Counts up from 1 within a test, so the files are song1, song2 and so on in the order
    // performed. The tests rely on these names.
    const std::string name = "song" + std::to_string(++performances_);
    const AccountManager& account = AccountManager::Instance();
    const Json_Req_Stury_Upload_Perform record{.userIdx = account.UserID,
                                               .avatarIdx = account.AvatarList.front().Avatar_ID,
                                               .step = step,
                                               .lesson = 4,
                                               .title = title,
                                               .movieUrl = Upload(name + ".mp4", video),
                                               .thumbUrl = Upload(name + ".jpg", kPortrait)};
    NetworkManager::Instance().Request_Study_Upload_Perform(record, {});
    // The request is sent without a callback, so this pause is what lets it arrive before the next
    // step.
    app.Wait(0.1);
  }

  // Starts from the main map; a gallery that is already open must be closed first.
  void Open() {
    app.TapWhenReady("MainMap//Songs");
    app.UntilReady("SongGallery/Back");
    app.Wait(0.5);
  }

  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const VisibleNode& title : Target("Songs/Song*/Title").FindAll()) titles.push_back(*title.text);
    return titles;
  }

  // The text is added to the title already in the field: " pie " typed after "Apple" gives "Apple
  // pie", with the outer spaces cut off.
  void Rename(const std::string& typed) {
    app.Tap("Song1/Rename");
    app.Type(typed);
    app.Key(platform::Key::kEnter);
    app.Wait(0.2);
  }

  Journey app{{.with_proxy = true}};
  // Stands below app because the file is written into app's folder.
  const std::string video = WriteVideo(app.folder / "video.mp4", 2);

 private:
  std::string Upload(const std::string& name, const std::string& file) {
    std::string address;
    // The address comes later through the callback, which writes to a local variable. The wait
    // must therefore end before this method returns.
    AzureManager::Instance().Upload("SongPreform/" + name, file,
                                    {&App::Root(), [&](const std::string& blob) { address = blob; }});
    app.Until([&] { return !address.empty(); }, "the upload");
    return address;
  }

  int performances_ = 0;
};

TEST_F(SongGallery, ListsTheNewestFirstByStepOrByTitle) {
  Perform(1, "Apple Song");
  Perform(3, "[ff0000]Big APPLE");
  Perform(1, "Cat");
  Open();
  EXPECT_THAT(Titles(), ElementsAre("Cat", "[ff0000]Big APPLE", "Apple Song"));
  EXPECT_EQ(app.Find("Song1//Lesson").text, "4");
  // The newest performance, the third one, is in the first row.
  EXPECT_EQ(app.Find("Song1//Thumb").picture, "song3.jpg");

  app.Tap("Filters/Step1");
  EXPECT_THAT(Titles(), ElementsAre("Cat", "Apple Song"));
  app.Tap("Filters/Step2");
  EXPECT_TRUE(app.Shows("SongGallery/Empty"));
  EXPECT_FALSE(app.Find("Filters/Step2").pressable);

  const float list_top = app.Find("SongGallery/List").rect.y;
  app.Tap("Search");
  // An empty search finds nothing, and it has a notice of its own instead of the one for an empty
  // step. The open search bar pushes the list down by 220; choosing a filter closes it and moves
  // the list back.
  EXPECT_THAT(Titles(), IsEmpty());
  EXPECT_TRUE(app.Shows("NotFound") && !app.Shows("SongGallery/Empty"));
  EXPECT_EQ(app.Find("SongGallery/List").rect.y, list_top + 220);
  app.Type("apple");
  EXPECT_THAT(Titles(), ElementsAre("[ff0000]Big APPLE", "Apple Song"));
  EXPECT_EQ(app.Find("SearchBar/Found").text, "Songs found: 2");
  EXPECT_FALSE(app.Shows("NotFound"));

  app.Tap("Filters/All");
  EXPECT_EQ(Titles().size(), 3U);
  EXPECT_EQ(app.Find("SongGallery/List").rect.y, list_top);
  app.Key(platform::Key::kBack);
  app.Until("MainMap", 1);
}

TEST_F(SongGallery, DownloadsAndPlaysAPerformanceOfAnotherDevice) {
  Perform(1, "Apple");
  Open();
  // Only the first download fails. Its row must not become playable, and opening the gallery anew
  // is what allows a second try.
  app.proxy->Once("song1.mp4", Reply::Status(500));
  app.Tap("Song1/Download");
  app.Wait(1);
  EXPECT_TRUE(app.Shows("Song1/Downloading") && !app.Shows("Song1/Play"));

  app.Tap("SongGallery/Back");
  Open();
  app.Tap("Song1/Window");
  app.TapWhenReady("Song1/Play");
  EXPECT_EQ(files::Read(SaveManager::Instance().GetSongFolioPath() + "song1.mp4"), files::Read(video));
  app.Wait(0.5);
  // The map's music stops while the video plays and returns after it is closed.
  EXPECT_THAT(app.Machine().SpeakerTwin().Audible(), testing::Not(Contains("music-map")));
  app.TapWhenReady("VideoPopup//Close");
  app.Wait(0.5);
  EXPECT_THAT(app.Machine().SpeakerTwin().Audible(), Contains("music-map"));
}

TEST_F(SongGallery, RenamesOnlyWhatChangedAndTheServerAccepted) {
  constexpr const char* kRename = "/study/change-performance";
  Perform(1, "Apple");
  Open();
  // Spaces alone leave the title as it was once they are cut off, so no request is sent.
  Rename("  ");
  EXPECT_THAT(app.BodiesSentTo(kRename), IsEmpty());
  Rename(" pie ");
  EXPECT_THAT(Titles(), ElementsAre("Apple pie"));
  ASSERT_EQ(app.BodiesSentTo(kRename).size(), 1U);

  // The server refuses this one, so the row has to keep its old title.
  app.proxy->Once(kRename, Reply::Code(999, "No"));
  Rename("s");
  app.TapWhenReady("ErrorPopup//OK");
  EXPECT_THAT(Titles(), ElementsAre("Apple pie"));

  app.TapWhenReady("Song1/Rename");
  app.Type("!");
  // Back in the middle of typing leaves the gallery and drops the "!".
  app.Key(platform::Key::kBack);
  Open();
  EXPECT_THAT(Titles(), ElementsAre("Apple pie"));
}

TEST_F(SongGallery, AnAddressThatNamesNoFileNeverTurnsPlayable) {
  Json entries = Json::Array();
  // What follows the last slash is empty, "." or "..", none of which can name a file in the folio.
  // All four rows keep their download button after the tap.
  for (const char* address : {"", "http://127.0.0.1:1/", "http://127.0.0.1:1/.", "http://127.0.0.1:1/.."}) {
    entries.Push(Json::Object({{"movieUrl", address}, {"thumbUrl", address}}));
  }
  app.proxy->Once("/study/performance-list",
                  Reply::Code(1, "", Json::Object({{"playerPerformances", entries}})));
  Open();
  for (const VisibleNode& button : Target("Song*/Download").FindAll()) app.Tap(button);
  app.Wait(0.5);
  EXPECT_EQ(Target("Song*/Download").FindAll().size(), 4U);
  EXPECT_FALSE(app.Shows("Song*/Play"));
}

TEST_F(SongGallery, CanListTheFolioItself) {
  Open();
  auto& gallery = *Scenes::ActiveRoot().GetInChildren<Container_SongFolios>();
  EXPECT_FALSE(gallery.ReadSongVideos());
  // The name of a file holds its data: S1 is the step, "9$30" is shown as 9:30, and "Old+one"
  // becomes "Old one". The picture beside the second video is no song of its own.
  for (const char* name : {"S1_9$30_Old+one.mp4", "S2_9$45_New.MP4", "S2_9$45_New.jpg", "_.mp4"}) {
    ASSERT_TRUE(files::Copy(video, SaveManager::Instance().GetSongFolioPath() + name));
  }
  EXPECT_TRUE(gallery.ReadSongVideos());
  app.Tap("Filters/Step1");
  EXPECT_THAT(Titles(), ElementsAre("Old one"));
  // The filter hides rows without renumbering them, so the only one left is still Song3.
  EXPECT_EQ(app.Find("Song3/Date").text, "9:30");
}

TEST_F(SongGallery, ANewSongNeedsTheActivitiesBeforeItOrFreeOrder) {
  Open();
  app.Tap("NewSong");
  app.TapWhenReady("ErrorPopup//OK");
  EXPECT_THAT(app.BodiesSentTo("/study/start"), IsEmpty());

  // Lifts the order of the activities, so the tap that was refused above now leads to a choice and
  // starts the song activity.
  AccountManager::Instance().IsActFreeStudy = true;
  app.TapWhenReady("NewSong");
  app.TapWhenReady("ChoicePopup//OK");
  app.UntilScene("6_SongPreform");
  const Json start = app.BodiesSentTo("/study/start").at(0);
  EXPECT_EQ(start["step"], 1);
  EXPECT_EQ(start["lesson"], 1);
  EXPECT_EQ(start["act"], 7);
}

}  // namespace
}  // namespace lyrabee::test
