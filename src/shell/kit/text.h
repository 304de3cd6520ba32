#pragma once

#include "core/account/text_key.h"
#include "engine/widgets/label.h"
#include "shell/kit/palette.h"

namespace lyrabee::kit {

/// Interface text on paper. Nothing is set smaller than 32.
constexpr TextStyle BodyText(float size = 48, Color color = kInk, TextAlign align = TextAlign::kCenter) {
  return {.size = size, .color = color, .align = align};
}

/// Interface text on a coloured face or on scenery: white, edged in the tone's deep.
constexpr TextStyle FaceText(float size, const Tone& tone, TextAlign align = TextAlign::kCenter) {
  return {
      .size = size, .align = align, .outline_width = std::max(size / 12, 4.0F), .outline_color = tone.deep};
}

/// What the child learns to read: ink on paper, never outlined.
constexpr TextStyle LearningText(float size = 72, Color color = kInk) {
  return {.font = Font::kLearning, .size = size, .color = color};
}

/// What a label says: a key of the language table, which it then follows, or a text as it stands.
struct Wording {
  Wording() = default;
  Wording(TextKey key) : key(key) {}
  Wording(std::string text) : text(std::move(text)) {}
  Wording(const char* text) : text(text) {}

  TextKey key;
  std::string text;
};

/// Wraps to the width it is given with `Sized`, and shrinks to the height.
Placed<Label> Text(Node& parent, std::string name, Wording wording = {}, const TextStyle& style = BodyText());

/// One line that shrinks to `width`.
Placed<Label> Line(Node& parent, std::string name, Wording wording, const TextStyle& style, float width);

/// One line, without markup, for what people typed or a server sent.
Placed<Label> PlainLine(Node& parent, std::string name, const TextStyle& style, float width);

}  // namespace lyrabee::kit
