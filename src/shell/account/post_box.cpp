/*
 * Runs the post box: it switches the tabs, asks the server for a tab's entries when that tab is
 * shown, and fills pooled rows from the answer. A list clears its old rows before it sends the
 * request, and the answer comes back through a callback; a failed request brings up the picture
 * for an empty list instead. Collecting a message's points is a chain of two requests, each sent
 * from the callback of the one before.
 */
#include "shell/account/post_box.h"

#include "base/log.h"
#include "core/account/account_manager.h"
#include "core/account/yes_no.h"
#include "core/net/network_manager.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {
namespace {

constexpr int kReadMessage = 1;

}  // namespace

void Container_Panel_Post::Show() {
  // Despite its name, this flag is true while a message is unread, as Update_MsgNoti sets it, so
  // it goes to the dot without being inverted.
  ui_.Obj_MsgDot->SetActive(AccountManager::Instance().IsMsgRead);
  ui_.Obj_QnADot->SetActive(AccountManager::Instance().IsQnaRead);
  UIPanelObject::Show();
  ChangeState(PostPanel_State::Noti);
}

// Hides every panel before it shows the chosen one, whose Show then asks the server again. The
// chosen tab's button is disabled, the others enabled. The enum's values, from 0, are the indices
// into both lists.
void Container_Panel_Post::ChangeState(PostPanel_State state) {
  const int current = static_cast<int>(state);
  for (const auto& panel : ui_.arPanels) panel->Hide();
  for (int i = 0; const auto& button : ui_.arButtons) button->SetEnabled(i++ != current);
  ui_.arPanels[current]->Show();
}

void Container_Panel_Post::OnClick_Back() { MainUI->ChangeState(Container_Main_State::MainMap); }

// Hides the empty picture as well, so that nothing claims the list is empty while the answer is
// awaited.
void PostList::Clear() const {
  ItemPool->HideAll();
  Obj_Empty->SetActive(false);
}

void Container_Panel_Noti::Show() {
  // Cleared as soon as the tab opens, whether or not the request succeeds.
  AccountManager::Instance().IsNoticeRead = false;
  list_.Clear();
  UIPanelObject::Show();
  NetworkManager::Instance().Request_Notice_List({this, &Container_Panel_Noti::NoticeList_Success},
                                                 list_.ShowEmpty());
}

void Container_Panel_Noti::NoticeList_Success(const Json& answer) {
  const std::vector<Json>& entries = answer["noticeList"].Items();
  for (int i = 0; auto* item : list_.Take<Container_Panel_Noti_Item>(entries)) item->Init(entries[i++]);
}

void Container_Panel_Noti_Item::Init(const Json& entry) {
  ui_.Txt_Title->SetText(entry["title"].AsString());
  ui_.Txt_Date->SetText(entry["regDate"].AsString());
  ImgUrl = entry["banUrl"].AsString();
  URL = entry["link"].AsString();
}

void Container_Panel_Noti_Item::OnClick_Item() {
  log::Info("{}", ImgUrl);
  PopupManager::Instance().ShowNotice(ui_.Txt_Title->Text(), ImgUrl, URL);
}

void Container_Panel_Msg::Show() {
  list_.Clear();
  UIPanelObject::Show();
  NetworkManager::Instance().Request_Message_List({this, &Container_Panel_Msg::MsgList_Success},
                                                  list_.ShowEmpty());
}

void Container_Panel_Msg::MsgList_Success(const Json& answer) {
  const std::vector<Json>& entries = answer["postList"].Items();
  MsgList.clear();
  for (auto* item : list_.Take<Container_Panel_Msg_Item>(entries)) {
    // The item is not in the list yet, so the list's size is the index of its entry: 0 for the
    // first, 1 for the second.
    item->Init(entries[MsgList.size()]);
    MsgList.emplace_back(item);
  }
  Update_MsgNoti();
}

void Container_Panel_Msg::Update_MsgNoti() {
  // False for an empty list, so a box without messages loses its dot.
  const bool unread = std::ranges::any_of(MsgList, [](const auto& item) { return !item->IsrRead; });
  Obj_Dot->SetActive(unread);
  AccountManager::Instance().IsMsgRead = unread;
}

void Container_Panel_Msg_Item::Init(const Json& entry) {
  index = entry["postIdx"].AsInt();
  IsGetPoint = ReadYesNo(entry["getPointYn"]);
  Point = entry["point"].AsInt();
  IsrRead = ReadYesNo(entry["readUserYn"]);
  ui_.Txt_Title->SetText(entry["title"].AsString());
  // Rows come from a pool and may have hidden their button for an earlier message, so it is set in
  // both cases.
  ui_.Obj_Button->SetActive(!IsGetPoint);
}

void Container_Panel_Msg_Item::OnClick_Item() {
  NetworkManager::Instance().Request_Help_Change_User_Read(index, kReadMessage,
                                                           {this, &Container_Panel_Msg_Item::Collect});
}

void Container_Panel_Msg_Item::Collect() {
  IsrRead = true;
  NetworkManager::Instance().Request_Message_Get_EPoint(index,
                                                        {this, &Container_Panel_Msg_Item::OnCollected});
}

// The button stays until this answer comes, so a failed request leaves it in place. The amount
// announced is the one that came with the list.
void Container_Panel_Msg_Item::OnCollected(const Json& /*answer*/) {
  IsGetPoint = true;
  ui_.Obj_Button->SetActive(false);
  PopupManager::Instance().ShowReword(RewordType::BonusPoint, Point, ui_.Txt_Title->Text());
}

}  // namespace lyrabee::Container
