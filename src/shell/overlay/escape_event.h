#pragma once

#include "engine/node.h"

namespace lyrabee {
namespace Container {

class CommonUI;

/// One entry of the back key's stack.
struct EscapeEvent {
  int uniqueID = 0;
  Action<> OnEscape;
};

}  // namespace Container

/// Puts a handler on top of the back key's stack for as long as its node is shown.
class AndroidEscapeEvent : public Component {
 public:
  explicit AndroidEscapeEvent(Action<> handler) : EscapeKeyEvent(std::move(handler)) {}

  void ClearEvent();

 protected:
  void OnEnable() override;
  void OnDisable() override { ClearEvent(); }

 private:
  static constexpr int kUnregistered = -1;

  Action<> EscapeKeyEvent;
  int Escape_ID = kUnregistered;
  Ref<Container::CommonUI> Common_ui;
};

/// While `node` is shown, and nothing shown after it wants the key, the back key runs `handler`.
void OnBackKey(Node& node, Action<> handler);
/// The same, for something that must not be left: the key does nothing.
void SwallowBackKey(Node& node);

}  // namespace lyrabee
