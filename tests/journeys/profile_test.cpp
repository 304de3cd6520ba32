/*
 * Creates and chooses avatars in the profile scene, from the first launch to the arrival on the
 * main map. A face comes from drawn parts, an album picture or the camera; then follow the
 * nickname and the drag onto the island, which sets off the requests. The checks compare the
 * request bodies word for word and decode the uploaded picture. Server and upload refusals are
 * given just once, so that the same drop can be repeated and has to succeed.
 */
#include <gmock/gmock.h>

#include <QImage>

#include "base/files.h"
#include "core/account/account_manager.h"
#include "core/account/global.h"
#include "driver/play.h"
#include "engine/scenes.h"
#include "journeys/journey.h"
#include "platform/simulated_machine.h"
#include "shell/overlay/common_ui.h"
#include "signin/profile/profile_layout.h"
#include "signin/profile/profile_pages.h"

// The profile scene: making and choosing avatars.

namespace lyrabee::test {
namespace {

using namespace Container;
using driver::Target;
using platform::Image;

/// For a button that pulses, and so never stands still.
void Choose(Journey& app, const Target& target) {
  // Waits until the target is visible and can be pressed, but not until it is still. Shows is
  // asked first, so Find runs only when the target is there. The pause afterwards gives the page
  // time to change.
  app.Until([&] { return app.Shows(target) && app.Find(target).reachable; }, "a button");
  app.Tap(target);
  app.Wait(0.2);
}

void DropOnIsland(Journey& app) {
  // Starts from the naming page, and can be repeated after a refusal because the app returns
  // there.
  Choose(app, "SetNick/Next");
  app.Drag("IntoMap/Avatar", "Island/Target");
}

/// Red on the left, blue on the right.
Image TwoColours(int width, int height) {
  // Builds rows without padding, three bytes to a pixel, which is why the stride is width * 3. At
  // a width of 320, columns 0 to 159 are red and the rest blue.
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < width * height; ++i) {
    const std::uint8_t red = i % width < width / 2 ? 255 : 0;
    pixels.insert(pixels.end(), {red, 0, static_cast<std::uint8_t>(255 - red)});
  }
  return Image::FromPixels(width, height, pixels.data(), width * 3, platform::PixelFormat::kRgb);
}

TEST(FirstLaunch, LeadsFromTheTitleToTheMainMapWithNoSetUp) {
  Journey app;
  Choose(app, "Guide/Next");
  app.TapWhenReady("PushAgreePopup//Cancel");
  app.Until("Onboarding/Next");
  // The last page has no Next, which ends the loop.
  while (app.Shows("Onboarding/Next")) {
    Choose(app, "Onboarding/Next");
    app.Wait(1);
  }
  Choose(app, "Onboarding/Close");
  app.Until("PermissionGuide");
  EXPECT_TRUE(app.Machine().preferences.HasKey(GLOBAL::SAVE_PERMISSION_AGREE));
  app.TapWhenReady("PermissionGuide//OK");
  Choose(app, "Board/Guest");
  Choose(app, "Hub/Draw");
  Choose(app, "Types/Child");
  // Items count from 1 on the screen but from 0 in the request: 3, 5 and 2 are sent as head 2,
  // face 4 and body 1.
  for (const char* item : {"row_1/item_3", "row_2/item_5", "row_3/item_2"}) Choose(app, item);
  Choose(app, "Looks/Next");
  Choose(app, "Nickname");
  // A blank alone is no name, so Next stays away. It is not removed either: the request below
  // carries it in front of the letters.
  app.Type(" ");
  EXPECT_FALSE(app.Shows("SetNick/Next"));
  app.Type("미나");
  Choose(app, "SetNick/Next");

  const Vec2 start = app.Find("IntoMap/Avatar").point;
  app.Drag("IntoMap/Avatar", start + Vec2{450, 0});
  app.Wait(0.6);
  EXPECT_LT(Distance(app.Find("IntoMap/Avatar").point, start), 1) << "a drop that is too far glides back";
  // The first drop counts. The two quick drags after it must neither move the avatar away nor
  // create a second one.
  app.Drag("IntoMap/Avatar", "Island/Target");
  app.Drag("IntoMap/Avatar", "Island/Target", 0.1);
  app.Drag("IntoMap/Avatar", Vec2{1300, 500}, 0.1);
  app.UntilScene(GLOBAL::SCENE_CONTAINER_MAIN);

  // Age and sex were never touched, so the defaults go out.
  EXPECT_EQ(app.BodiesSentTo("/player/change-kidinfo").at(0).Dump(),
            R"({"userIdx":1,"kidName":" 미나","kidAge":"1","kidSex":"F"})");
  // All the bodies are put into one array, so a request sent twice would fail here as well.
  EXPECT_EQ(Json::Array(app.BodiesSentTo("/player/make-avatar")).Dump(),
            R"([{"userIdx":1,"avatarName":" 미나","character":1,"head":2,"face":4,"body":1,"imgUrl":""}])");
  EXPECT_EQ(AccountManager::Instance().GetAvater()->Face_ID, 4);
}

/// A guest with one avatar, who has come from the settings to add another.
class Profile : public testing::Test {
 protected:
  // The flag has to be set before the scene loads, so that the scene finds it on starting and
  // opens at the hub.
  Profile() {
    EnterAsGuest(app);
    CommonUI::Instance().IsMoveCreateCharacter = true;
    Scenes::Load(GLOBAL::SCENE_AVATAR);
    app.Until("Hub");
  }

  void Name(const std::string& nickname) {
    Choose(app, "Nickname");
    app.Type(nickname);
  }
  /// The bytes of the saved PNG, as they went to the blob store.
  std::string UploadedFile() {
    // The last PUT wins, so after a failed upload this is the file from the repeated attempt.
    std::string file;
    for (const auto& request : app.proxy->TakeRequests()) {
      if (request.method == "PUT") file = request.body;
    }
    return file;
  }
  Image Uploaded() { return Image::Decode(UploadedFile()); }
  Json LastAvatar() const { return app.BodiesSentTo("/player/make-avatar").back(); }

  Journey app{{.with_proxy = true}};
};

TEST_F(Profile, APandaSurvivesARefusalAndIsThenOnACard) {
  Choose(app, "Hub/Draw");
  Choose(app, "Types/Child");
  Choose(app, "row_1/item_4");
  // Leaves the child half made. Its head must not carry over to the panda, whose request below has
  // head 0 and face 0.
  app.Key(platform::Key::kBack);
  Choose(app, "Types/Panda");
  Choose(app, "row_3/item_5");
  EXPECT_TRUE(app.Shows("row_1/item_1//Check"));
  Choose(app, "Looks/Next");
  Name("Bo");
  Choose(app, "Board/Age");
  app.Type("5");
  Choose(app, "Board/Boy");
  // Refuses only the next request, so the second drop goes through with everything as it was
  // entered.
  app.proxy->Once("/player/make-avatar", Reply::Code(999, "No"));
  DropOnIsland(app);
  app.TapWhenReady("ErrorPopup//OK");
  DropOnIsland(app);
  app.UntilScene(GLOBAL::SCENE_CONTAINER_MAIN);
  EXPECT_FALSE(CommonUI::Instance().IsMoveCreateCharacter);
  EXPECT_EQ(app.BodiesSentTo("/player/change-kidinfo").back().Dump(),
            R"({"userIdx":1,"kidName":"Bo","kidAge":"5","kidSex":"M"})");
  EXPECT_EQ(LastAvatar().Dump(),
            R"({"userIdx":1,"avatarName":"Bo","character":2,"head":0,"face":0,"body":4,"imgUrl":""})");

  // With two avatars the app starts on the cards. Card1 is the guest's first, Bee, and Card3 is
  // free for another.
  app.Restart();
  app.UntilScene(GLOBAL::SCENE_AVATAR);
  EXPECT_TRUE(app.Shows("Card3/Add"));
  Choose(app, "Card1/Choose");
  EXPECT_FALSE(app.Shows("Card2"));
  app.UntilScene(GLOBAL::SCENE_CONTAINER_MAIN);
  EXPECT_EQ(AccountManager::Instance().GetNickname(), "Bee");
  EXPECT_EQ(app.BodiesSentTo("/player/choose-avatar").back()["avatarIdx"],
            AccountManager::Instance().GetAvater()->Avatar_ID);
}

TEST_F(Profile, AnAlbumPictureIsFittedCroppedAndUploaded) {
  const std::string file = app.folder / "photo.png";
  Choose(app, "Hub/Album");  // Cancelled.
  app.Machine().DialogsTwin().picture = file;
  // A file that is no picture must leave the hub usable; the next press on Album reads the same
  // path, by then with a real picture in it.
  ASSERT_TRUE(files::Write(file, "no picture"));
  Choose(app, "Hub/Album");
  ASSERT_TRUE(files::Write(file, TwoColours(1400, 1400).EncodePng()));
  Choose(app, "Hub/Album");

  // A clockwise turn brings the red left half to the top and the blue half to the bottom.
  Choose(app, "Crop/Rotate");
  // Moves the picture down, and the border between the colours with it, below the crop's middle at
  // 256: red still reaches 320, while 400 is blue.
  app.Drag(Vec2{960, 500}, Vec2{960, 600});
  app.Wheel(-5);
  Choose(app, "Crop/Next");
  Name("Joy");
  app.proxy->Once(".png", Reply::Status(500));
  DropOnIsland(app);
  app.Until(Target::Text("Upload error"));
  app.TapWhenReady("ErrorPopup//OK");
  DropOnIsland(app);
  app.UntilScene(GLOBAL::SCENE_CONTAINER_MAIN);

  const std::string png = UploadedFile();
  const Image crop = Image::Decode(png);
  ASSERT_EQ(crop.Width(), 512);
  // Qt reads the stored pixels as they are: outside the mask they are white, but wholly clear.
  const QImage stored =
      QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()));
  // Both points lie 20 pixels in from opposite corners of the 512 square, outside the round part.
  EXPECT_EQ(stored.pixel(20, 20), qRgba(255, 255, 255, 0));
  EXPECT_EQ(stored.pixel(491, 491), qRgba(255, 255, 255, 0));
  EXPECT_EQ(crop.PixelAt(256, 320), Color::Hex(0xFF0000)) << "turned clockwise, and moved down";
  EXPECT_EQ(crop.PixelAt(256, 400), Color::Hex(0x0000FF));
  // Character 3 stands for a picture, so head, face and body stay 0 and the address names the
  // uploaded file.
  EXPECT_THAT(
      LastAvatar().Dump(),
      testing::MatchesRegex(R"(\{"userIdx":1,"avatarName":"Joy","character":3,"head":0,"face":0,"body":0,)"
                            R"("imgUrl":"http.*/upload/Profile/Profile_1_20260305[0-9]{6}\.png"\})"));
}

TEST_F(Profile, TheCameraPageWorksWithAndWithoutACamera) {
  const auto open_camera = [&] {
    Choose(app, "Hub/Camera");
    Choose(app, "CameraGuide//Next");
  };
  // In this first round the camera has been given no picture, and the pages must work all the
  // same.
  open_camera();
  Choose(app, "Shutter");
  Choose(app, "Verdict/Again");
  Choose(app, "Shutter");
  app.Key(platform::Key::kBack);  // In the middle of the flash.
  // Leaving in mid-flash must not leave the common back button faded.
  EXPECT_EQ(App::Root().FindDeep("Common")->Find("Back")->Alpha(), 1);

  app.Machine().CameraTwin().Show(TwoColours(320, 180));
  open_camera();
  Choose(app, "Shutter");
  Choose(app, "Verdict/Keep");
  EXPECT_EQ(app.Machine().camera->CurrentState(), platform::Camera::State::kClosed);
  Choose(app, "Crop/Next");
  Name("Sam");
  DropOnIsland(app);
  app.UntilScene(GLOBAL::SCENE_CONTAINER_MAIN);
  EXPECT_EQ(LastAvatar()["character"], 3);
  // The camera's left side is red. In the mirror image, x 100 lies on the blue half.
  EXPECT_GT(Uploaded().PixelAt(100, 256).b, 0.9) << "as in a mirror";
}

TEST_F(Profile, TheQuickPageMakesAnAvatarOnTheDeviceOnly) {
  auto& controller = *Scenes::ActiveRoot().Get<Container_Panel_Login>();
  // Puts the quick page in the place of the first page, which must be hidden beforehand, or it
  // would stay on the screen. OnAddCharacter then opens whatever stands first.
  controller.arPages[0]->Hide();
  controller.arPages[0] = AddQuickCreatePage(controller.GetNode());
  controller.OnAddCharacter();
  // Empties the list, so that the check below sees only what making the avatar sends.
  app.TakeRequests();
  Choose(app, "Quick//Panda");
  app.TapWhenReady("Naming/Nickname");
  app.Type(" ");
  Choose(app, "Naming/Next");
  app.Drag("Map/Avatar", "Island/Target");
  // Stops as soon as loading begins, before the next scene can send requests of its own.
  app.Until([] { return Scenes::IsLoading(); }, "the scene's end");
  EXPECT_TRUE(app.TakeRequests().empty());
  // No server has given this avatar a number, so its id is 0.
  EXPECT_EQ(AccountManager::Instance().GetAvater()->Avatar_ID, 0);
  EXPECT_EQ(AccountManager::Instance().GetAvater()->CharacterType, ProfileInfo::kPandaCharacter);
}

}  // namespace
}  // namespace lyrabee::test
