/*
 * Runs three popups of the main scene: banners in a pager, the celebration of a step, and a video.
 * Each takes an action from its opener, runs it when it ends and then destroys its own node, so a
 * popup object serves one opening only. An empty banner list or a video that does not load leads
 * to the same closing code, so the opener still gets its call.
 */
#include "shell/scenes/main_popups.h"

#include "core/account/account_manager.h"
#include "core/account/language_manager.h"
#include "core/account/setting_manager.h"
#include "core/content/media_readers.h"
#include "core/media/android_manager.h"
#include "core/media/sound_manager.h"
#include "core/net/network_manager.h"
#include "platform/machine.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {

// --- Notices and events ---

void Container_Popup_MainNotice::Open(bool is_event, const std::vector<std::string>& pictures,
                                      const std::vector<std::string>& links, Action<> finish) {
  OnClick_ShowAgane();
  IsEventType = is_event;
  onFinish = std::move(finish);
  if (pictures.empty()) return Hide();

  ui_.Obj_DownLoading->SetActive(true);
  ui_.pager->on_center = {this, &Container_Popup_MainNotice::OnCenter};
  Show();
  for (int i = 0; i < std::ssize(pictures); ++i) {
    Node& page = GetNoticeSpriteObj(i);
    NoticeList.emplace_back(page.Get<Picture>());
    if (i >= std::ssize(links) || links[i].empty()) continue;
    // The link is copied into the action, because `links` belongs to the caller and the tap comes
    // later.
    page.Attach<Pressable>(
        {.on_click = {this, [link = links[i]] { App::Machine().dialogs->OpenAddress(link); }}});
  }
  // Only now that all pages are counted: a cached banner arrives at once.
  for (int i = 0; i < std::ssize(pictures); ++i) LoadNotice(i, pictures[i]);
  ui_.scrollview->ResetPosition();

  // The board grows from 0.05 to 0.15 seconds and shrinks back until 0.25: the second delay is the
  // first plus one duration.
  constexpr double kPopSeconds = 0.1;
  tween::Scale(*ui_.board, 1.1F, kPopSeconds, {.delay = 0.05});
  tween::Scale(*ui_.board, 1, kPopSeconds, {.delay = 0.15});
}

Node& Container_Popup_MainNotice::GetNoticeSpriteObj(int index) const {
  Node& grid = ui_.pager->GetNode();
  // Spawns one page at most, so new indices must come in rising order without gaps.
  if (index >= grid.ChildCount()) grid.Spawn("Banner" + std::to_string(index + 1), ui_.Sp_Notices);
  return grid.Child(index);
}

void Container_Popup_MainNotice::LoadNotice(int index, const std::string& remote_path) {
  const auto arrived = [this, index](const std::string& path) {
    // Banners can arrive in any order: the count only decides when the ring goes, while `index`
    // decides which page gets the picture.
    if (++DownCount == std::ssize(NoticeList)) ui_.Obj_DownLoading->SetActive(false);
    NoticeList[index]->SetArt(ReadSprite(path));
  };
  NetworkManager::Instance().DownloadCashFolder(remote_path, {this, arrived});
}

void Container_Popup_MainNotice::OnCenter(Node& centred) {
  CurPage = centred.SiblingIndex();
  ui_.Obj_LeftArrow->SetActive(CurPage != 0);
  // With a single banner both arrows go: page 0 is the first, and 0 + 1 equals the count.
  ui_.Obj_RightArrow->SetActive(CurPage + 1 != std::ssize(NoticeList));
}

void Container_Popup_MainNotice::TurnTo(int page) const {
  if (page >= 0 && page < std::ssize(NoticeList)) ui_.pager->CenterOn(NoticeList[page]->GetNode());
}

void Container_Popup_MainNotice::SetNotShowToday(bool ticked) {
  IsNotShowToday = ticked;
  ui_.Obj_IsNotShow->SetActive(ticked);
  ui_.Obj_IsShow->SetActive(!ticked);
}

void Container_Popup_MainNotice::Hide() {
  // Saved before `onFinish` runs, since the home screen's routine goes on from there and asks
  // whether the next notice is due.
  if (IsNotShowToday && IsEventType) AccountManager::Instance().SaveNotShowDay_Event();
  if (IsNotShowToday && !IsEventType) AccountManager::Instance().SaveNotShowDay_Noti();
  UIPanelObject::Hide();
  onFinish.RunOnce();
  GetNode().Destroy();
}

// --- A step's clear ---

void Container_Popup_StepClear::Show(int step, const Action<>& onFinish) {
  const std::string text = "Complete the Step " + std::to_string(step);
  ui_.txtComplete->SetText(text);
  ui_.txtShadow->SetText(text);
  SetActive(true);
  SoundManager::Instance().Play(ui_.acSound);
  // Holds a copy of `onFinish`, because the reference need not outlive this call. `Destroy` comes
  // last, as the popup goes with its node.
  const auto finish = [this, onFinish] {
    onFinish();
    GetNode().Destroy();
  };
  CommonUI::Instance().ShowFeedback(FeedbackType::Complete, {this, finish});
}

// --- Video ---

void Container_Popup_Video::Show(const std::string& video_path, bool isShowCheckbox, Action<> onFinish) {
  OnFinish = std::move(onFinish);
  Vidio_Path = video_path;
  ui_.objNotShow->SetActive(isShowCheckbox);
  SetActive(true);
  ReScaleScreen();
  if (ui_.movieManager->loadVideoWithUrl(video_path, {}, true)) return;
  PopupManager::Instance().ShowErrorMessage(LanguageManager::Instance().GetText("popup_video_broken"_key),
                                            {this, &Container_Popup_Video::OnClick_Close});
}

void Container_Popup_Video::ReScaleScreen() const {
  constexpr float kSmallScale = 0.7F;
  // The scale and both buttons follow one flag, so just one button shows, the one that leads to
  // the other size.
  ui_.texDisplay->SetScale(IsFullScreen ? 1 : kSmallScale);
  ui_.btnFullScreen->SetActive(!IsFullScreen);
  ui_.btnSmallScreen->SetActive(IsFullScreen);
}

void Container_Popup_Video::OnClick_SwapFullScreen() {
  IsFullScreen = !IsFullScreen;
  ReScaleScreen();
}

void Container_Popup_Video::OnClick_Close() {
  OnFinish.RunOnce();
  GetNode().Destroy();
}

void Container_Popup_Video::OnClick_NotShow() {
  // Saved first, so that it already holds when `OnFinish` runs.
  SettingManager::Instance().SetNotShowVideoToday();
  OnClick_Close();
}

void Container_Popup_Video::OnClick_Share() const { AndroidManager::Instance().ShareVideo(Vidio_Path); }

}  // namespace lyrabee::Container
