#pragma once

#include <deque>

#include "engine/pressable.h"
#include "platform/input_event.h"

namespace lyrabee {

using platform::Key;

/// From design pixels counted from the screen's top left, as the platform has them, to world space; and back.
constexpr Vec2 WorldFromTopLeft(Vec2 p) { return {p.x - kDesignSize.x / 2, kDesignSize.y / 2 - p.y}; }
constexpr Vec2 TopLeftFromWorld(Vec2 p) { return {p.x + kDesignSize.x / 2, kDesignSize.y / 2 - p.y}; }

/// What the keyboard writes into.
class TextTarget : public Pressable {
 public:
  virtual void OnTextEvent(const platform::InputEvent& event) = 0;
  virtual void OnFocusLost() = 0;
};

/// The pointer and the keys. Polling ignores blockers; presses go to the topmost `Pressable`.
class Input {
 public:
  /// Queues an event for the next frame.
  static void Send(platform::InputEvent event);

  static bool Pressed();
  static bool Held();
  static bool Released();
  /// In world space, kept within the screen.
  static Vec2 Pointer();
  static bool KeyDown(Key key);

  /// The node that took the latest press; null if nothing took it.
  static Node* Selected();
  /// What a press at that point would go to. `ignored` and all below it are looked through.
  static Pressable* HitTest(Vec2 world, const Node* ignored = nullptr);

  static TextTarget* Focus();
  static void SetFocus(TextTarget* target);

 private:
  friend class App;

  void Dispatch();
  void Handle(const platform::InputEvent& event);
  void Press();
  void Move(Vec2 delta);
  void Release();
  void TellAncestors(bool pressed);

  std::deque<platform::InputEvent> queue_;
  std::vector<Key> keys_down_;
  Vec2 pointer_;
  Vec2 press_point_;
  bool pressed_ = false;
  bool held_ = false;
  bool released_ = false;
  Ref<Node> selected_;
  Ref<Pressable> press_target_;
  Ref<Pressable> drag_target_;
  std::vector<Ref<Pressable>> press_ancestors_;
  Ref<TextTarget> focus_;
};

}  // namespace lyrabee
