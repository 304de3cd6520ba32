/*
 * Holds at most one entry per component on the back key's stack, known by its id, and gives it up
 * when the node is hidden.
 */
#include "shell/overlay/escape_event.h"

#include "shell/overlay/common_ui.h"

namespace lyrabee {

void AndroidEscapeEvent::OnEnable() {
  if (!Common_ui) Common_ui = Container::CommonUI::Instance();
  ClearEvent();
  Escape_ID = Common_ui->Add_EscapeEvent(EscapeKeyEvent);
}

void AndroidEscapeEvent::ClearEvent() {
  // The id is reset first, so a repeated call removes nothing.
  const int id = std::exchange(Escape_ID, kUnregistered);
  if (id != kUnregistered && Common_ui) Common_ui->Remove_EscapeEvent(id);
}

void OnBackKey(Node& node, Action<> handler) { node.Attach<AndroidEscapeEvent>(std::move(handler)); }

void SwallowBackKey(Node& node) {
  OnBackKey(node, {&node, [] {}});
}

}  // namespace lyrabee
