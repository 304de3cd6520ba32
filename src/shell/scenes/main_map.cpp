#include "shell/scenes/main_map.h"

#include <memory>
#include <optional>

#include "core/account/account_manager.h"
#include "core/account/setting_manager.h"
#include "core/net/network_manager.h"
#include "core/net/version_manager.h"
#include "platform/machine.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {
namespace {

AccountManager& Account() { return AccountManager::Instance(); }

void OpenPage(std::string ServerAddresses::*page) {
  App::Machine().dialogs->OpenAddress(VersionManager::Instance().Addresses.*page);
}

}  // namespace

void Container_Panel_Main_Map::Init() {
  ui_.CharacterFace->Init();
  ui_.txtNickname->SetText(Account().GetNickname());
  ui_.Obj_Rank->SetActive(false);
}

void Container_Panel_Main_Map::Show() {
  Init();
  UIPanelObject::Show();
  PlayBGM();
  NetworkManager::Instance().Request_Reload_All({this, &Container_Panel_Main_Map::OnRefreshed});
}

void Container_Panel_Main_Map::Hide() {
  tutorial_.Dismiss();
  UIPanelObject::Hide();
}

void Container_Panel_Main_Map::PlayBGM() {
  if (SettingManager::Instance().Info.IsPlayBGM) {
    MainUI->PlayBGM();
  } else {
    MainUI->PauseBGM();
  }
}

void Container_Panel_Main_Map::OnRefreshed() {
  ui_.Obj_NotiDot->SetActive(Account().IsNoti());
  if (!IsShown()) return;
  tutorial_.ShowIfDue(GetNode(), ui_.Prefab_Tutorial);
  if (Account().IsFirstMain) StartRoutine(CoFirstMain());
}

Routine Container_Panel_Main_Map::CoFirstMain() {
  co_await EndOfFrame();
  Account().IsFirstMain = false;

  // Shared with the actions, which may run after the map was hidden and this routine has ended.
  const auto notices = std::make_shared<std::optional<std::vector<Json>>>();
  NetworkManager::Instance().Request_Notice_List(
      {this, [notices](const Json& answer) { *notices = answer["noticeList"].Items(); }},
      {this, [notices] { notices->emplace(); }});
  while (!*notices) co_await NextFrame();

  for (const Json& notice : **notices) {
    const bool is_event = notice["sort"].AsString() == "E";
    if (is_event ? !Account().IsShowEventPopup() : !Account().IsShowNotiPopup()) continue;
    const auto closed = std::make_shared<bool>(false);
    PopupManager::Instance().ShowMainNotice(is_event, {notice["banUrl"].AsString()},
                                            {notice["link"].AsString()},
                                            {this, [closed] { *closed = true; }});
    while (!*closed) co_await NextFrame();
  }
  CheckAttend();
}

void Container_Panel_Main_Map::CheckAttend() {
  if (Account().CheckLastAttend()) ShowAttendPopup(true);
}

void Container_Panel_Main_Map::ShowAttendPopup(bool isShowReword) {
  const auto show_card = [isShowReword](const Json& answer) {
    PopupManager::Instance().ShowAttend(answer, isShowReword);
    if (isShowReword) Account().SaveLastAttend();
  };
  NetworkManager::Instance().Request_Player_AttendInfo({this, show_card});
}

void Container_Panel_Main_Map::OnClick_Setting() {
  PopupManager::Instance().ShowLock({this, [this] { MainUI->ChangeState(Container_Main_State::Setting); }});
}

void Container_Panel_Main_Map::OnClick_Attend() { ShowAttendPopup(Account().CheckLastAttend()); }
void Container_Panel_Main_Map::OnClick_Youtube() { OpenPage(&ServerAddresses::video_channel_url); }
void Container_Panel_Main_Map::OnClick_Tutorial() { OpenPage(&ServerAddresses::how_to_video_url); }
void Container_Panel_Main_Map::OnClick_NaverCafe() { OpenPage(&ServerAddresses::community_url); }

}  // namespace lyrabee::Container
