#pragma once

#include <string>

#include "base/geometry.h"

namespace lyrabee::platform {

enum class Key { kBack, kEnter, kBackspace, kDelete, kTab, kLeft, kRight, kHome, kEnd, kF9, kF10 };

/// One thing that the user did. The mouse and the first finger are the same pointer.
struct InputEvent {
  enum class Kind {
    kPress,
    kMove,
    kRelease,
    kWheel,    ///< Also a two-finger pinch.
    kKeyDown,  ///< Repeats while an editing key is held.
    kKeyUp,
    kText,     ///< Typed, pasted or committed by the input method; ends any pre-edit.
    kPreedit,  ///< What the input method is still composing; replaces the last pre-edit, and may be empty.
  };

  Kind kind = Kind::kMove;
  /// Of the pointer, in design pixels from the top left; beyond the screen in the letterbox.
  Vec2 position{0, 0};
  /// Notches; positive is away from the user, or fingers spreading.
  float wheel = 0;
  Key key = Key::kBack;
  /// UTF-8.
  std::string text{};
};

}  // namespace lyrabee::platform
