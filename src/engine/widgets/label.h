#pragma once

#include "engine/graphic.h"
#include "platform/text_layout.h"

namespace lyrabee {

using platform::Font;
using platform::TextAlign;
using platform::TextStyle;

/// Text. On a node without a size it takes the room it needs around the node's position. Given a width, it
/// wraps (or, as a single line, shrinks) to it; given a height too, it shrinks until it fits.
class Label : public Graphic {
 public:
  struct Setup {
    std::string text;
    TextStyle style;
    /// Off for what people typed or a server sent.
    bool markup = true;
    bool single_line = false;
    /// Hangs from the top of the node's rectangle instead of standing in its middle.
    bool top = false;
  };
  explicit Label(Setup setup) : setup_(std::move(setup)) {}
  Label(std::string text, const TextStyle& style) : setup_{std::move(text), style} {}

  /// As it was set, marks included.
  const std::string& Text() const { return setup_.text; }
  void SetText(std::string text);
  /// As it reads.
  std::string PlainText() const;

  const TextStyle& Style() const { return setup_.style; }
  void SetStyle(const TextStyle& style);
  /// The colour of the letters that no mark colours.
  void SetTextColor(Color color);
  void SetMarkup(bool markup);

  Vec2 TextSize() const { return Layout().Size(); }
  /// The font size after shrinking.
  float FittedSize() const;
  /// One box for each code point of `PlainText`, in the node's space.
  std::vector<Rect> LetterRects() const;

  Rect DrawnRect() const override;
  void Draw(Canvas& canvas) const override;

 private:
  std::vector<platform::TextSpan> Spans() const;
  /// Made when first needed, so that a run that draws nothing measures next to nothing.
  const platform::TextLayout& Layout() const;

  /// Sets aside the layout before the text or style change, so that changing back finds it again.
  void Forget();

  struct Kept {
    Setup setup;
    Vec2 box;
    platform::TextLayout layout;
    float fitted_size;
  };

  Setup setup_;
  mutable platform::TextLayout layout_;
  mutable Vec2 layout_box_;
  mutable float fitted_size_ = 0;
  /// The last layouts that were set aside, newest first. A button that turns between two looks, or a count
  /// that goes back, then reuses a layout, and with it the pixels that the renderer keeps for it.
  mutable std::vector<Kept> kept_;
};

}  // namespace lyrabee
