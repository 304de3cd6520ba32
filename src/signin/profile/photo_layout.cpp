/*
 * Builds the two photo pages, one for cropping a picture and one for taking it with the sticker
 * camera. Each function creates the widgets first, hands them to the page's script when attaching
 * it, and then adds the buttons, whose actions need that script. How the nodes are nested matters,
 * because the scripts photograph or hide whole subtrees.
 */
#include "engine/sounds.h"
#include "shell/camera/camera_layout.h"
#include "shell/kit/boards.h"
#include "shell/kit/scenery.h"
#include "shell/widgets/gesture_widgets.h"
#include "signin/profile/photo_pages.h"
#include "signin/profile/profile_layout.h"
#include "signin/scene_sound.h"

namespace lyrabee::Container {

UIPanelObject& AddCropPage(Node& scene) {
  using Page = Container_Panel_Login_Album;
  // However far the picture has been shrunk or pushed, a drag anywhere on the screen still finds it.
  constexpr Vec2 kHolderSize = kDesignSize * 100;
  auto page = AddPlayroomPage(scene, "Crop");
  AddSpokenPrompt(page, "signin/face-in-the-circle");
  // The crop photographs this node, so what must not appear in the avatar's picture belongs
  // outside it.
  auto view = page.Add("View");
  auto mask = view.Add<Picture>("Mask", "signin/crop-mask");
  // The gestures move and scale the holder while the page's button turns the picture inside it, so
  // the two never overwrite each other.
  auto picture = view.Add<UIDragAndScale>("Holder").Sized(kHolderSize).Add<Picture>("Picture");
  // The title and the hint hang below the shade, so hiding this one node clears them all away
  // before the crop is made.
  auto shade = page.Add<Picture>("Shade", "signin/crop-shade");
  kit::Line(shade, "Title", "avatar_crop_title"_key, kit::FaceText(76, kit::kGrape), 1300).At(0, 420);
  kit::Line(kit::Plate(shade, "Plate", 960).At(0, -430), "Words", "avatar_crop_hint"_key, kit::BodyText(42),
            890)
      .At(0, 3);

  auto& crop =
      page.Attach<Page>({.spTestImg = picture, .objClip = shade, .spCaptureArea = mask, .CaptureCam = view});
  kit::RoundButton(page, "Rotate", {"refresh-1-fill", kit::kHoney}, {&crop, &Page::OnClick_Rotate})
      .At(kit::kBottomLeft);
  AddNextButton(page)->SetOnClick({&crop, &Page::OnClick_Next});
  return crop;
}

UIPanelObject& AddCameraPage(Node& scene) {
  using Page = Container_Panel_Login_AR;
  constexpr float kBottomY = -410;
  auto page = scene.Add("Booth").Hidden();
  AddSpokenPrompt(page, "signin/say-cheese");
  auto camera = AddStickerCamera(page, "View");
  // The stickers and the shutter share this parent, so a capture hides them together.
  auto controls = page.Add("Controls");
  auto chooser = AddStickerChooser(controls, "Stickers", camera).At(0, kBottomY);
  // The still, the flash and the verdict are not hidden here. The script does that each time the
  // page is shown.
  auto capture = page.Add<Picture>("Capture");
  auto flash = page.Add<Swatch>("Flash", kWhite).Sized(kDesignSize);
  auto verdict = page.Add("Verdict");

  // The camera serves both as the device to run and as the node to photograph, so the stickers'
  // chooser and the buttons stay out of the picture.
  auto& booth = page.Attach<Page>({.webcam = camera,
                                   .objARGroup = camera,
                                   .objUIGroup = controls,
                                   .spWhite = flash,
                                   .spCapture = capture,
                                   .Popup_Filter = chooser,
                                   .objSelectUI = verdict,
                                   .acShutter = Sound("common/shutter")});
  kit::RoundButton(controls, "Shutter", {"camera-fill", kit::kCoral}, {&booth, &Page::OnClick_Capture})
      .At(800, 0)
      .Scaled(1.35)
      .With<Sway>(kit::kPulse);
  kit::RoundButton(verdict, "Again", kit::kRetry, {&booth, &Page::OnClick_Return})
      .At(-140, kBottomY)
      .Scaled(1.1);
  kit::RoundButton(verdict, "Keep", kit::kDone, {&booth, &Page::OnClick_Select})
      .At(130, kBottomY)
      .Scaled(1.3)
      .With<Sway>(kit::kPulse);
  return booth;
}

}  // namespace lyrabee::Container
