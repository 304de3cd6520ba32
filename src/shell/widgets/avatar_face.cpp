/*
 * Shows an avatar's head in a disc, as a drawing or as a photo. AvatarFace builds both forms
 * hidden, and ShowType picks one or neither. The derived classes call ShowType first and then
 * supply the photo, either from the account or by download.
 */
#include "shell/widgets/avatar_face.h"

#include "core/account/account_manager.h"
#include "core/content/media_readers.h"
#include "core/net/network_manager.h"
#include "shell/widgets/avatar_parts.h"

namespace lyrabee::Container {
namespace {

constexpr float kHeadWidth = 424;
/// From the middle of the head down to the middle of its canvas.
constexpr Vec2 kCanvasCentre{0, -93};

}  // namespace

void Container_Custum_Face::Init(const ProfileInfo& info) {
  Node& node = GetNode();
  node.DestroyChildren();
  node.Add<Picture>("Features", AvatarPartArt(info.CharacterType, AvatarPart::kFace, info.Face_ID))
      .At(kCanvasCentre);
  node.Add<Picture>("Hair", AvatarPartArt(info.CharacterType, AvatarPart::kHead, info.Head_ID))
      .At(kCanvasCentre);
}

void AvatarFace::OnAttach() {
  // The drawing is scaled from its own width to the disc: a diameter of 142 gives about 0.33.
  drawn_ = GetNode().Add<Container_Custum_Face>("Drawn").Scaled(diameter_ / kHeadWidth).Hidden();
  photo_ = GetNode().Add<ClipPanel>("Photo", {.ellipse = true}).Sized(diameter_, diameter_).Hidden();
  spPicture = photo_->Add<Picture>("Picture", {.fit = Picture::Fit::kCover}).Sized(diameter_, diameter_);
}

void AvatarFace::ShowType(const ProfileInfo* info) {
  const bool is_photo = info && info->CharacterType == ProfileInfo::kPhotoCharacter;
  const bool is_drawn = info && !is_photo;
  // Emptied first, so that the previous avatar's photo is not seen while a new one is on its way.
  spPicture->SetArt({});
  photo_->SetActive(is_photo);
  drawn_->SetActive(is_drawn);
  if (is_drawn) drawn_->Init(*info);
}

void Container_Character_Face::Init() {
  AccountManager& account = AccountManager::Instance();
  ShowType(account.GetAvater());
  // Must follow ShowType, which clears the picture. For a drawn avatar the photo panel is hidden,
  // so what is set here is not seen.
  spPicture->SetArt(account.GetCurCharacterImg());
}

void Container_Avater_Face::Init(const ProfileInfo& info) {
  // Counted for drawn avatars too, so that a photo still under way for an earlier avatar is
  // dropped. If A is asked for at count 1 and B at count 2, A's answer finds 1 against 2 and is
  // ignored.
  ++init_count_;
  ShowType(&info);
  if (info.CharacterType != ProfileInfo::kPhotoCharacter) return;
  const auto arrived = [this, asked_at = init_count_](const std::string& path) {
    if (asked_at == init_count_ && !path.empty()) spPicture->SetArt(ReadSprite(path));
  };
  NetworkManager::Instance().DownloadCashFolder(info.Picture_Path, {this, arrived});
}

}  // namespace lyrabee::Container
