/*
 * Opens each popup by building it with its layout function and passing the caller's data and
 * action straight to the new component. Nothing here keeps a list of open popups: they hold their
 * own actions and destroy their own nodes, except the web view, whose node is destroyed here. They
 * are built under this manager's node, apart from the step-clear popup, which goes under the root
 * of the active scene.
 */
#include "shell/overlay/popup_manager.h"

#include "core/account/language_manager.h"
#include "engine/scenes.h"
#include "shell/account/attendance.h"
#include "shell/overlay/popup_layouts.h"
#include "shell/scenes/main_popups.h"
#include "shell/widgets/web_view.h"

namespace lyrabee::Container {

void PopupManager::RegisterInstance() {
  Singleton::RegisterInstance();
  GetNode().SetName("Popups");
  // Popups are built as children of this node, so this one depth places them all against the other
  // layers.
  GetNode().SetDepth(layer::kPopups);
}

void PopupManager::ShowOkPopup(const std::string& stComment, Action<PopupResult> callback,
                               const std::string& /*stOk*/, const std::string& /*stNo*/) {
  AddOkPopup(PopupGroup()).Show(stComment, std::move(callback));
}

void PopupManager::ShowChoicePopup(const std::string& stComment, Action<PopupResult> callback,
                                   const std::string& /*stOk*/, const std::string& /*stNo*/) {
  AddChoicePopup(PopupGroup()).Show(stComment, std::move(callback));
}

void PopupManager::ShowPushAgree(Action<PopupResult> callback) {
  AddPushAgreePopup(PopupGroup())
      .Show(LanguageManager::Instance().GetText("popup_push_agree_title"_key), std::move(callback));
}

void PopupManager::ShowPermission(PermissionType permission, Action<PopupResult> callback) {
  // The permission goes in twice: the builder picks the emblem by it, and `Show` the text and what
  // to ask of the device.
  AddPermissionPopup(PopupGroup(), permission).Show(permission, std::move(callback));
}

void PopupManager::ShowPermissionGuide(Action<PopupResult> callback) {
  // The empty text is never displayed, as this layout has no comment label.
  AddPermissionGuidePopup(PopupGroup()).Show({}, std::move(callback));
}

void PopupManager::ShowMessage(const std::string& message, Action<> callback) {
  AddMessagePopup(PopupGroup()).Show(message, std::move(callback));
}

void PopupManager::ShowErrorMessage(const std::string& message, Action<> callback) {
  AddErrorPopup(PopupGroup()).Show(message, std::move(callback));
}

void PopupManager::ShowNotice(const std::string& title, const std::string& path, const std::string& url) {
  AddNoticePopup(PopupGroup()).Show(title, path, url);
}

void PopupManager::ShowWebView(const std::string& title, const std::string& url, Action<> callback) {
  WebViewPanel& panel = AddWebViewPanel(PopupGroup());
  // The web view closes long after this call has returned, so the action is moved into the lambda
  // to live on with it. The panel's node is given up before the caller's action runs.
  const auto finish = [&panel, callback = std::move(callback)] {
    panel.GetNode().Destroy();
    callback();
  };
  panel.ShowWebView(title, url, {&panel, finish}, false);
}

void PopupManager::ShowAttend(const Json& res, bool isMotion) {
  AddAttendPopup(PopupGroup()).Show(res, isMotion);
}

void PopupManager::ShowReword(RewordType reword_type, int count, const std::string& comment) {
  AddRewordPopup(PopupGroup()).Show(reword_type, count, comment);
}

void PopupManager::ShowLock(Action<> callback) { AddLockPopup(PopupGroup()).Show(std::move(callback)); }

void PopupManager::ShowMainNotice(bool isEvent, const std::vector<std::string>& pictures,
                                  const std::vector<std::string>& links, Action<> onFinish) {
  AddMainNoticePopup(PopupGroup()).Open(isEvent, pictures, links, std::move(onFinish));
}

void PopupManager::ShowStepClearPopup(int step, const Action<>& onFinish) {
  AddStepClearPopup(Scenes::ActiveRoot()).Show(step, onFinish);
}

void PopupManager::ShowVideo(const std::string& video_path, bool isShowCheckbox, Action<> onFinish) {
  AddVideoPopup(PopupGroup()).Show(video_path, isShowCheckbox, std::move(onFinish));
}

}  // namespace lyrabee::Container
