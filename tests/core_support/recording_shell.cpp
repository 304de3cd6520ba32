/*
 * Stands in for the visible shell by keeping what it is asked to show. Popups of every kind wait
 * in one queue, in the order they were asked for, until Close answers the oldest. Results are kept
 * with their callbacks, and other requests become lines in calls or plain fields.
 */
#include "core_support/recording_shell.h"

#include <array>

#include <fmt/core.h>

namespace lyrabee::test {

std::string RecordingShell::Close(PopupResult result) {
  if (popups.empty()) return "(no popup)";
  // Taken off the queue before its answer runs, because the answer may open a new popup, which
  // then lines up behind those still waiting.
  const Popup popup = std::move(popups.front());
  popups.pop_front();
  popup.answer(result);
  return popup.text;
}

void RecordingShell::ShowLoading_Ring() {
  ring = true;
  // A ring that was shown and hidden between two checks leaves ring false, but it still counts
  // here.
  ++rings_shown;
}

void RecordingShell::HideLoading_Ring() { ring = false; }

void RecordingShell::ShowErrorMessage(const std::string& message, Action<> callback) {
  // The callback takes no result, so a wrapper drops the one that Close passes on.
  popups.push_back({Popup::Kind::kError, message, {this, [callback](PopupResult) { callback(); }}});
}

void RecordingShell::ShowOkPopup(const std::string& stComment, Action<PopupResult> callback) {
  popups.push_back({Popup::Kind::kOk, stComment, callback});
}

void RecordingShell::ShowChoicePopup(const std::string& stComment, Action<PopupResult> callback) {
  popups.push_back({Popup::Kind::kChoice, stComment, callback});
}

void RecordingShell::ShowPermission(Container::PermissionType permission, Action<PopupResult> callback) {
  constexpr std::array kNames = {"Camera", "Microphone", "Photo", "Storage"};
  // The enum's number picks the name, so this order must follow PermissionType; at throws for a
  // number beyond the four.
  popups.push_back({Popup::Kind::kPermission, kNames.at(static_cast<int>(permission)), callback});
}

void RecordingShell::ShowPushAgree(Action<PopupResult> callback) {
  popups.push_back({Popup::Kind::kPushAgree, "push", callback});
}

void RecordingShell::ShowDownloadPanel() { calls.emplace_back("ShowDownloadPanel"); }

void RecordingShell::SetDownloadMessage(const std::string& message) { calls.push_back(message); }

void RecordingShell::HideDownloadPanel() { calls.emplace_back("HideDownloadPanel"); }

void RecordingShell::ShowActivity(const Container::ActData& actData) {
  calls.push_back(fmt::format("ShowActivity {}", static_cast<int>(actData.Code)));
}

void RecordingShell::ShowResult(Action<> callback_retry, Action<> callback_next,
                                Container::ResultPopupType result_type, const std::string& message_1,
                                const std::string& message_2) {
  results.push_back({callback_retry, callback_next, result_type, message_1, message_2});
}

void RecordingShell::SetClearStep(int step) { calls.push_back(fmt::format("SetClearStep {}", step)); }

void RecordingShell::MoveHome(Container::Container_Main_State move_state) {
  calls.push_back(fmt::format("MoveHome {}", static_cast<int>(move_state)));
}

}  // namespace lyrabee::test
