/*
 * Walks the text from its front, taking one mark or one byte at a time, and gathers the bytes into
 * spans of equal colour. Open colours form a stack whose top applies to what follows, so a closing
 * mark brings back the colour around it.
 */
#include "engine/widgets/markup.h"

namespace lyrabee {
namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<Color> TakeColor(std::string_view& text, std::string_view opening, char closing) {
  constexpr std::size_t kLongestColor = std::string_view("#RRGGBBAA").size();
  if (!text.starts_with(opening)) return std::nullopt;
  // One character beyond the longest colour leaves room for the closing sign and keeps the search
  // short.
  const std::string_view rest = text.substr(opening.size(), kLongestColor + 1);
  const auto end = rest.find(closing);
  const auto color = end == rest.npos ? std::nullopt : Color::Parse(rest.substr(0, end));
  if (color) text.remove_prefix(opening.size() + end + 1);
  return color;
}

}  // namespace

std::vector<platform::TextSpan> ParseMarkup(std::string_view text) {
  std::vector<platform::TextSpan> spans;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (const auto color =
            text.front() == '[' ? TakeColor(text, "[", ']') : TakeColor(text, "<color=", '>')) {
      colors.push_back(*color);
    } else if (TakePrefix(text, "[-]") || TakePrefix(text, "</color>")) {
      // Both closing forms pop the same stack; with nothing open, the mark just disappears.
      if (!colors.empty()) colors.pop_back();
    } else {
      const auto current = colors.empty() ? std::nullopt : std::optional(colors.back());
      if (spans.empty() || spans.back().color != current) spans.push_back({"", current});
      spans.back().text += text.front();
      text.remove_prefix(1);
    }
  }
  return spans;
}

}  // namespace lyrabee
