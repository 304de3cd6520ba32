/*
 * Runs the last step of making an avatar: the child drags it to the island, and a drop close
 * enough to the target stores it. The drag item handles the gesture and the landing, then calls
 * the page's finish action. From there the page saves and uploads a photo if the avatar has one,
 * asks the server for the avatar, and enters the main scene once an index comes back. The page
 * works on the profile, name and picture held by the shared controller, and a failure leads back
 * to the name page.
 */
#include "signin/profile/into_map_page.h"

#include <filesystem>

#include "core/account/account_manager.h"
#include "core/account/save_manager.h"
#include "core/media/azure_manager.h"
#include "core/net/network_manager.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"
#include "signin/squash.h"

namespace lyrabee::Container {
namespace {

// A drop must end strictly nearer to the target than this.
constexpr float kDropReach = 0.8F * kWorldUnit;
constexpr double kGlideSeconds = 0.5;

}  // namespace

void Container_Login_Drag::Init(const ProfileInfo& profile_info, const std::string& nickname,
                                Action<> onFinish, const platform::Image& profile) {
  Node& avatar = GetNode();
  // Taken at the first call only. By a later call the avatar may have landed elsewhere, so its
  // current place would be the wrong one to return to.
  if (!oriPos) oriPos = avatar.WorldPosition();
  // A glide or shrink still running would overwrite the place and scale set below.
  tween::Cancel(avatar);
  avatar.SetWorldPosition(*oriPos);
  avatar.SetScale(1);
  ui_.CustomPlayer->init(profile_info, profile);
  ui_.txtName->SetText(nickname);
  SetActive(true);
  ui_.objHand->SetActive(true);
  IsDraging = false;
  OnFinish = std::move(onFinish);
}

void Container_Login_Drag::OnDragStart() {
  // After a landing the flag stays set until the next Init, so a new grab is ignored here.
  if (IsDraging) return;
  IsDraging = true;
  tween::Cancel(GetNode());
  ui_.objHand->SetActive(false);
  Play("Hover");
  DragItem::OnDragStart();
}

void Container_Login_Drag::OnDragEnd() {
  // Neither a grab during the landing nor a drag that the back key cut short may store an avatar.
  const bool counts = IsDragging() && IsShown();
  DragItem::OnDragEnd();
  if (!counts) return;

  if (Distance(GetNode().WorldPosition(), ui_.trMap->WorldPosition()) < kDropReach) {
    Land();
    return;
  }
  Play("Greet");
  // The flag is cleared at once, so the avatar can be caught again mid-glide; OnDragStart then
  // cancels this tween.
  tween::MoveWorld(GetNode(), *oriPos, kGlideSeconds,
                   {.ease = Ease::kOutExpo, .then = {ui_.objHand, &Node::SetActive, true}});
  IsDraging = false;
}

void Container_Login_Drag::Land() {
  CommonUI::Instance().AllHideCommonButton();
  CommonUI::Instance().HideCommonButton(CommonButtonType::Back);  // Takes its action from the back key too.
  on_dropped();
  Play("Celebrate");
  tween::MoveWorld(GetNode(), ui_.trMap->WorldPosition(), kGlideSeconds, {.ease = Ease::kOutExpo});
  // The shrink runs from 0.2 s to 0.9 s and the glide ends at 0.5 s, so the avatar is already
  // shrinking when it arrives.
  tween::Scale(GetNode(), 0.0F, 0.7, {.ease = Ease::kInBack, .delay = 0.2});
  Squash(*ui_.trMap->Parent(), {{1.2, 0.8}, {0.8, 1.1}}, 0.8, OnFinish);
}

void Container_Panel_Login_IntoMap::Show() {
  loginDrag->Init(LoginUI->CurProfile, LoginUI->NickName, {this, &Container_Panel_Login_IntoMap::OnFinish},
                  LoginUI->ProfileImg);
  ProfilePage::Show();
  ShowBackTo(LoginPage::SetNick);
}

void Container_Panel_Login_IntoMap::OnFinish() {
  CommonUI::Instance().IsMoveCreateCharacter = false;
  if (LoginUI->CurProfile.CharacterType == ProfileInfo::kPhotoCharacter) {
    SaveProfile_Image();
  } else {
    LoginUI->CurProfile.Picture_Path.clear();  // An earlier attempt may have uploaded a photo.
    MakeAvater();
  }
}

void Container_Panel_Login_IntoMap::SaveProfile_Image() {
  const auto report_failure = [this] {
    PopupManager::Instance().ShowErrorMessage("Upload error");
    LoginUI->ChangePage(LoginPage::SetNick);
  };
  const auto go_on = [this](const std::string& address) {
    LoginUI->CurProfile.Picture_Path = address;
    MakeAvater();
  };
  // The picture must be a local file first, since the upload reads from a path.
  const auto file =
      SaveManager::Instance().SaveProfile(AccountManager::Instance().UserID, LoginUI->ProfileImg);
  if (!file) {
    report_failure();
    return;
  }
  // Only the file name goes into the upload's target; the local folders stay out of it.
  const std::string name = std::filesystem::path(*file).filename();
  AzureManager::Instance().Upload(NetDefines::AZURE_CONTAINER_UPLOAD_PROFILE + name, *file, {this, go_on},
                                  {this, report_failure});
}

void Container_Panel_Login_IntoMap::MakeAvater() {
  const ProfileInfo& profile = LoginUI->CurProfile;
  NetworkManager::Instance().Request_Player_MakeAvatar(
      {.userIdx = AccountManager::Instance().UserID,
       .avatarName = LoginUI->NickName,
       .character = profile.CharacterType + 1,
       .head = profile.Head_ID,
       .face = profile.Face_ID,
       .body = profile.Body_ID,
       .imgUrl = profile.Picture_Path},
      {this, &Container_Panel_Login_IntoMap::MakeAvatar_Success},
      {this, &Container_Panel_Login_IntoMap::MakeAvatar_Fail});
}

void Container_Panel_Login_IntoMap::MakeAvatar_Success(int avatar_idx) {
  ProfileInfo& profile = LoginUI->CurProfile;
  // The index and name must be in the profile before CreatePlayer receives it, and the scene
  // changes only after that.
  profile.Avatar_ID = avatar_idx;
  profile.NickName = LoginUI->NickName;
  AccountManager::Instance().CreatePlayer(profile, LoginUI->ProfileImg);
  LoginUI->OnLogin();
}

}  // namespace lyrabee::Container
