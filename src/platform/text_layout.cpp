/*
 * Joins styled spans into one block of data that copies of a layout share, and measures that block
 * once, when a size, line count or letter box is first asked for.
 */
#include "platform/text_layout.h"

#include "platform/drawing/typesetting.h"

namespace lyrabee::platform {
namespace {

const TextMetrics& MetricsOf(const TextLayout::Data* text) {
  static const TextMetrics kNone;
  if (text == nullptr) return kNone;
  // Threads that ask at the same moment wait here until the first has filled in the metrics; from
  // then on these are only read, so they need no lock.
  std::call_once(text->measured, [text] { text->metrics = MeasureText(*text); });
  return text->metrics;
}

}  // namespace

TextLayout::TextLayout(std::vector<TextSpan> spans, const TextStyle& style) {
  auto text = std::make_shared<Data>();
  text->spans = std::move(spans);
  text->style = style;
  // A size of 0 or less is raised to 1 here, while the data can still be written.
  text->style.size = std::max(style.size, 1.0F);
  data_ = std::move(text);
}

TextLayout::TextLayout(std::string text, const TextStyle& style)
    : TextLayout(std::vector{TextSpan{std::move(text)}}, style) {}

std::string TextLayout::Text() const {
  std::string text;
  if (!data_) return text;
  for (const TextSpan& span : data_->spans) text += span.text;
  return text;
}

Vec2 TextLayout::Size() const { return MetricsOf(data_.get()).size; }
int TextLayout::LineCount() const { return MetricsOf(data_.get()).line_count; }
const std::vector<LetterBox>& TextLayout::Letters() const { return MetricsOf(data_.get()).letters; }

}  // namespace lyrabee::platform
