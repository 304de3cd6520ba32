#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/account/shell_link.h"

namespace lyrabee::test {

/// A shell that shows nothing: it notes what the core services ask of it, and lets a test answer the popups.
class RecordingShell : public Container::ShellLink {
 public:
  using PopupResult = Container::PopupResult;

  struct Popup {
    enum class Kind { kError, kOk, kChoice, kPermission, kPushAgree };
    Kind kind;
    std::string text;  ///< For a permission, its name: "Camera", "Microphone"...
    Action<PopupResult> answer;
  };

  struct Result {
    Action<> retry;
    Action<> next;
    Container::ResultPopupType type;
    std::string points;
    std::string video;
  };

  /// Closes the oldest open popup and gives its text; "(no popup)" when none is open.
  std::string Close(PopupResult result = PopupResult::OK);
  /// `calls` since this was last asked.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  void ShowLoading_Ring() override;
  void HideLoading_Ring() override;
  void ShowErrorMessage(const std::string& message, Action<> callback) override;
  void ShowOkPopup(const std::string& stComment, Action<PopupResult> callback) override;
  void ShowChoicePopup(const std::string& stComment, Action<PopupResult> callback) override;
  void ShowPermission(Container::PermissionType permission, Action<PopupResult> callback) override;
  void ShowPushAgree(Action<PopupResult> callback) override;
  void ShowDownloadPanel() override;
  void SetDownloadMessage(const std::string& message) override;
  void UpdateDownloadProgress(float value) override { download_progress = value; }
  void HideDownloadPanel() override;
  void ShowActivity(const Container::ActData& actData) override;
  void ShowResult(Action<> callback_retry, Action<> callback_next, Container::ResultPopupType result_type,
                  const std::string& message_1, const std::string& message_2) override;
  void SetScoreText(int score) override { score_text = score; }
  void SetCommonAlpha(Container::CommonButtonType /*commonType*/, float alpha) override {
    common_alpha = alpha;
  }
  void SetClearStep(int step) override;
  bool IsTestMode() const override { return test_mode; }
  void MoveHome(Container::Container_Main_State move_state) override;
  void Logout() override { calls.emplace_back("Logout"); }
  void GoToSessionStart() override { calls.emplace_back("GoToSessionStart"); }

  /// What was asked beyond the fields below: "Logout", "MoveHome 2", "ShowActivity 13", "SetClearStep 1"...
  std::vector<std::string> calls;
  std::deque<Popup> popups;
  std::vector<Result> results;
  bool ring = false;
  int rings_shown = 0;
  int score_text = 0;
  float download_progress = 0;
  float common_alpha = 1;
  bool test_mode = false;
};

}  // namespace lyrabee::test
