/*
 * Answers permission questions from a queue of prepared answers, where an empty queue means
 * granted. IsPermissionGranted just looks at the queue, while CoCheckPermission and
 * RequestPermission take an answer from it. CheckPermission leaves the matter to the popup when
 * something is queued. The remaining methods turn a permission type into its Android name or into
 * a text for the user.
 */
#include "core/media/permission_manager.h"

#include "core/account/language_manager.h"
#include "core/account/shell_link.h"
#include "platform/machine.h"

namespace lyrabee::Container {
namespace {

// One queue serves all permissions, so an answer goes to whoever asks next, not to a certain
// permission.
constexpr auto kPermissionAnswer = platform::QueuedAnswers::Kind::kPermission;
constexpr const char* kGranted = "granted";
constexpr const char* kDeniedForGood = "never";

std::string AskDevice() { return App::Machine().answers.Take(kPermissionAnswer).value_or(kGranted); }

std::string Text(TextKey key) { return LanguageManager::Instance().GetText(key); }

}  // namespace

AndroidPermissionCallback::AndroidPermissionCallback(Listener onGrantedCallback, Listener onDeniedCallback,
                                                     Listener onDeniedAndDontAskAgainCallback) {
  OnPermissionGrantedAction.Add(std::move(onGrantedCallback));
  OnPermissionDeniedAction.Add(std::move(onDeniedCallback));
  OnPermissionDeniedAndDontAskAgainAction.Add(std::move(onDeniedAndDontAskAgainCallback));
}

void AndroidPermissionCallback::OnPermissionDeniedAndDontAskAgain(const std::string& name) const {
  if (OnPermissionDeniedAndDontAskAgainAction.HasListeners()) {
    OnPermissionDeniedAndDontAskAgainAction(name);
  } else {
    OnPermissionDenied(name);
  }
}

void PermissionManager::CheckPermission(PermissionType permission_type, Action<> callback, Action<> onFail) {
  if (IsPermissionGranted(permission_type)) {
    callback();
    return;
  }
  // The handler holds copies of both callbacks, as it can outlive this call. Any result but OK
  // counts as a refusal.
  Shell().ShowPermission(permission_type, {this, [callback, onFail](PopupResult result) {
                                             (result == PopupResult::OK ? callback : onFail)();
                                           }});
}

Routine PermissionManager::CoCheckPermission(PermissionType permission_type, Action<> onFinish,
                                             Action<> onFail) {
  // Asked before the wait, so that the answer belongs to this call even if others ask during that
  // frame. A refusal for good is treated like a plain one here.
  const bool granted = AskDevice() == kGranted;
  co_await NextFrame();
  if (granted) {
    onFinish();
  } else {
    Shell().ShowErrorMessage(GetNotHasMessage(permission_type), onFail);
  }
}

bool PermissionManager::IsPermissionGranted(PermissionType permission_type) {
  return IsPermissionGranted(GetPermissionString(permission_type));
}

bool PermissionManager::IsPermissionGranted(const std::string& /*permissionName*/) {
  // The name makes no difference: while anything is queued, no permission counts as granted. The
  // answer stays in the queue for AskDevice.
  return !App::Machine().answers.Has(kPermissionAnswer);
}

void PermissionManager::RequestPermission(const std::string& permissionName,
                                          const AndroidPermissionCallback& callback) {
  // The capture takes the answer now, so answers are handed out in the order of the requests, and
  // just the report is put off. The callback is copied for it, so the caller may pass a temporary.
  App::Machine().work.Post([permissionName, callback, answer = AskDevice()] {
    if (answer == kGranted) {
      callback.OnPermissionGranted(permissionName);
    } else if (answer == kDeniedForGood) {
      callback.OnPermissionDeniedAndDontAskAgain(permissionName);
    } else {
      // Any word other than the two constants ends up here.
      callback.OnPermissionDenied(permissionName);
    }
  });
}

void PermissionManager::RequestPermission(const std::vector<std::string>& permissionNames,
                                          const AndroidPermissionCallback& callback) {
  // Each name takes its own answer. With "granted" and "never" queued, three names are granted,
  // refused for good and, the queue being empty by then, granted.
  for (const std::string& name : permissionNames) RequestPermission(name, callback);
}

std::string PermissionManager::GetPermissionString(PermissionType permission_type) {
  switch (permission_type) {
    case PermissionType::Camera:
      return "android.permission.CAMERA";
    case PermissionType::Microphone:
      return "android.permission.RECORD_AUDIO";
    case PermissionType::Storage:
      return "android.permission.READ_EXTERNAL_STORAGE";
    default:
      return {};
  }
}

// Camera shares the picture text here, but has its own in GetNotHasMessage.
std::string PermissionManager::GetPermissionComment(PermissionType permission_type) {
  switch (permission_type) {
    case PermissionType::Camera:
    case PermissionType::Storage:
      return Text("popup_permission_photo"_key);
    case PermissionType::Microphone:
      return Text("popup_permission_mic"_key);
    default:
      return {};
  }
}

std::string PermissionManager::GetNotHasMessage(PermissionType permission_type) {
  switch (permission_type) {
    case PermissionType::Camera:
      return Text("popup_permission_camera"_key);
    case PermissionType::Microphone:
      return Text("popup_permission_mic"_key);
    case PermissionType::Photo:
      return Text("popup_permission_photo"_key);
    default:
      return {};
  }
}

}  // namespace lyrabee::Container
