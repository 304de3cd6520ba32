/*
 * Puts avatars and popups straight onto the main scene of a running app, without walking to them.
 * Each test first enters as a guest to have a live scene, then adds a widget or calls for a popup,
 * and reads the outcome mostly from the node tree. Where pictures come over the net, the scripted
 * proxy supplies them, so a test decides which one arrives.
 */
#include <gmock/gmock.h>

#include "core/content/data_manager.h"
#include "driver/play.h"
#include "engine/scenes.h"
#include "journeys/journey.h"
#include "shell/overlay/popup_manager.h"
#include "shell/scenes/download_panel.h"
#include "shell/widgets/avatar_body.h"
#include "shell/widgets/avatar_face.h"

// The avatars and the popups of the main scene, each opened by itself.

namespace lyrabee::test {
namespace {

using namespace Container;

ProfileInfo Avatar(int type, int part_id, std::string picture = "") {
  ProfileInfo avatar;
  avatar.CharacterType = type;
  avatar.Head_ID = avatar.Face_ID = avatar.Body_ID = part_id;
  avatar.Picture_Path = std::move(picture);
  return avatar;
}

platform::Image Square(int size) {
  // A pixel takes four bytes, so a square of 8 has rows of 32 bytes and 256 in all. The cast comes
  // first so that the whole product is counted in size_t.
  const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 200);
  return platform::Image::FromPixels(size, size, pixels.data(), size * 4, platform::PixelFormat::kBgrx);
}

TEST(Avatars, DrawUnknownIdsAndNeverAPhotoThatCameTooLate) {
  Journey app({.with_proxy = true});
  EnterAsGuest(app);
  auto face = Scenes::ActiveRoot().Add<Container_Avater_Face>("Other");
  // Part 17 is unknown, and the drawing of part 0 takes its place.
  face->Init(Avatar(3, 17));
  EXPECT_EQ(app.Find("Other//Hair").picture, "signin/avatar/child-head-0");

  app.proxy->Once("late.png", Reply::Body(Square(8).EncodePng()));
  face->Init(Avatar(ProfileInfo::kPhotoCharacter, 0, app.proxy->Address() + "/late.png"));
  // No frame passes between the two calls, so the first picture arrives when the face no longer
  // wants it.
  face->Init(Avatar(ProfileInfo::kPhotoCharacter, 0));
  app.Wait(0.2);
  const Picture& photo = *face.GetNode().FindDeep("Picture")->Get<Picture>();
  EXPECT_FALSE(photo.GetArt() || app.Shows("Other//Hair"));
  face->Init(Avatar(ProfileInfo::kPhotoCharacter, 0, app.proxy->Address() + "/late.png"));
  EXPECT_EQ(photo.GetArt().Size(), Vec2(8, 8)) << "from the cache, at once";

  auto body = Scenes::ActiveRoot().Add<Container_Panel_Login_Custom_Player>("Player");
  for (const int type : {ProfileInfo::kPhotoCharacter, ProfileInfo::kPandaCharacter}) {
    body->init(Avatar(type, 2), Square(8));
    EXPECT_EQ(app.Shows("Player//Photo"), type == ProfileInfo::kPhotoCharacter);
    // The second init must replace the first figure, not stand beside it.
    EXPECT_EQ(body.GetNode().ChildCount(), 1);
  }
}

TEST(MainPopups, BannersTurnAndWaitForEveryPicture) {
  Journey app({.with_proxy = true});
  EnterAsGuest(app);
  app.proxy->Once("first.png", Reply::Body(Square(8).EncodePng()));
  const std::string host = app.proxy->Address();
  // Nothing is scripted for gone.png, so its banner keeps the loading sign, while turning to it
  // still works.
  PopupManager::Instance().ShowMainNotice(false, {host + "/first.png", host + "/gone.png"}, {"", ""}, {});
  app.TapWhenReady("MainNotice//Later");
  app.UntilReady("Banner2");
  EXPECT_TRUE(app.Shows("MainNotice//Earlier") && !app.Shows("MainNotice//Later"));
  EXPECT_TRUE(app.Shows("MainNotice//Loading"));
}

TEST(MainPopups, DownloadShowsWholePercentsAndAnotherFriendEachTime) {
  Journey app;
  EnterAsGuest(app);
  Container_DownLoadPanel& panel = AddDownloadPanel();
  panel.Show();
  // Percents are cut, not rounded: 99.9 shows as 99%, so 100% does not appear too early.
  panel.UpdateProgress(0.999F);
  app.Wait(0.5);
  EXPECT_EQ(app.Find("Download//Percent").text, "99%");
  for (int round = 0; round < 4; ++round) {
    const std::string before = app.Find("Friend").picture;
    app.Wait(1.8);
    EXPECT_NE(app.Find("Friend").picture, before);
  }
}

TEST(MainPopups, VideoSwitchesSizeAndClosesEvenWhenItIsBroken) {
  Journey app;
  EnterAsGuest(app);
  DataManager& content = DataManager::Instance();
  content.DownLoadLesson(1, 1, {});
  app.TapWhenReady("ChoicePopup//OK");
  app.Until([&] { return content.IsDownLoadedLesson(1, 1); }, "a lesson with a video");
  int closed = 0;
  const Action<> count{&content, [&closed] { ++closed; }};

  PopupManager::Instance().ShowVideo(content.GetLessonPath(1, 1) + GLOBAL::DATA_PATH_STORY_VIDEO, false,
                                     count);
  app.TapWhenReady("FullScreen");
  EXPECT_NEAR(app.Find("Display/Video").rect.width, 1920, 1);
  app.Tap("SmallScreen");
  EXPECT_NEAR(app.Find("Display/Video").rect.width, 1344, 1);
  EXPECT_TRUE(app.Shows("VideoPopup//Pause") && !app.Shows("NotAgain"));
  app.Key(platform::Key::kBack);
  EXPECT_EQ(closed, 1);

  // There is no such file. Closing the error must also close the video and call the same callback,
  // which takes the count from 1 to 2.
  PopupManager::Instance().ShowVideo(app.folder / "none.mp4", false, count);
  app.TapWhenReady("ErrorPopup//OK");
  app.UntilGone("VideoPopup", 1);
  EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace lyrabee::test
