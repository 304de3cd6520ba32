/*
 * Lays text out on demand, shrinks it to the node's size and draws it. The setters call Forget
 * before they touch the setup, because a layout is set aside together with the setup it was made
 * from. Layout() first tries the current layout, then the kept ones, and only then measures;
 * sizes, letter boxes and drawing all rely on it.
 */
#include "engine/widgets/label.h"

#include "engine/canvas.h"
#include "engine/widgets/markup.h"

namespace lyrabee {
namespace {

constexpr float kSmallestSize = 12;
constexpr float kShrinkStep = 0.94F;
constexpr std::size_t kKeptLayouts = 2;

bool SameSetup(const Label::Setup& a, const Label::Setup& b) {
  return a.text == b.text && a.style == b.style && a.markup == b.markup && a.single_line == b.single_line &&
         a.top == b.top;
}

}  // namespace

void Label::SetText(std::string text) {
  if (text == setup_.text) return;
  Forget();
  setup_.text = std::move(text);
}

void Label::Forget() {
  if (layout_) {
    // The exchange leaves layout_ empty, which makes the next Layout() call search or measure
    // again.
    kept_.insert(kept_.begin(), {setup_, layout_box_, std::exchange(layout_, {}), fitted_size_});
    if (kept_.size() > kKeptLayouts) kept_.pop_back();
  }
}

std::string Label::PlainText() const {
  std::string plain;
  for (const platform::TextSpan& span : Spans()) plain += span.text;
  return plain;
}

void Label::SetStyle(const TextStyle& style) {
  if (style == setup_.style) return;
  Forget();
  setup_.style = style;
}

void Label::SetTextColor(Color color) {
  TextStyle style = setup_.style;
  style.color = color;
  SetStyle(style);
}

void Label::SetMarkup(bool markup) {
  if (markup == setup_.markup) return;
  Forget();
  setup_.markup = markup;
}

float Label::FittedSize() const {
  Layout();
  return fitted_size_;
}

std::vector<Rect> Label::LetterRects() const {
  const Rect text = DrawnRect();
  std::vector<Rect> rects;
  for (const platform::LetterBox& letter : Layout().Letters()) {
    // Letter boxes count downwards from the text's top, node space upwards: with the top at 50, a
    // letter from 10 to 30 lands at 20 to 40.
    rects.push_back(
        {text.x + letter.box.x, text.Max().y - letter.box.Max().y, letter.box.width, letter.box.height});
  }
  return rects;
}

Rect Label::DrawnRect() const {
  const Rect box = GetNode().LocalRect();
  const Vec2 size = TextSize();
  const TextAlign align = setup_.style.align;
  const float across = align == TextAlign::kLeft ? 0 : align == TextAlign::kRight ? 1 : 0.5F;
  const float up = setup_.top ? 1 : 0.5F;
  // Shares out the spare room: text 60 wide in a box of 100 moves by 0, 20 or 40. On a node
  // without a size the spare room is negative, which centres the text on the position.
  return {box.x + (box.width - size.x) * across, box.y + (box.height - size.y) * up, size.x, size.y};
}

void Label::Draw(Canvas& canvas) const {
  if (!setup_.text.empty())
    canvas.Draw(platform::DrawText{Layout(), Canvas::FromNode(DrawnRect()).Min(), Tint()});
}

std::vector<platform::TextSpan> Label::Spans() const {
  return setup_.markup ? ParseMarkup(setup_.text) : std::vector<platform::TextSpan>{{setup_.text}};
}

const platform::TextLayout& Label::Layout() const {
  const Vec2 box = GetNode().Size();
  if (layout_ && layout_box_ == box) return layout_;
  // A layout made for another box is overwritten here, not kept; only setup changes set one aside.
  layout_box_ = box;
  const auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& kept) {
    return kept.box == box && SameSetup(kept.setup, setup_);
  });
  if (kept != kept_.end()) {
    layout_ = kept->layout;
    fitted_size_ = kept->fitted_size;
    kept_.erase(kept);
    return layout_;
  }

  const std::vector<platform::TextSpan> spans = Spans();
  TextStyle style = setup_.style;
  if (!setup_.single_line && box.x > 0) style.wrap_width = box.x;
  for (;;) {
    layout_ = platform::TextLayout(spans, style);
    const Vec2 size = layout_.Size();
    const float across = box.x > 0 && size.x > box.x + 1 ? box.x / size.x : 1;
    // A single line may stand in a box lower than its leading.
    const bool too_high = box.y > 0 && (layout_.LineCount() > 1 ? size.y : style.size) > box.y;
    if ((across == 1 && !too_high) || style.size <= kSmallestSize) break;
    // Excess width gives the factor directly: size 40 at width 200 in a box of 100 becomes 20.
    // Excess height goes in small steps, since wrapping changes with the size. Rounding down makes
    // each pass smaller, so the loop ends at the smallest size at the latest.
    style.size = std::max(std::floor(style.size * (across < 1 ? across : kShrinkStep)), kSmallestSize);
  }
  fitted_size_ = style.size;
  return layout_;
}

}  // namespace lyrabee
