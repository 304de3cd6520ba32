/*
 * Turns a camera view or a chosen picture into the avatar's photo. The camera page photographs its
 * view into the controller's picture, shows it as a still, and passes on to the crop page if the
 * child keeps it. The crop page draws what lies under its mask, clears the pixels outside, puts
 * the result in place of the controller's picture, and goes on to the name. Both do this in
 * routines, whose pauses separate changes on the screen from the steps that follow.
 */
#include "signin/profile/photo_pages.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/media/sound_manager.h"
#include "engine/canvas.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::Container {
namespace {

using platform::Image;

/// What `node` draws in the middle of the screen, pixel for pixel.
Image Photograph(const Node& node, Vec2 size) {
  // The rectangle is centred on the origin: a size of 600 by 600 spans -300 to 300 each way and
  // gives 600 by 600 pixels. A fraction in the size is cut off.
  return RenderToImage(node, Rect::Between(-size / 2, size / 2), static_cast<int>(size.x),
                       static_cast<int>(size.y));
}

/// Each pixel at which the mask, of the same size, is wholly clear becomes transparent white, so that a
/// viewer that ignores transparency shows white corners. Premultiplied pixels cannot hold that colour: the
/// result is made from straight ones.
Image Masked(const Image& picture, const Image& mask) {
  constexpr std::ptrdiff_t kPixelBytes = 4;
  constexpr std::ptrdiff_t kAlphaByte = 3;
  constexpr int kFull = 255;
  constexpr std::array<std::uint8_t, kPixelBytes> kClearWhite{kFull, kFull, kFull, 0};
  const std::ptrdiff_t width = picture.Width();
  std::vector<std::uint8_t> straight(width * picture.Height() * kPixelBytes);
  for (std::ptrdiff_t y = 0; y < picture.Height(); ++y) {
    for (std::ptrdiff_t x = 0; x < width; ++x) {
      // Source rows may be padded, so they are stepped by the stride, while the result is packed
      // at four bytes a pixel.
      const std::uint8_t* bgra = picture.Pixels() + y * picture.Stride() + x * kPixelBytes;
      std::uint8_t* rgba = &straight[(y * width + x) * kPixelBytes];
      // Only a mask alpha of exactly 0 clears a pixel. A soft edge with alpha 1 or more keeps the
      // picture's pixel unchanged.
      if (mask.Pixels()[y * mask.Stride() + x * kPixelBytes + kAlphaByte] == 0) {
        std::ranges::copy(kClearWhite, rgba);
        continue;
      }
      const int alpha = bgra[kAlphaByte];
      const auto unmultiplied = [alpha](int channel) {
        // Half of alpha is added to round to the nearest: channel 64 at alpha 128 gives (16320 +
        // 64) / 128 = 128. Alpha 0 would divide by zero, and has no colour to recover.
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : (channel * kFull + alpha / 2) / alpha);
      };
      // Red and blue change places, as the source is in BGRA order and the result in RGBA.
      rgba[0] = unmultiplied(bgra[2]);
      rgba[1] = unmultiplied(bgra[1]);
      rgba[2] = unmultiplied(bgra[0]);
      rgba[kAlphaByte] = bgra[kAlphaByte];
    }
  }
  return Image::FromPixels(static_cast<int>(width), picture.Height(), straight.data(),
                           static_cast<int>(width * kPixelBytes), platform::PixelFormat::kRgba);
}

void ShowAtPixelSize(Picture& view, const Image& picture) {
  view.SetArt(picture);
  view.SetSizeFromArt();
}

}  // namespace

// --- Cropping ---

void Container_Panel_Login_Album::Show() {
  // OnClick_Next hid it during the previous crop.
  ui_.objClip->SetActive(true);
  ProfilePage::Show();
  ShowBackTo(LoginPage::AddCharacter);
  ShowAtPixelSize(*ui_.spTestImg, LoginUI->ProfileImg);
  Node& picture = ui_.spTestImg->GetNode();
  picture.SetRotation(0);
  // The child's moves and scaling are kept on the holder, so a new picture would otherwise start
  // where the last one was left.
  picture.Parent()->SetPosition({});
  picture.Parent()->SetScale(1);
}

void Container_Panel_Login_Album::OnClick_Rotate() const {
  Node& picture = ui_.spTestImg->GetNode();
  // The remainder keeps the angle small over many presses: 0, -90, -180, -270, and then 0 again in
  // place of -360.
  picture.SetRotation(std::fmod(picture.Rotation() - 90, 360.0F));
}

void Container_Panel_Login_Album::OnClick_Next() {
  ui_.objClip->SetActive(false);
  StartRoutine(CoSave());
}

Routine Container_Panel_Login_Album::CoSave() {
  CommonUI::Instance().ShowLoading_Ring();
  // All the work below runs without another pause, so this is the time in which the ring can
  // appear.
  co_await Seconds(0.1);
  const Image view = Photograph(*ui_.CaptureCam, ui_.spCaptureArea->GetNode().Size());
  // Drawn at the photograph's own size, because Masked reads both images at the same coordinates.
  const Image mask = LoadDrawing(ui_.spCaptureArea->GetArt().Name()).Rasterize(view.Width(), view.Height());
  const Image crop = Masked(view, mask);
  ui_.spTestImg->SetArt({});
  // Must come before the type is set, or it would wipe that too. It drops what an earlier choice
  // left in the profile.
  LoginUI->CurProfile.Clear();
  LoginUI->SetProfileImg(crop.Named("profile"));
  LoginUI->CurProfile.CharacterType = ProfileInfo::kPhotoCharacter;
  LoginUI->ChangePage(LoginPage::SetNick);
  CommonUI::Instance().HideLoading_Ring();
}

// --- The camera ---

void Container_Panel_Login_AR::Show() {
  ProfilePage::Show();
  ShowBackTo(LoginPage::AddCharacter);
  InitUI();
}

void Container_Panel_Login_AR::Hide() {
  ProfilePage::Hide();
  ui_.objARGroup->SetActive(false);
  ui_.webcam->Stop();
}

void Container_Panel_Login_AR::OnDisable() {
  // The invisible button still takes a press, which ends the capture before that has brought it back.
  if (std::exchange(back_faded_, false)) CommonUI::Instance().SetCommonAlpha(CommonButtonType::Back, 1);
}

// Also run by OnClick_Return, so a retake starts from the same state as a fresh visit.
void Container_Panel_Login_AR::InitUI() {
  ui_.objARGroup->SetActive(true);
  ui_.objUIGroup->SetActive(true);
  ui_.spWhite->SetActive(false);
  ui_.spCapture->SetActive(false);
  ui_.objSelectUI->SetActive(false);
  ui_.Popup_Filter->Init();
  OnStartWebcam();
}

Routine Container_Panel_Login_AR::CoSave() {
  constexpr double kFlashSeconds = 0.5;
  // Set before the button fades, so that OnDisable can restore it from any pause below.
  back_faded_ = true;
  CommonUI::Instance().SetCommonAlpha(CommonButtonType::Back, 0);
  ui_.objUIGroup->SetActive(false);
  co_await Seconds(0.05);

  LoginUI->SetProfileImg(Photograph(*ui_.objARGroup, kDesignSize).Named("capture"));
  ShowAtPixelSize(*ui_.spCapture, LoginUI->ProfileImg);
  // The still covers the view before the camera pauses. From here on the child sees exactly the
  // picture that was stored.
  ui_.spCapture->SetActive(true);
  OnStopWebcam();

  SoundManager::Instance().Play(ui_.acShutter);
  ui_.spWhite->SetActive(true);
  ui_.spWhite->SetAlpha(1);
  tween::Fade(*ui_.spWhite, 0, kFlashSeconds);
  co_await Seconds(kFlashSeconds);

  back_faded_ = false;
  CommonUI::Instance().SetCommonAlpha(CommonButtonType::Back, 1);
  // Offered only after the flash has faded, about 0.55 s after the press.
  ui_.objSelectUI->SetActive(true);
}

}  // namespace lyrabee::Container
