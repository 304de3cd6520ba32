/*
 * Takes a question popup through one life: the board drops in from above, the game's time stops,
 * an answer starts it again, the board leaves, and the caller gets the answer just before the node
 * is destroyed. `Show` and `Hide` only start the motion; the routines do the rest after a wait.
 * `IsMoveing` marks both motions and turns presses away meanwhile. The permission popup puts the
 * device's own question between the OK press and `Hide`.
 */
#include "shell/overlay/popup_choice.h"

#include "core/account/language_manager.h"
#include "core/media/permission_manager.h"
#include "engine/time.h"
#include "engine/widgets/label.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {
namespace {

constexpr float kAboveScreen = kDesignSize.y;
constexpr double kSlideInSeconds = 0.4;
constexpr double kSlideOutSeconds = 0.3;
constexpr double kLandingDelay = 0.2;
constexpr double kSquashStepSeconds = 0.1;
constexpr double kMotionSeconds = 0.5;

void Squash(Node& board, double delay) {
  for (const Vec2 scale : {Vec2{1.1, 0.9}, Vec2{0.9, 1.1}, Vec2{1, 1}}) {
    tween::Scale(board, scale, kSquashStepSeconds, {.delay = delay, .unscaled = true});
    delay += kSquashStepSeconds;
  }
}

}  // namespace

void Container_Popup_Choice::Show(const std::string& stComment, Action<PopupResult> callback) {
  OnCallback = std::move(callback);
  if (ui_.txtComment) ui_.txtComment->SetText(stComment);
  // The resting height has to be read before the board is moved away, since `CoShow` slides back
  // to it.
  oriPos_Y = ui_.objBoard->Y();
  ui_.objBoard->SetY(kAboveScreen);
  SetActive(true);
  StartRoutine(CoShow());
}

Routine Container_Popup_Choice::CoShow() {
  IsMoveing = true;
  tween::MoveY(*ui_.objBoard, oriPos_Y, kSlideInSeconds, {.ease = Ease::kOutBack, .unscaled = true});
  Squash(*ui_.objBoard, kLandingDelay);
  co_await UnscaledSeconds(kMotionSeconds);
  Time::SetScale(0);
  IsMoveing = false;
}

void Container_Popup_Choice::Hide(PopupResult result) {
  if (IsMoveing) return;
  Time::SetScale(1);
  StartRoutine(CoHide(result));
}

Routine Container_Popup_Choice::CoHide(PopupResult result) {
  IsMoveing = true;
  Squash(*ui_.objBoard, 0);
  tween::MoveY(*ui_.objBoard, kAboveScreen, kSlideOutSeconds, {.ease = Ease::kInBack, .unscaled = true});
  tween::Fade(*ui_.objDim, 0, kMotionSeconds, {.ease = Ease::kInQuad, .unscaled = true});
  co_await UnscaledSeconds(kMotionSeconds);
  SetActive(false);
  OnCallback.RunOnce(result);
  GetNode().Destroy();
}

void Container_Popup_Permission::Show(PermissionType permission, Action<PopupResult> callback) {
  Per_Type = permission;
  Container_Popup_Choice::Show(PermissionManager::GetPermissionComment(permission), std::move(callback));
}

void Container_Popup_Permission::OnClick_OK() {
  // `Hide` would drop an answer that came during the motion, so the device is not asked until the
  // board rests.
  if (IsMoveing) return;
  const AndroidPermissionCallback listener({this, [this](const std::string&) { Hide(PopupResult::OK); }},
                                           {this, [this](const std::string&) { Hide(PopupResult::Cancle); }},
                                           {this, [this](const std::string&) { OnDeniedForGood(); }});
  PermissionManager::RequestPermission(std::vector{PermissionManager::GetPermissionString(Per_Type)},
                                       listener);
}

void Container_Popup_Permission::OnDeniedForGood() {
  // This only begins the slide out, so `Per_Type` can still be read for the message.
  Hide(PopupResult::Cancle);
  PopupManager::Instance().ShowMessage(LanguageManager::Instance().GetText(
      "popup_permission_settings"_key, {PermissionManager::GetPermissionComment(Per_Type)}));
}

}  // namespace lyrabee::Container
