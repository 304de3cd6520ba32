#include "platform/drawing/typesetting.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "platform/drawing/qt_application.h"
#include "platform/drawing/qt_types.h"
#include "platform/drawing/silhouette.h"

namespace lyrabee::platform {
namespace {

/// All text is shaped at this size and then scaled, so a label breaks the same way in every window.
constexpr int kShapingSize = 128;
/// The least spacing that Qt can hold. Any spacing turns ligatures off, and a child must see "f" and "i".
constexpr qreal kHairSpace = 1.0 / 64;
constexpr qreal kUnboundedWidth = 1e6;

/// How far the baseline lies below the middle of its line, in font sizes: what makes a word look centred.
qreal BaselineDrop(Font font) { return font == Font::kLearning ? 0.32 : 0.34; }

/// A text broken into lines. Qt ties its fonts to a thread, so this is made where it is used and not kept.
class SetText {
 public:
  explicit SetText(const TextLayout::Data& source)
      : style_(source.style), scale_(source.style.size / kShapingSize) {
    for (const TextSpan& span : source.spans) text_ += ToQt(span.text);
    QFont font = LoadFont(style_.font, kShapingSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, style_.letter_spacing / scale_ + kHairSpace);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_.setFont(font);
    layout_.setTextOption(option);
    layout_.setText(JoinHangulWords(QString(text_).replace('\n', QChar::LineSeparator)));
    layout_.setCacheEnabled(true);
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
      line.setLineWidth(style_.wrap_width > 0 ? style_.wrap_width / scale_ : kUnboundedWidth);
      width_ = std::max(width_, line.naturalTextWidth() * scale_);
    }
    layout_.endLayout();
  }

  TextMetrics Metrics() const {
    TextMetrics metrics{.size = FromQt(QPointF(width_, LineHeight() * layout_.lineCount())),
                        .line_count = layout_.lineCount(),
                        .letters = {}};
    std::size_t offset = 0;
    for (int at = 0, next = 0; at < text_.size(); at = next) {
      next = at + (text_[at].isHighSurrogate() ? 2 : 1);
      const QTextLine line = layout_.lineForTextPosition(shaped_index_[at]);
      const qreal left = line.cursorToX(shaped_index_[at]) * scale_;
      const qreal right = line.cursorToX(shaped_index_[next]) * scale_;
      const QRectF box(Indent(line) + left, LineHeight() * line.lineNumber(), right - left, LineHeight());
      metrics.letters.push_back({.offset = offset, .line = line.lineNumber(), .box = FromQt(box)});
      offset += QStringView(text_).sliced(at, next - at).toUtf8().size();
    }
    return metrics;
  }

  /// The shapes of a stretch of the text, given in UTF-16 units.
  QPainterPath Outlines(qsizetype from, qsizetype length) const {
    QPainterPath outlines;
    outlines.setFillRule(Qt::WindingFill);
    for (int index = 0; index < layout_.lineCount(); ++index) {
      const QTextLine line = layout_.lineAt(index);
      const int begin = std::max(shaped_index_[from], line.textStart());
      const int end = std::min(shaped_index_[from + length], line.textStart() + line.textLength());
      if (begin >= end) continue;
      const qreal baseline = LineHeight() * (index + 0.5) + style_.size * BaselineDrop(style_.font);
      for (const QGlyphRun& run : line.glyphRuns(begin, end - begin)) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
          const QPointF pen =
              (positions[i] - QPointF(0, line.ascent())) * scale_ + QPointF(Indent(line), baseline);
          outlines.addPath(
              QTransform(scale_, 0, 0, scale_, pen.x(), pen.y()).map(run.rawFont().pathForGlyph(glyphs[i])));
        }
      }
    }
    return outlines;
  }

 private:
  /// Korean is wrapped at its spaces, as English is; left alone, Qt would break after any syllable.
  QString JoinHangulWords(const QString& plain) {
    constexpr QChar kWordJoiner(0x2060);
    QString joined;
    for (qsizetype at = 0; at < plain.size(); ++at) {
      const bool inside_word = at > 0 && plain[at].isLetterOrNumber() && plain[at - 1].isLetterOrNumber();
      const bool hangul = inside_word && (plain[at].script() == QChar::Script_Hangul ||
                                          plain[at - 1].script() == QChar::Script_Hangul);
      if (hangul && style_.wrap_width > 0) joined += kWordJoiner;
      shaped_index_.push_back(static_cast<int>(joined.size()));
      joined += plain[at];
    }
    shaped_index_.push_back(static_cast<int>(joined.size()));
    return joined;
  }

  qreal LineHeight() const { return style_.size * style_.line_height; }

  qreal Indent(const QTextLine& line) const {
    const qreal room = width_ - line.naturalTextWidth() * scale_;
    return style_.align == TextAlign::kLeft ? 0 : style_.align == TextAlign::kCenter ? room / 2 : room;
  }

  const TextStyle& style_;
  qreal scale_;
  QString text_;
  /// Where each unit of `text`, and its end, stands in the text given to `layout`.
  std::vector<int> shaped_index_;
  QTextLayout layout_;
  qreal width_ = 0;
};

}  // namespace

QFont LoadFont(Font font, int pixelSize) {
  [[maybe_unused]] static const bool kRegistered = [] {
    EnsureQtIsStarted();
    const QString file = ToQt(files::Resource("fonts/Jua.ttf"));
    if (QFontDatabase::addApplicationFont(file) < 0)
      log::Error("Cannot load the font {}", file.toStdString());
    return true;
  }();
  QFont loaded(font == Font::kLearning ? QStringList{"Andika", "NanumSquareRound", "NanumGothic"}
                                       : QStringList{"Jua", "NanumGothic", "Andika"});
  loaded.setBold(font == Font::kLearning);
  loaded.setPixelSize(pixelSize);
  loaded.setHintingPreference(QFont::PreferNoHinting);
  return loaded;
}

TextMetrics MeasureText(const TextLayout::Data& text) { return SetText(text).Metrics(); }

QRectF InkBox(const TextLayout& layout) {
  constexpr qreal kOverhang = 0.4;
  const TextStyle& style = layout.Shared()->style;
  const qreal margin = std::ceil(style.size * kOverhang + style.outline_width +
                                 std::max(std::abs(style.shadow_offset.x), std::abs(style.shadow_offset.y)));
  return QRectF(QPointF(), ToQt(layout.Size())).adjusted(-margin, -margin, margin, margin);
}

std::vector<QPainterPath> TextShapes(const TextLayout& layout) {
  const TextLayout::Data& text = *layout.Shared();
  const SetText set(text);
  std::vector<QPainterPath> shapes;
  qsizetype from = 0;
  for (const TextSpan& span : text.spans) {
    const qsizetype length = ToQt(span.text).size();
    shapes.push_back(set.Outlines(from, length));
    from += length;
  }
  return shapes;
}

QImage RasterizeText(const TextLayout& layout, QSize size) {
  const TextLayout::Data& text = *layout.Shared();
  const TextStyle& style = text.style;
  const std::vector<QPainterPath> shapes = TextShapes(layout);
  const QRectF box = InkBox(layout);
  const qreal scale_x = size.width() / box.width();
  const qreal scale_y = size.height() / box.height();
  const QTransform to_pixels =
      QTransform::fromTranslate(-box.left(), -box.top()) * QTransform::fromScale(scale_x, scale_y);
  const auto color_of = [&](const TextSpan& span) { return span.color.value_or(style.color); };
  const bool one_color = std::all_of(text.spans.begin(), text.spans.end(),
                                     [&](const TextSpan& span) { return color_of(span) == style.color; });

  QImage image = ClearKeptImage(size);
  // Edge and letters overlap, so the shadow and the outline are each one silhouette, faded as a whole.
  const bool shadow = style.shadow_color.a > 0;
  const bool outline = style.outline_width > 0 && style.outline_color.a > 0;
  if (shadow || outline) {
    const qreal reach = std::max(style.outline_width, 0.0F) * std::sqrt(scale_x * scale_y);
    Silhouette silhouette(shapes, to_pixels, reach, size);
    const QPointF offset(style.shadow_offset.x * scale_x, style.shadow_offset.y * scale_y);
    if (shadow) silhouette.PaintOver(image, ToQt(style.shadow_color), offset);
    if (outline) silhouette.PaintOver(image, ToQt(style.outline_color), {});
    // The silhouette has filled the letters already: in one colour they need only be tinted.
    if (one_color) {
      QImage& letters = silhouette.Letters();
      QPainter tint(&letters);
      tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
      tint.fillRect(letters.rect(), ToQt(style.color));
      tint.end();
      QPainter(&image).drawImage(0, 0, letters);
      return image;
    }
  }
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(to_pixels);
  for (std::size_t i = 0; i < shapes.size(); ++i) painter.fillPath(shapes[i], ToQt(color_of(text.spans[i])));
  painter.end();
  return image;
}

}  // namespace lyrabee::platform
