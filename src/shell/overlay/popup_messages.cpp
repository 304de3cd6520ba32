/*
 * Shows a text or a picture over the running game. Each `Show` with arguments fills the widgets,
 * keeps what a later press needs and makes the node visible. Closing hides the node and destroys
 * it, so a popup serves for one showing. The error popup also shakes its board, and the notice
 * shows a waiting ring until its picture has been downloaded.
 */
#include "shell/overlay/popup_messages.h"

#include "core/content/media_readers.h"
#include "core/net/network_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "platform/machine.h"

namespace lyrabee::Container {
namespace {

constexpr float kShakeWidth = 15;
constexpr int kShakeSwings = 8;
constexpr double kSwingSeconds = 0.04;

}  // namespace

void Container_Popup_Message::Show(const std::string& stComment, Action<> callback) {
  ui_.txtComment->SetText(stComment);
  OnCallback = std::move(callback);
  SetActive(true);
}

void Container_Popup_Message::OnClick_Ok() {
  // This has to come before `Hide`, which destroys the node that the popup and its action belong
  // to.
  OnCallback.RunOnce();
  Hide();
}

void Container_Popup_Message::Hide() {
  SetActive(false);
  GetNode().Destroy();
}

void Container_Popup_ErrorMessage::Show(const std::string& stComment, Action<> callback) {
  OnCallback = std::move(callback);
  ui_.Txt_Message->SetText(stComment);
  Show();
  ShakeMotion();
}

void Container_Popup_ErrorMessage::ShakeMotion() {
  Node& board = *ui_.Obj_Popup;
  tween::Cancel(board);
  double delay = 0;
  const auto swing = [&](float x, double seconds) {
    tween::MoveX(board, x, seconds, {.delay = delay});
    delay += seconds;
  };
  // From the centre to -15 is half a swing, so it gets half the time and the pace stays even.
  // Eight full swings follow, the last one ending at -15, and another half leads back to 0: 0.02 +
  // 8 * 0.04 + 0.02 = 0.36 s in all.
  swing(-kShakeWidth, kSwingSeconds / 2);
  for (int i = 0; i < kShakeSwings; ++i) swing(i % 2 == 0 ? kShakeWidth : -kShakeWidth, kSwingSeconds);
  swing(0, kSwingSeconds / 2);
}

void Container_Popup_ErrorMessage::Hide() {
  UIPanelObject::Hide();
  OnCallback.RunOnce();
  GetNode().Destroy();
}

void Container_Popup_Notice::Show(const std::string& title, const std::string& path, const std::string& url) {
  ui_.Txt_Title->SetText(title);
  URL = url;
  // The ring goes up before the download is asked for, so that `OnDownloaded` is sure to find it
  // shown and can take it down.
  ui_.Obj_DownLoading->SetActive(true);
  Show();
  LoadNotice(path);
}

void Container_Popup_Notice::LoadNotice(const std::string& remote_path) {
  NetworkManager::Instance().DownloadCashFolder(remote_path, {this, &Container_Popup_Notice::OnDownloaded});
}

void Container_Popup_Notice::OnDownloaded(const std::string& local_path) {
  ui_.Obj_DownLoading->SetActive(false);
  ui_.Sp_Notice->SetArt(ReadSprite(local_path));
}

void Container_Popup_Notice::OnClick_URL() {
  // The link is the server's; the opener refuses all but http and https.
  if (!URL.empty()) App::Machine().dialogs->OpenAddress(URL);
}

// Unlike the other two popups, a notice has no action to run on closing.
void Container_Popup_Notice::Hide() {
  UIPanelObject::Hide();
  GetNode().Destroy();
}

}  // namespace lyrabee::Container
