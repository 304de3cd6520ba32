#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "core/account/shell_types.h"
#include "core/account/singleton.h"
#include "shell/overlay/overlay_types.h"

namespace lyrabee::Container {

/// Opens popups. Each is built afresh above all but the toast, outlives changes of scene, and destroys itself
/// when it closes. Several may be open, the newest on top. Any action may be empty.
class PopupManager : public Singleton<PopupManager> {
 public:
  // These slide in and then stop the game's time. It runs again at the press, and `callback` 0.5 s later.
  // The buttons' captions are always those of the layout.
  void ShowOkPopup(const std::string& stComment, Action<PopupResult> callback = {},
                   const std::string& stOk = {}, const std::string& stNo = {});
  void ShowChoicePopup(const std::string& stComment, Action<PopupResult> callback,
                       const std::string& stOk = {}, const std::string& stNo = {});
  void ShowPushAgree(Action<PopupResult> callback);
  /// Answers OK only when the device has granted the permission.
  void ShowPermission(PermissionType permission, Action<PopupResult> callback);
  void ShowPermissionGuide(Action<PopupResult> callback);

  // These leave the game running. `callback` runs when they are closed.
  void ShowMessage(const std::string& message, Action<> callback = {});
  void ShowErrorMessage(const std::string& message, Action<> callback = {});
  /// `path` is the address of a picture, and `url` that of the page behind it, if any.
  void ShowNotice(const std::string& title, const std::string& path, const std::string& url);
  /// Asks a sum for grown-ups. `callback` runs only after the right answer.
  void ShowLock(Action<> callback);

  /// A web page without a top bar.
  void ShowWebView(const std::string& title, const std::string& url, Action<> callback = {});
  /// The stamp card, from the answer of "/player/attendinfo". With `isMotion` today's stamp drops onto it.
  void ShowAttend(const Json& res, bool isMotion);
  void ShowReword(RewordType reword_type, int count, const std::string& comment);

  // Those of the main scene. `onFinish` runs when they have closed.
  /// `links` holds the address behind each of `pictures`, or an empty text.
  void ShowMainNotice(bool isEvent, const std::vector<std::string>& pictures,
                      const std::vector<std::string>& links, Action<> onFinish);
  /// Unlike the others it lies in the scene, below the overlay's fireworks, and goes with that scene.
  void ShowStepClearPopup(int step, const Action<>& onFinish);
  void ShowVideo(const std::string& video_path, bool isShowCheckbox, Action<> onFinish);

  /// The layer on which popups are built.
  Node& PopupGroup() const { return GetNode(); }

 protected:
  void RegisterInstance() override;
};

}  // namespace lyrabee::Container
