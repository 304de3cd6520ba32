/*
 * Assembles the view that shows the camera with a sticker over it, and the row of buttons that
 * chooses the sticker. Both work on the same `head` node: the camera component gets it when
 * attached, and the chooser takes it from there, so the camera has to be built first.
 */
#include "shell/camera/camera_layout.h"

#include <fmt/format.h>

#include "engine/widgets/layout.h"
#include "shell/kit/buttons.h"

namespace lyrabee {
namespace {

constexpr int kStickerCount = 7;
/// The face that the stickers are drawn for.
constexpr Vec2 kFaceSize{300, 300};
constexpr Vec2 kChoiceCell{182, 200};

}  // namespace

Placed<SongPreform_ARCam> AddStickerCamera(Node& parent, std::string name) {
  const Art no_camera("shell/camera/no-camera");
  auto view = parent.Add<Picture>(std::move(name), no_camera).Sized(kDesignSize);
  auto head = view.Add<SongPreform_ARObject>("Sticker").Sized(kFaceSize).Hidden();
  for (int i = 0; i < kStickerCount; ++i) {
    head.Add<Picture>(fmt::format("Item{}", i), fmt::format("shell/camera/sticker-{}", i)).Hidden();
  }
  // Asks for half the screen's width and height, a quarter of the pixels. The view itself keeps
  // the full size.
  auto& feed = view.Attach<CameraFeed>({.size = kDesignSize / 2});
  return view.Attach<SongPreform_ARCam>(
      {.head = head, .uiTex = view, .webCamTextureToMatHelper = feed, .no_camera = no_camera});
}

Placed<SongPreform_Popup_Filter> AddStickerChooser(Node& parent, std::string name,
                                                   const SongPreform_ARCam& camera, Ref<Button> opener) {
  auto chooser = parent.Add(std::move(name));
  auto grid = chooser.Add<Grid>("Choices", {.cell = kChoiceCell});
  // One button more than there are stickers, as Choice0 means none: with seven stickers the last
  // is Choice7.
  for (int i = 0; i <= kStickerCount; ++i) {
    kit::PictureButton(grid, fmt::format("Choice{}", i), fmt::format("shell/camera/choice-{}", i));
  }
  grid->Reposition();
  auto ring = chooser.Add<Picture>("Ring", "shell/camera/choice-ring");
  return chooser.Attach<SongPreform_Popup_Filter>({.gridGroup = grid,
                                                   .ARFilter = camera.head,
                                                   .trSelRound = ring,
                                                   .btnFilter = std::move(opener),
                                                   .IsSwapButtonImg = true});
}

}  // namespace lyrabee
