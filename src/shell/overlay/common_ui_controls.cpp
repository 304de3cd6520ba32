/*
 * Handles the common buttons and the keys. A button's type is the index of both its component and
 * its action. A back press goes to the newest entry of `EscapeList`; during an activity the entry
 * made by `RegisterInstance` leads through `PressWayOut` to a visible button. With no entry left,
 * two presses in a short time quit the app.
 */
#include "base/log.h"
#include "core/account/language_manager.h"
#include "core/media/android_manager.h"
#include "engine/input.h"
#include "engine/time.h"
#include "shell/overlay/common_button.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::Container {
namespace {

constexpr float kQuitWindowSeconds = 2;
constexpr float kFastForward = 5;

}  // namespace

// --- The common buttons ---

UICommonButton& CommonUI::ButtonOf(CommonButtonType type) const {
  return *ui_.arBtnCommon[static_cast<int>(type)];
}

void CommonUI::ShowCommonButton(CommonButtonType commonType, Action<> _callback) {
  arCommonCallback[static_cast<int>(commonType)] = std::move(_callback);
  ButtonOf(commonType).Show();
}

void CommonUI::HideCommonButton(CommonButtonType commonType) {
  // Drops the action too, whereas `AllHideCommonButton` only hides.
  arCommonCallback[static_cast<int>(commonType)] = {};
  ButtonOf(commonType).Hide();
}

void CommonUI::AllHideCommonButton() {
  for (const auto& button : ui_.arBtnCommon) button->Hide();
}

void CommonUI::SetCommonAlpha(CommonButtonType commonType, float alpha) {
  ButtonOf(commonType).SetAlpha(alpha);
}

void CommonUI::OnCommonClick(CommonButtonType commonType) {
  // Hidden before the action runs, so that an action which shows the button again is not undone.
  ButtonOf(commonType).Hide();
  arCommonCallback[static_cast<int>(commonType)]();
}

// --- The keys ---

int CommonUI::Add_EscapeEvent(Action<> onEscape) {
  // Numbers are not reused: after 0, 1 and 2, removing 1 leaves 0 and 2, and the next entry gets
  // 3.
  EscapeList.push_back({Escape_Count, std::move(onEscape)});
  return Escape_Count++;
}

void CommonUI::Remove_EscapeEvent(int unique_idx) {
  std::erase_if(EscapeList, [unique_idx](const EscapeEvent& entry) { return entry.uniqueID == unique_idx; });
}

void CommonUI::PressWayOut() {
  // Back wins when both are visible; with neither, the press does nothing.
  for (const CommonButtonType type : {CommonButtonType::Back, CommonButtonType::Home}) {
    if (!ButtonOf(type).IsShown()) continue;
    OnCommonClick(type);
    return;
  }
}

void CommonUI::OnUpdate() {
  // The key gets this far only when the app was started for development.
  if (Input::KeyDown(Key::kF10)) Time::SetScale(Time::Scale() == 1 ? kFastForward : 1);
  UpdateBackKey();
}

void CommonUI::UpdateBackKey() {
  if (Input::KeyDown(Key::kBack)) {
    // While the blocker is up a press is swallowed, even one that would quit.
    if (Obj_TouchLock->IsActive()) return;
    if (!EscapeList.empty()) {
      // A handler whose owner is gone must not swallow the key for good.
      if (const Action<> handler = EscapeList.back().OnEscape) {
        // `handler` is a copy, so it may remove its own entry while it runs.
        handler();
      } else {
        EscapeList.pop_back();
      }
      return;
    }
    if (ExitTime > 0) {
      log::Info("Exit by Escape Key");
      App::Quit();
    } else {
      // The window counts game time: at the fivefold speed of F10, its 2 seconds pass in 0.4.
      ExitTime = kQuitWindowSeconds;
      AndroidManager::Instance().ShowToast(LanguageManager::Instance().GetText("back_btn_quit"_key));
      log::Info("Pressed Escape Key");
    }
  }
  if (ExitTime > 0) ExitTime -= Time::Delta();
}

}  // namespace lyrabee::Container
