#pragma once

#include "engine/input.h"
#include "engine/widgets/label.h"

namespace lyrabee {

/// Typed text, with a caret and the input method's pre-edit. A press on the node gives it the
/// keyboard; Enter and a press elsewhere take that away, and Tab moves on to the next input.
class TextInput : public TextTarget {
 public:
  struct Setup {
    /// Where the text stands, in the node's space. Text that is too long scrolls.
    Rect text_area;
    TextStyle style;
    /// Shown while there is no text.
    Ref<Node> placeholder;
    bool password = false;
    /// In code points.
    int max_length = 256;
    /// Breaks the text into lines, from the top of the area, as a paragraph.
    bool wrap = false;
  };
  explicit TextInput(Setup setup) : setup_(std::move(setup)) {}

  /// What the input method is still composing counts as typed.
  std::string Value() const;
  /// Runs `on_change` when that changes the value.
  void SetValue(std::string_view value);
  void SetPassword(bool password);
  void SetMaxLength(int max_length) { setup_.max_length = max_length; }

  bool HasFocus() const { return Input::Focus() == this; }
  void Focus();

  Action<> on_change;
  /// Enter was pressed.
  Action<> on_submit;
  std::vector<Action<bool>> on_focus;

 protected:
  void OnAttach() override;
  void OnPress() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnTextEvent(const platform::InputEvent& event) override;
  void OnFocusLost() override;

 private:
  void OnKey(Key key);
  void FocusNext();
  /// The printable part of `text`, cut to the room that is left.
  std::u32string Admit(std::string_view text) const;
  void Insert(const std::u32string& letters);
  std::u32string Letters() const;
  void Show();

  Setup setup_;
  std::u32string committed_;
  std::u32string preedit_;
  std::size_t caret_ = 0;
  float blink_time_ = 0;
  Ref<Label> label_;
  Ref<Node> caret_mark_;
};

}  // namespace lyrabee
