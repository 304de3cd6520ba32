/*
 * Starts the parts of the shell that outlive scenes, and passes the calls of the core services on
 * to them. StartShellServices spawns the overlay and attaches the Switchboard to it. From then on
 * a call through ShellLink ends up at CommonUI, at PopupManager or at the download panel. The
 * Switchboard holds no state but a reference to that panel.
 */
#include "shell/shell_services.h"

#include "core/account/shell_link.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/overlay_layout.h"
#include "shell/overlay/popup_manager.h"
#include "shell/scenes/download_panel.h"

namespace lyrabee::Container {
namespace {

/// Hands each call of the core services to the piece of the shell that it is meant for.
class Switchboard final : public ShellLink {
 public:
  void ShowLoading_Ring() override { Ui().ShowLoading_Ring(); }
  void HideLoading_Ring() override { Ui().HideLoading_Ring(); }

  // Here and in the popups below, the callback is taken by value and moved on. The Switchboard
  // keeps none, so running it is up to the popup manager.
  void ShowErrorMessage(const std::string& message, Action<> callback) override {
    Popups().ShowErrorMessage(message, std::move(callback));
  }
  void ShowOkPopup(const std::string& stComment, Action<PopupResult> callback) override {
    Popups().ShowOkPopup(stComment, std::move(callback));
  }
  void ShowChoicePopup(const std::string& stComment, Action<PopupResult> callback) override {
    Popups().ShowChoicePopup(stComment, std::move(callback));
  }
  void ShowPermission(PermissionType permission, Action<PopupResult> callback) override {
    Popups().ShowPermission(permission, std::move(callback));
  }
  void ShowPushAgree(Action<PopupResult> callback) override { Popups().ShowPushAgree(std::move(callback)); }

  // Has to come before the other three download calls, which use `download_` without a check for
  // null. Each call adds a new panel, and messages and progress then go to the newest.
  void ShowDownloadPanel() override {
    download_ = AddDownloadPanel();
    download_->Show();
  }
  void SetDownloadMessage(const std::string& message) override { download_->SetStateMessage(message); }
  void UpdateDownloadProgress(float value) override { download_->UpdateProgress(value); }
  // Only hides the panel. The reference stays set, and the next ShowDownloadPanel replaces it.
  void HideDownloadPanel() override { download_->Hide(); }

  void ShowActivity(const ActData& actData) override { Ui().ShowActivity(actData); }
  void ShowResult(Action<> callback_retry, Action<> callback_next, ResultPopupType result_type,
                  const std::string& message_1, const std::string& message_2) override {
    Ui().ShowResult(std::move(callback_retry), std::move(callback_next), result_type, message_1, message_2);
  }
  void SetScoreText(int score) override { Ui().SetScoreText(score); }
  void SetCommonAlpha(CommonButtonType commonType, float alpha) override {
    Ui().SetCommonAlpha(commonType, alpha);
  }
  void SetClearStep(int step) override { Ui().ClearStep = step; }
  bool IsTestMode() const override { return Ui().IsTestMode; }

  void MoveHome(Container_Main_State move_state) override { Ui().MoveHome(move_state); }
  void Logout() override { Ui().Logout(); }
  void GoToSessionStart() override { Ui().GoToSessionStart(); }

 private:
  // Both facades are looked up anew at each call, so nothing here depends on which of them was
  // made first.
  static CommonUI& Ui() { return CommonUI::Instance(); }
  static PopupManager& Popups() { return PopupManager::Instance(); }

  Ref<Container_DownLoadPanel> download_;
};

}  // namespace

void StartShellServices() {
  // The Switchboard sits on the overlay's own node, and so shares its lifetime.
  App::Root().Spawn("Overlay", BuildOverlay).AtDepth(layer::kOverlay).Attach<Switchboard>();
  // Called for its effect alone: it brings the popup manager up now instead of at the first popup.
  PopupManager::Instance();
}

}  // namespace lyrabee::Container
