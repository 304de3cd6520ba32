#pragma once

#include <string>

#include "core/account/global.h"
#include "core/account/shell_types.h"
#include "engine/action.h"
#include "engine/component.h"

namespace lyrabee::Container {

/// Everything that the core services ask of the shell, which lies above them. The shell implements it with a
/// component on a node that outlives scenes; waking connects it. Any action may be empty.
class ShellLink : public Component {
 public:
  /// The ring comes with the touch blocker. Calls are not counted: the first Hide hides it.
  virtual void ShowLoading_Ring() = 0;
  virtual void HideLoading_Ring() = 0;

  /// `callback` runs when the popup is closed.
  virtual void ShowErrorMessage(const std::string& message, Action<> callback) = 0;
  virtual void ShowOkPopup(const std::string& stComment, Action<PopupResult> callback) = 0;
  virtual void ShowChoicePopup(const std::string& stComment, Action<PopupResult> callback) = 0;
  virtual void ShowPermission(PermissionType permission, Action<PopupResult> callback) = 0;
  virtual void ShowPushAgree(Action<PopupResult> callback) = 0;

  /// The lesson download overlay. There is one at a time, and the other calls come between Show and Hide.
  virtual void ShowDownloadPanel() = 0;
  virtual void SetDownloadMessage(const std::string& message) = 0;
  /// From 0 to 1.
  virtual void UpdateDownloadProgress(float value) = 0;
  virtual void HideDownloadPanel() = 0;

  virtual void ShowActivity(const ActData& actData) = 0;
  /// `message_1` is the points, `message_2` the path of a video to share.
  virtual void ShowResult(Action<> callback_retry, Action<> callback_next, ResultPopupType result_type,
                          const std::string& message_1, const std::string& message_2) = 0;
  virtual void SetScoreText(int score) = 0;
  virtual void SetCommonAlpha(CommonButtonType commonType, float alpha) = 0;
  /// Notes that a step has just been completed, for the main scene to celebrate.
  virtual void SetClearStep(int step) = 0;
  virtual bool IsTestMode() const = 0;

  virtual void MoveHome(Container_Main_State move_state) = 0;
  virtual void Logout() = 0;
  virtual void GoToSessionStart() = 0;

 protected:
  void OnWake() override;
};

/// The app's shell, which must have woken.
ShellLink& Shell();

}  // namespace lyrabee::Container
