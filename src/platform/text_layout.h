#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

namespace lyrabee::platform {

/// Each falls back to a font that has all of Hangul.
enum class Font {
  kInterface,
  kLearning,  ///< The letter shapes that children are taught to write.
};

enum class TextAlign { kLeft, kCenter, kRight };

/// Lengths are design pixels.
struct TextStyle {
  Font font = Font::kInterface;
  float size = 48;
  Color color{1, 1, 1, 1};
  /// Of the lines among each other.
  TextAlign align = TextAlign::kCenter;
  /// With 0, lines end only at a line feed.
  float wrap_width = 0;
  /// As a multiple of `size`.
  float line_height = 1.25F;
  float letter_spacing = 0;
  /// How far the outline reaches beyond the letters.
  float outline_width = 0;
  Color outline_color{0, 0, 0, 0};
  /// A positive y is down.
  Vec2 shadow_offset{0, 0};
  Color shadow_color{0, 0, 0, 0};

  bool operator==(const TextStyle&) const = default;
};

/// A stretch of UTF-8 text; without a colour it has that of the style.
struct TextSpan {
  std::string text;
  std::optional<Color> color = std::nullopt;

  bool operator==(const TextSpan&) const = default;
};

/// One code point of a laid-out text; spaces and line feeds count too.
struct LetterBox {
  /// In bytes, into `TextLayout::Text()`.
  std::size_t offset = 0;
  int line = 0;
  /// As wide as the letter's advance and as high as its line.
  Rect box;
};

/// Text set in lines, in a box whose top left corner is (0, 0), with y down. It never changes, and is
/// measured when first asked. Copies compare equal, and the renderer's caches go by that identity, so keep
/// a layout for as long as its text stays. The default one draws nothing. Usable from any thread.
class TextLayout {
 public:
  struct Data;

  TextLayout() = default;
  TextLayout(std::vector<TextSpan> spans, const TextStyle& style);
  TextLayout(std::string text, const TextStyle& style);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const TextLayout&) const = default;

  /// The spans, joined.
  std::string Text() const;
  /// The widest line by the height of all lines, without outline and shadow. Empty text has one line.
  Vec2 Size() const;
  int LineCount() const;
  const std::vector<LetterBox>& Letters() const;

  /// For the platform layer's own use.
  const std::shared_ptr<const Data>& Shared() const { return data_; }

 private:
  std::shared_ptr<const Data> data_;
};

}  // namespace lyrabee::platform
