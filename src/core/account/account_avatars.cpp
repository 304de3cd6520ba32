#include <algorithm>

#include "core/account/account_manager.h"
#include "core/content/media_readers.h"
#include "core/net/network_manager.h"

namespace lyrabee::Container {

void AccountManager::ClearAvatar() {
  IsSelectedPlayer = false;
  CurAvater = -1;
  AvatarList.clear();
  ProfileSprites.clear();
}

void AccountManager::CreatePlayer(const ProfileInfo& profile, const platform::Image& picture) {
  const bool photo = profile.CharacterType == ProfileInfo::kPhotoCharacter;
  AvatarList.push_back(profile);
  ProfileSprites.push_back(photo ? picture : platform::Image());
  IsSelectedPlayer = true;
  CurAvater = static_cast<int>(AvatarList.size()) - 1;
  if (!photo || picture) return;

  // By the time the photo arrives, this position may belong to another child: look the avatar up again.
  const auto place_photo = [this, id = AvatarList.back().Avatar_ID](const std::string& file) {
    if (const int index = FindAvatar(id); index >= 0 && !file.empty())
      ProfileSprites[index] = ReadSprite(file);
  };
  NetworkManager::Instance().DownloadCashFolder(AvatarList.back().Picture_Path, {this, place_photo}, {});
}

void AccountManager::SelectPlayer(int index) {
  if (!HasAvatarAt(index)) return;
  CurAvater = index;
  IsSelectedPlayer = true;
  Info.ClearNotyStoryBook();
}

void AccountManager::SelectAvaterByID(int avatarId) { SelectPlayer(std::max(FindAvatar(avatarId), 0)); }

void AccountManager::DeleteAvatar(int index, int avatarId) {
  if (!HasAvatarAt(index)) return;
  AvatarList.erase(AvatarList.begin() + index);
  ProfileSprites.erase(ProfileSprites.begin() + index);
  if (index == CurAvater) {
    SelectAvaterByID(avatarId);
  } else if (index < CurAvater) {
    SelectPlayer(CurAvater - 1);
  }
}

ProfileInfo* AccountManager::GetAvater() { return HasAvatarAt(CurAvater) ? &AvatarList[CurAvater] : nullptr; }

std::string AccountManager::GetNickname() const {
  return HasAvatarAt(CurAvater) ? AvatarList[CurAvater].NickName : "";
}

platform::Image AccountManager::GetCharacterImg(int index) const {
  return index >= 0 && index < std::ssize(ProfileSprites) ? ProfileSprites[index] : platform::Image();
}

platform::Image AccountManager::GetCurCharacterImg() const {
  return IsSelectedPlayer ? GetCharacterImg(CurAvater) : platform::Image();
}

int AccountManager::FindAvatar(int avatarId) const {
  const auto found = std::ranges::find(AvatarList, avatarId, &ProfileInfo::Avatar_ID);
  return found == AvatarList.end() ? -1 : static_cast<int>(found - AvatarList.begin());
}

}  // namespace lyrabee::Container
