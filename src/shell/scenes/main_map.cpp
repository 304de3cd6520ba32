/*
 * Drives the home screen once its layout has been built. Showing it fills in the nickname and asks
 * the server for fresh account data; the answer updates the dot, offers the tutorial and, on the
 * first visit, starts a routine. That routine fetches the notices, shows the due ones, waiting for
 * one popup to close before it opens the next, and ends with the attendance check.
 */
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

/// The list arrives later, and is empty after a failure. It is shared with the request's actions, which may
/// run after the routine that waits for it has ended.
std::shared_ptr<std::optional<std::vector<Json>>> AskForNotices(const Object& owner) {
  auto notices = std::make_shared<std::optional<std::vector<Json>>>();
  // A failure stores an empty list instead of leaving the optional unset, which would keep the
  // waiting routine looping.
  NetworkManager::Instance().Request_Notice_List(
      {&owner, [notices](const Json& answer) { *notices = answer["noticeList"].Items(); }},
      {&owner, [notices] { notices->emplace(); }});
  return notices;
}

/// Waits until the popup has been closed.
Wait ShowNotice(const Object& owner, const Json& notice, bool is_event) {
  const auto closed = std::make_shared<bool>(false);
  PopupManager::Instance().ShowMainNotice(is_event, {notice["banUrl"].AsString()},
                                          {notice["link"].AsString()},
                                          {&owner, [closed] { *closed = true; }});
  return Until([closed] { return *closed; });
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
    // Needed for music that is already running: with the setting off, the main panel's own
    // `PlayBGM` starts nothing, but it stops nothing either.
    MainUI->PauseBGM();
  }
}

void Container_Panel_Main_Map::OnRefreshed() {
  ui_.Obj_NotiDot->SetActive(Account().IsNoti());
  // If another screen has been opened meanwhile, `IsFirstMain` stays true and a later visit starts
  // the notices.
  if (!IsShown()) return;
  tutorial_.ShowIfDue(GetNode(), ui_.Prefab_Tutorial);
  if (Account().IsFirstMain) StartRoutine(CoFirstMain());
}

Routine Container_Panel_Main_Map::CoFirstMain() {
  co_await EndOfFrame();
  // Cleared before the request, so a second refresh during the wait does not start the routine
  // again.
  Account().IsFirstMain = false;

  const auto notices = AskForNotices(*this);
  while (!*notices) co_await NextFrame();

  for (const Json& notice : **notices) {
    const bool is_event = notice["sort"].AsString() == "E";
    // Asked again for each notice, after the popup before it has closed, so a "not again today"
    // saved there can already count here.
    const bool is_due = is_event ? Account().IsShowEventPopup() : Account().IsShowNotiPopup();
    if (is_due) co_await ShowNotice(*this, notice, is_event);
  }
  CheckAttend();
}

void Container_Panel_Main_Map::CheckAttend() {
  if (Account().CheckLastAttend()) ShowAttendPopup(true);
}

void Container_Panel_Main_Map::ShowAttendPopup(bool isShowReword) {
  const auto show_card = [isShowReword](const Json& answer) {
    PopupManager::Instance().ShowAttend(answer, isShowReword);
    // Saved when the answer has arrived, not when the request is sent, so an unanswered request
    // does not use up the day's card.
    if (isShowReword) Account().SaveLastAttend();
  };
  NetworkManager::Instance().Request_Player_AttendInfo({this, show_card});
}

void Container_Panel_Main_Map::OnClick_Setting() {
  PopupManager::Instance().ShowLock({this, [this] { MainUI->ChangeState(Container_Main_State::Setting); }});
}

// When `CheckLastAttend` is false the card still opens, but saves nothing.
void Container_Panel_Main_Map::OnClick_Attend() { ShowAttendPopup(Account().CheckLastAttend()); }
void Container_Panel_Main_Map::OnClick_Youtube() { OpenPage(&ServerAddresses::video_channel_url); }
void Container_Panel_Main_Map::OnClick_Tutorial() { OpenPage(&ServerAddresses::how_to_video_url); }
void Container_Panel_Main_Map::OnClick_NaverCafe() { OpenPage(&ServerAddresses::community_url); }

}  // namespace lyrabee::Container
