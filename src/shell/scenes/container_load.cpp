/*
 * Takes a signed-in user through a chain of loads, where each step starts the next when it
 * succeeds: study list, built-in tables, avatar list, photos, next scene. The tables are skipped
 * while `CommonUI::IsLoaded` is set. A refused request ends in a logout, but missing photos only
 * delay the chain and raise an error message.
 */
#include "shell/scenes/container_load.h"

#include "core/account/account_manager.h"
#include "core/account/setting_manager.h"
#include "core/content/data_manager.h"
#include "core/net/network_manager.h"
#include "engine/audio_source.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "engine/widgets/label.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {
namespace {

// The longest that `CoLoadProfile` waits for the photos before it goes on without them.
constexpr double kPhotoPatience = 30;

/// This scene has no controls, so a refused request must lead somewhere.
Action<> Logout() { return {&CommonUI::Instance(), &CommonUI::Logout}; }

// Only avatars that use a photo count, so an empty list, or one of drawn characters alone, is
// complete at once.
bool HasAllPhotos() {
  const AccountManager& account = AccountManager::Instance();
  for (int i = 0; i < std::ssize(account.AvatarList); ++i) {
    if (account.AvatarList[i].CharacterType == ProfileInfo::kPhotoCharacter && !account.GetCharacterImg(i)) {
      return false;
    }
  }
  return true;
}

}  // namespace

void Container_Load::OnStart() {
  if (SettingManager::Instance().Info.IsPlayBGM) ui_.music->Play();
  NetworkManager::Instance().Request_Study_List({this, &Container_Load::OnStudyList}, Logout());
}

void Container_Load::OnStudyList() {
  AccountManager::Instance().IsFirstMain = true;
  if (CommonUI::Instance().IsLoaded) {
    LoadAvatar();
  } else {
    StartRoutine(CoLoadData());
  }
}

Routine Container_Load::CoLoadData() {
  for (const LoadState state :
       {LoadState::Account, LoadState::PhonemeData, LoadState::FeedbackData, LoadState::LessonData}) {
    Load(state);
    // Gives the frame back between two states, so that the tables do not all load within a single
    // frame.
    co_await NextFrame();
  }
  // Set only after the last state, so a later `OnStudyList` can go straight to the avatars.
  CommonUI::Instance().IsLoaded = true;
  ui_.txtLoadLog->SetText("Avatar Loading...");
  LoadAvatar();
}

void Container_Load::Load(LoadState state) {
  DataManager& content = DataManager::Instance();
  if (state == LoadState::PhonemeData) {
    ui_.txtLoadLog->SetText("Phoneme Data Loading...");
    content.LoadPhonemeData();
  } else if (state == LoadState::FeedbackData) {
    ui_.txtLoadLog->SetText("Feedback Data Loading...");
    content.LoadFeedbackData();
    content.LoadResultFeedbackData();
  }
}

void Container_Load::LoadAvatar() {
  NetworkManager::Instance().Request_Player_AvatarList(AccountManager::Instance().UserID,
                                                       {this, &Container_Load::LoadAvatar_Success},
                                                       {this, &Container_Load::LoadAvatar_Fail});
}

void Container_Load::LoadAvatar_Fail() { CommonUI::Instance().Logout(); }

Routine Container_Load::CoLoadProfile() {
  const double deadline = Time::Now() + kPhotoPatience;
  // Photos are tested first, so the wait ends as soon as they are there; the deadline matters only
  // when some are still missing.
  co_await Until([deadline] { return HasAllPhotos() || Time::Now() >= deadline; });
  // The wait ends the same way for success and timeout, so the photos are checked again. The
  // message does not hold up `Finish`.
  if (!HasAllPhotos()) PopupManager::Instance().ShowErrorMessage("Error\nDownload profile image.");
  Finish();
}

void Container_Load::Finish() {
  ui_.txtLoadLog->SetText("Scene Loading...");
  AccountManager& account = AccountManager::Instance();
  // An empty list takes the other branch, as several avatars do, so index 0 exists here.
  if (account.AvatarList.size() == 1) {
    account.SelectPlayer(0);
    Scenes::Load(GLOBAL::SCENE_CONTAINER_MAIN);
  } else {
    Scenes::Load(GLOBAL::SCENE_AVATAR);
  }
}

}  // namespace lyrabee::Container
