#pragma once

#include <optional>

#include "engine/input.h"
#include "engine/widgets/label.h"

namespace lyrabee {

/// Typed text, with a caret and the input method's pre-edit, which is underlined. A press on the node gives
/// it the keyboard; Enter and a press elsewhere take that away, and Tab moves on to the next input.
///
/// A single line is shown as a row of short labels, so that a key lays out and draws again only the stretch
/// it changed, however long the text has grown; those outside the area are not drawn at all.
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
    /// Without one, the caret has the colour of the text.
    std::optional<Color> caret_color = std::nullopt;
  };
  explicit TextInput(Setup setup) : setup_(std::move(setup)) {}

  /// What the input method is still composing counts as typed.
  std::string Value() const;
  /// Runs `on_change` when that changes the value.
  void SetValue(std::string_view value);
  void SetPassword(bool password);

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
  void Erase(std::size_t at);
  std::u32string Letters() const;
  void Show();

  /// A stretch of the committed text, in a label of its own.
  struct Piece {
    std::u32string letters;
    Ref<Label> label;
  };
  struct Spot {
    std::size_t piece;
    std::size_t offset;
  };
  /// The piece that holds the caret at `at`: the one that ends there rather than the next.
  Spot Locate(std::size_t at) const;
  Ref<Label> AddLabel();
  /// Keeps every piece short enough to be cheap to lay out again.
  void Split(std::size_t piece);
  void Clear();
  std::string Shown(const Piece& piece, std::size_t index, Spot caret) const;

  Setup setup_;
  std::u32string committed_;
  std::u32string preedit_;
  std::size_t caret_ = 0;
  float blink_time_ = 0;
  std::vector<Piece> pieces_;
  Ref<Node> text_;
  Ref<Node> caret_mark_;
  Ref<Node> underline_;
};

}  // namespace lyrabee
