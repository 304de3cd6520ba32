#pragma once

#include <string>
#include <vector>

#include "core/account/shell_types.h"
#include "core/account/singleton.h"
#include "engine/event.h"

namespace lyrabee::Container {

/// Receives the device's answer for each permission that was asked for, by the permission's name.
class AndroidPermissionCallback {
 public:
  using Listener = Action<const std::string&>;

  AndroidPermissionCallback(Listener onGrantedCallback, Listener onDeniedCallback,
                            Listener onDeniedAndDontAskAgainCallback = {});

  void OnPermissionGranted(const std::string& name) const { OnPermissionGrantedAction(name); }
  void OnPermissionDenied(const std::string& name) const { OnPermissionDeniedAction(name); }
  /// Counts as a plain refusal when nobody listens for this one.
  void OnPermissionDeniedAndDontAskAgain(const std::string& name) const;

  Event<const std::string&> OnPermissionGrantedAction;
  Event<const std::string&> OnPermissionDeniedAction;
  Event<const std::string&> OnPermissionDeniedAndDontAskAgainAction;
};

/// Makes sure that the device lets the app use its microphone, camera and pictures. A desktop grants all;
/// the simulated machine asks, as a phone does, for as long as an answer is queued for it.
class PermissionManager : public Singleton<PermissionManager> {
 public:
  /// Runs `callback` at once when the permission is granted, and otherwise leaves it to the permission popup.
  void CheckPermission(PermissionType permission_type, Action<> callback, Action<> onFail = {});
  /// Asks the device without that popup. A refusal shows an error popup, whose OK runs `onFail`.
  Routine CoCheckPermission(PermissionType permission_type, Action<> onFinish, Action<> onFail);

  static bool IsPermissionGranted(PermissionType permission_type);
  static bool IsPermissionGranted(const std::string& permissionName);
  /// The answers come in a later frame.
  static void RequestPermission(const std::string& permissionName, const AndroidPermissionCallback& callback);
  static void RequestPermission(const std::vector<std::string>& permissionNames,
                                const AndroidPermissionCallback& callback);

  static std::string GetPermissionString(PermissionType permission_type);
  /// Why the app asks.
  static std::string GetPermissionComment(PermissionType permission_type);
  /// What it says after a refusal.
  static std::string GetNotHasMessage(PermissionType permission_type);
};

}  // namespace lyrabee::Container
