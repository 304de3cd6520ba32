/*
 * Puts an avatar's body together and dresses it. The player component makes a new puppet at each
 * `init` and attaches the dressing component, which then sets clothes, face and hair, or shows a
 * photo in place of a head. The dressing component can also be used alone, on a node that has a
 * puppet, and remembers what is worn so as to skip needless work.
 */
#include "shell/widgets/avatar_body.h"

#include <tuple>

#include "shell/kit/palette.h"
#include "shell/kit/scenery.h"
#include "shell/widgets/avatar_parts.h"

namespace lyrabee::Container {
namespace {

constexpr float kBodyScale = 0.85F;
constexpr Vec2 kPhotoSize{300, 300};
/// From the body's pivot, which the photo rides on.
constexpr Vec2 kPhotoPlace{0, 308};

}  // namespace

// Builds the photo frame once and hides it. `init` switches it on and off, so it relies on this
// having run.
void Container_panel_Login_Custom_Change_Character::OnAttach() {
  photo_frame_ = Figure().AddAnchor("Neck", "body").Add("Photo").At(kPhotoPlace).Hidden();
  auto disc = photo_frame_->Add<ClipPanel>("Disc", {.ellipse = true}).Sized(kPhotoSize);
  disc.Add<Swatch>("Ground", kit::kPaper.base).Sized(kPhotoSize);
  photoSprite = disc.Add<Picture>("Picture", {.fit = Picture::Fit::kCover}).Sized(kPhotoSize);
  photo_frame_->Add<Picture>("Frame", "signin/avatar/photo-frame");
}

void Container_panel_Login_Custom_Change_Character::init(const ProfileInfo& profile,
                                                         const platform::Image& sprite) {
  const int type = profile.CharacterType;
  const bool is_photo = type == ProfileInfo::kPhotoCharacter;
  // The photo is handled before the comparison below, since a new picture can come with unchanged
  // parts. For a drawn avatar the old picture is dropped.
  photo_frame_->SetActive(is_photo);
  photoSprite->SetArt(is_photo ? Art(sprite) : Art());

  // A tuple of references: assigning to `worn` writes the four fields themselves.
  auto worn = std::tie(character_type_, hairIndex, faceIndex, clothesIndex);
  const std::tuple wanted{type, profile.Head_ID, profile.Face_ID, profile.Body_ID};
  if (worn == wanted) return;
  worn = wanted;

  // Faces and hair differ in the parts that they have, so one change means dressing anew.
  Puppet& figure = Figure();
  figure.SetArt(AvatarPartArt(type, AvatarPart::kBody, clothesIndex), AvatarSkin(profile));
  // A photo avatar wears a body only; the photo stands where face and hair would be.
  if (is_photo) return;
  figure.Wear(AvatarPartArt(type, AvatarPart::kFace, faceIndex));
  figure.Wear(AvatarPartArt(type, AvatarPart::kHead, hairIndex));
}

void Container_Panel_Login_Custom_Player::init(const ProfileInfo& profile,
                                               const platform::Image& profile_img) {
  // References that a caller took from `newObject` or `changeScript` before this call mean the old
  // body, and must be read again.
  if (newObject) newObject->Destroy();
  const Puppet::Setup body{.art = AvatarPartArt(profile.CharacterType, AvatarPart::kBody, profile.Body_ID),
                           .clips = kit::kEverydayClips,
                           .state = state_,
                           .swaps = AvatarSkin(profile)};
  newObject = GetNode().Add<Puppet>("Body", body).Scaled(kBodyScale);
  changeScript = newObject->Attach<Container_panel_Login_Custom_Change_Character>();
  changeScript->init(profile, profile_img);
}

}  // namespace lyrabee::Container
