/*
 * Puts a sticker camera and its chooser into a scene of their own, feeds the simulated camera with
 * crops of one portrait, and checks where the sticker lands, how it turns and when the device is
 * open. Moving the crop moves the face, so the expected position can be worked out from the crop's
 * left edge. One test skips the camera picture and hands face measurements straight to the
 * sticker's head; another drives the plain camera view without stickers.
 */
#include <gmock/gmock.h>

#include "engine/scenes.h"
#include "journeys/journey.h"
#include "platform/simulated_machine.h"
#include "shell/camera/camera_layout.h"
#include "shell/camera/web_cam_view.h"
#include "shell/kit/buttons.h"
#include "support/sample_media.h"

namespace lyrabee::test {
namespace {

using namespace driver;
using platform::Camera;
using platform::Image;

/// A 4:3 camera's view of the portrait, from that far to the right.
Image View(int left) { return Image::Load(kPortrait).Cropped(left, 0, 320, 240); }

class StickerCamera : public testing::Test {
 protected:
  // The app's own first scene has to finish loading before Booth is loaded. The chooser is built
  // last because it needs both the camera and the button that opens it.
  StickerCamera() {
    Scenes::Define("Booth", [this](Node& scene) {
      camera = AddStickerCamera(scene, "Camera");
      auto opener = kit::PictureButton(scene, "Opener", "shell/camera/choice-0").At(kit::kTopRight);
      chooser = AddStickerChooser(scene, "Chooser", *camera, opener).At(0, -430);
    });
    app.Until([] { return !Scenes::IsLoading(); }, "the app to start");
    Scenes::Load("Booth");
    app.UntilScene("Booth");
  }

  Camera::State Device() { return app.Machine().camera->CurrentState(); }
  Node& Sticker() const { return camera->head->GetNode(); }

  Journey app;
  Ref<SongPreform_ARCam> camera;
  Ref<SongPreform_Popup_Filter> chooser;
};

TEST_F(StickerCamera, TheChosenStickerFollowsAMovingFaceWithoutBlinking) {
  app.Wait(0.2);
  EXPECT_EQ(app.Find("Camera").picture, "shell/camera/no-camera");
  app.Machine().CameraTwin().Show(View(100));
  camera->Play();
  std::vector<int> choices;
  chooser->OnSelect = {chooser, [&](int index) { choices.push_back(index); }};
  chooser->Show();
  app.Tap("Choice3");
  chooser->Init();
  app.Tap("Choice3");
  // Choice3 is tapped twice with an Init between, yet the listener may hear just one 0 and then
  // one 3.
  EXPECT_THAT(choices, testing::ElementsAre(0, 3));
  EXPECT_TRUE(app.Shows("Choice3/Ring"));
  EXPECT_EQ(app.Find("Opener//Picture").picture, "shell/camera/choice-3");
  app.Until("Sticker/Item2", 1);
  EXPECT_EQ(Target("Sticker/*").FindAll().size(), 1U);

  int hidden_frames = 0;
  // This looks at every frame, so a sticker that vanishes for a single frame between two
  // detections is caught.
  const auto watch = app.EachFrame([&] { hidden_frames += Sticker().IsActive() ? 0 : 1; });
  // At left = 100 the eyes are at 125 in the crop, so the sticker belongs at ((160 - 125) * 6, 18
  // * 6) = (210, 108). At left = 20 they are at 205, which gives x = -270.
  for (int left = 100; left >= 20; left -= 20) {
    app.Machine().CameraTwin().Show(View(left));
    app.Wait(0.5);
    // The view is mirrored, and six times the camera's size; the eyes are at (225, 102) in the photo.
    EXPECT_LT(Distance(Sticker().Position(), Vec2{160 - (225 - left), 120 - 102} * 6), 30) << left;
    // The expected scale is 582 / 300 = 1.94, whatever the crop, since the face only moves.
    EXPECT_NEAR(Sticker().Scale().x, 97.0 * 6 / 300, 0.3);
  }
  EXPECT_EQ(hidden_frames, 0);

  camera->Pause();
  app.Wait(0.2);
  EXPECT_FALSE(Sticker().IsActive());
  camera->Play();
  app.Until("Sticker/Item2", 0.2);

  // A white picture has no face: the sticker must go, but the camera's picture stays.
  app.Machine().CameraTwin().Show(Image::Filled(320, 240, kWhite));
  app.UntilGone("Sticker/Item2", 0.3);
  EXPECT_EQ(app.Find("Camera").picture, "camera");
  camera->SetActive(false);
  EXPECT_EQ(Device(), Camera::State::kClosed);
}

TEST_F(StickerCamera, TheStickerLeansWithTheFaceAndIgnoresSmallChangesOfSize) {
  struct Case {
    Vec2 left_side;
    float roll;
    float scale;
  };
  // The order matters, as the head keeps its size between cases. A side of (300, -30) leans by
  // atan(30 / 300) = 5.7 degrees. A length of 312 would give 1.04, too near the 1 already held, so
  // 1 stays; 318 gives 1.06 and is taken. A side of no length gives scale 0.
  for (const Case& face : {Case{{300, -30}, 5.7, 1}, Case{{-300, -30}, -5.7, 1}, Case{{-312, 0}, 0, 1},
                           Case{{-318, 0}, 0, 1.06}, Case{{0, 0}, 0, 0}}) {
    camera->head->UpdateTrans({.left_side = face.left_side});
    EXPECT_NEAR(Sticker().Rotation(), face.roll, 0.05) << face.left_side.x;
    EXPECT_NEAR(Sticker().Scale().x, face.scale, 0.001) << face.left_side.x;
  }
}

TEST_F(StickerCamera, ThePlainViewStartsAndStopsTheDevice) {
  // Stopping the fixture's camera first leaves the device to the plain view alone.
  camera->Stop();
  app.Machine().CameraTwin().Show(View(0));
  auto& view = Scenes::ActiveRoot().Add<Picture>("Plain").Sized(400, 400).Attach<WebCamScript>();
  view.StartToggle();
  app.Wait(0.1);
  EXPECT_TRUE(view.IsPlaying());
  EXPECT_EQ(app.Find("Plain").picture, "camera");
  // The same call that started the view now stops it, and must also close the device.
  view.StartToggle();
  app.Wait(0.1);
  EXPECT_FALSE(app.Shows(Target::Picture("camera")));
  EXPECT_EQ(Device(), Camera::State::kClosed);
}

}  // namespace
}  // namespace lyrabee::test
