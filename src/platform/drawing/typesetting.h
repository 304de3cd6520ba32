#pragma once

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <mutex>
#include <vector>

#include "platform/text_layout.h"

namespace lyrabee::platform {

struct TextMetrics {
  Vec2 size{0, 0};
  int line_count = 0;
  std::vector<LetterBox> letters;
};

struct TextLayout::Data {
  std::vector<TextSpan> spans;
  TextStyle style;
  mutable std::once_flag measured;
  mutable TextMetrics metrics;
};

QFont LoadFont(Font font, int pixelSize);

TextMetrics MeasureText(const TextLayout::Data& text);

/// The layout's box with room for overhanging letters, outline and shadow.
QRectF InkBox(const TextLayout& layout);
/// The letters of each span, placed in the layout's box.
std::vector<QPainterPath> TextShapes(const TextLayout& layout);
/// The ink box, stretched to the given size.
QImage RasterizeText(const TextLayout& layout, QSize size);

}  // namespace lyrabee::platform
