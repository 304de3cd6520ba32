/*
 * Keeps typed text twice: whole in committed_, and cut into pieces_ that each own a label. Insert,
 * Erase and Clear change both together, so the joined pieces spell committed_. The caret counts
 * letters of the whole, and Locate turns it into a piece and an offset. The pre-edit stays out of
 * both; Letters and Shown lay it in at the caret. Presses, text events and SetValue change this
 * state first and then call Show, which places labels, caret and underline and scrolls the text.
 */
#include "engine/widgets/text_input.h"

#include "base/text.h"
#include "engine/app.h"
#include "engine/time.h"
#include "engine/widgets/picture.h"

namespace lyrabee {
namespace {

constexpr float kCaretWidth = 4;
/// Between the caret and the letter before it, so that the caret is never read as a stroke of that letter.
constexpr float kCaretGap = 6;
constexpr float kBlinkSeconds = 1;
constexpr char32_t kPasswordMask = U'•';
/// A single line is cut into labels of at most this many letters; longer ones are halved.
constexpr std::size_t kLongestPiece = 24;
/// Of the pre-edit's underline, in font sizes: its thickness and how far below the baseline it lies.
constexpr float kUnderlineWidth = 0.07F;
constexpr float kUnderlineDrop = 0.1F;
/// Where the baseline lies below the middle of a line, in font sizes.
constexpr float kBaselineDrop = 0.34F;

}  // namespace

void TextInput::OnAttach() {
  const Rect& area = setup_.text_area;
  // Pivoted at the middle of its left edge, so the positions of text and caret count from there,
  // with y 0 halfway up the area.
  auto window =
      GetNode().Add<ClipPanel>("Window").Pivoted(0, 0.5).At(area.x, area.Centre().y).Sized(area.Size());
  setup_.style.align = TextAlign::kLeft;
  text_ = window.Add("Text");
  underline_ = text_->Add<Swatch>("Underline", setup_.style.color)
                   .Sized(0, std::max(setup_.style.size * kUnderlineWidth, 2.0F))
                   .Pivoted(0, 1)
                   .Hidden();
  caret_mark_ = window.Add<Swatch>("Caret", setup_.caret_color.value_or(setup_.style.color), kCaretWidth / 2)
                    .Sized(kCaretWidth, setup_.style.size * 1.1F)
                    .Pivoted(0, 0.5)
                    .Hidden();
  // Makes the first, empty piece; Locate and Show count on pieces_ never being empty.
  Clear();
}

std::string TextInput::Value() const { return text::FromCodePoints(Letters()); }

void TextInput::SetValue(std::string_view value) {
  const std::u32string before = Letters();
  preedit_.clear();
  // Emptied before Admit runs, since that measures the room left against committed_.
  Clear();
  Insert(Admit(value));
  Show();
  if (Letters() != before) on_change();
}

void TextInput::SetPassword(bool password) {
  setup_.password = password;
  Show();
}

void TextInput::Focus() {
  if (HasFocus()) return;
  Input::SetFocus(this);
  Show();
  for (const Action<bool>& action : on_focus) action(true);
}

void TextInput::OnFocusLost() {
  // The pre-edit becomes committed text at the caret, so Letters() reads the same as before and
  // on_change has nothing to tell.
  Insert(std::exchange(preedit_, {}));
  Show();
  for (const Action<bool>& action : on_focus) action(false);
}

void TextInput::OnPress() {
  // The labels still show the pre-edit where it is now committed, so their letters are the committed ones.
  Insert(std::exchange(preedit_, {}));
  // The caret lands behind the letters whose middle is left of the pointer: with middles at 10, 30
  // and 60, a press at 50 gives 2. In a paragraph, lines above the pointer count whole and lines
  // below not at all.
  caret_ = 0;
  for (const Piece& piece : pieces_) {
    const Vec2 pointer = piece.label->GetNode().FromWorld(Input::Pointer());
    const std::vector<Rect> letters = piece.label->LetterRects();
    caret_ += std::count_if(letters.begin(), letters.end(), [&](const Rect& letter) {
      const bool other_line = setup_.wrap && (pointer.y < letter.y || pointer.y >= letter.Max().y);
      return other_line ? pointer.y < letter.y : letter.Centre().x < pointer.x;
    });
  }
  caret_ = std::min(caret_, committed_.size());
  Focus();
  // Focus returns early when the input already has the keyboard, so the moved caret needs this
  // call.
  Show();
  Pressable::OnPress();
}

void TextInput::OnUpdate() {
  if (!HasFocus()) return;
  blink_time_ = std::fmod(blink_time_ + Time::UnscaledDelta(), kBlinkSeconds);
  caret_mark_->SetAlpha(blink_time_ < kBlinkSeconds / 2 ? 1 : 0);
}

void TextInput::OnDisable() {
  if (HasFocus()) Input::SetFocus(nullptr);
}

void TextInput::OnTextEvent(const platform::InputEvent& event) {
  using Kind = platform::InputEvent::Kind;
  // Includes the pre-edit, so committing a composed word unchanged does not run on_change.
  const std::u32string before = Letters();
  if (event.kind == Kind::kText) {
    preedit_.clear();
    Insert(Admit(event.text));
  } else if (event.kind == Kind::kPreedit) {
    preedit_ = Admit(event.text);
  } else if (event.kind == Kind::kKeyDown) {
    OnKey(event.key);
  }
  Show();
  if (Letters() != before) on_change();
}

void TextInput::OnKey(Key key) {
  if (key == Key::kBackspace && caret_ > 0) Erase(--caret_);
  if (key == Key::kDelete && caret_ < committed_.size()) Erase(caret_);
  if (key == Key::kLeft && caret_ > 0) --caret_;
  if (key == Key::kRight && caret_ < committed_.size()) ++caret_;
  if (key == Key::kHome) caret_ = 0;
  if (key == Key::kEnd) caret_ = committed_.size();
  if (key == Key::kTab) FocusNext();
  if (key == Key::kEnter) {
    // Let go first, so that a handler of on_submit can give another input the focus and have it
    // kept.
    Input::SetFocus(nullptr);
    on_submit();
  }
}

void TextInput::FocusNext() {
  std::vector<TextInput*> inputs = App::Root().GetAllInChildren<TextInput>();
  // Puts this input first, so the search runs through those after it and then round to those
  // before. With none reachable, the focus stays.
  std::rotate(inputs.begin(), std::find(inputs.begin(), inputs.end(), this), inputs.end());
  for (TextInput* input : inputs) {
    const bool reachable = Input::HitTest(input->GetNode().WorldRect().Centre()) == input;
    if (input != this && reachable) return input->Focus();
  }
}

std::u32string TextInput::Admit(std::string_view text) const {
  std::u32string letters = text::ToCodePoints(text);
  std::erase_if(letters, [](char32_t letter) { return letter < U' ' || letter == U'\x7F'; });
  // Signed, so text over the limit gives 0 rather than a huge unsigned number. With 250 of 256
  // letters taken, a paste of 10 keeps its first 6.
  const int room = std::max(setup_.max_length - static_cast<int>(committed_.size()), 0);
  return letters.substr(0, room);
}

void TextInput::Insert(const std::u32string& letters) {
  if (letters.empty()) return;
  const Spot spot = Locate(caret_);
  pieces_[spot.piece].letters.insert(spot.offset, letters);
  Split(spot.piece);
  committed_.insert(caret_, letters);
  caret_ += letters.size();
}

void TextInput::Erase(std::size_t at) {
  // At a seam Locate prefers the piece that ends there, so it is asked for the far side of the
  // letter. With pieces of 12 and 13, erasing letter 12 asks for 13 and gets offset 1 of the
  // second. The offset is thus at least 1.
  const Spot spot = Locate(at + 1);
  Piece& piece = pieces_[spot.piece];
  piece.letters.erase(spot.offset - 1, 1);
  if (piece.letters.empty() && pieces_.size() > 1) {
    piece.label->GetNode().Destroy();
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(spot.piece));
  }
  committed_.erase(at, 1);
}

TextInput::Spot TextInput::Locate(std::size_t at) const {
  for (std::size_t index = 0; index + 1 < pieces_.size(); ++index) {
    if (at <= pieces_[index].letters.size()) return {index, at};
    at -= pieces_[index].letters.size();
  }
  return {pieces_.size() - 1, at};
}

Ref<Label> TextInput::AddLabel() {
  auto label =
      text_
          ->Add<Label>(
              "Text",
              {.style = setup_.style, .markup = false, .single_line = !setup_.wrap, .top = setup_.wrap})
          .Pivoted(0, 0.5);
  if (setup_.wrap) label.GetNode().SetSize({setup_.text_area.width - kCaretWidth - kCaretGap, 0});
  return label;
}

void TextInput::Split(std::size_t piece) {
  // A paragraph is one label, so that its lines break as they would in one text.
  if (setup_.wrap) return;
  // A piece of 25 letters becomes 12 and 13; a paste of 60 becomes 12, 12, 12 and 24. The insert
  // may move the pieces, so the reference is taken anew each round.
  while (pieces_[piece].letters.size() > kLongestPiece) {
    std::u32string& letters = pieces_[piece].letters;
    const std::size_t head = std::min(letters.size() / 2, kLongestPiece / 2);
    Piece before{letters.substr(0, head), AddLabel()};
    letters.erase(0, head);
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(piece), std::move(before));
    ++piece;
  }
}

void TextInput::Clear() {
  for (const Piece& piece : pieces_) piece.label->GetNode().Destroy();
  pieces_.clear();
  committed_.clear();
  caret_ = 0;
  pieces_.push_back({{}, AddLabel()});
}

std::string TextInput::Shown(const Piece& piece, std::size_t index, Spot caret) const {
  std::u32string letters = piece.letters;
  if (index == caret.piece) letters.insert(caret.offset, preedit_);
  // Masked after the pre-edit is in, letter for letter, so the indices of caret and underline
  // still fit the label.
  if (setup_.password) letters.assign(letters.size(), kPasswordMask);
  return text::FromCodePoints(letters);
}

std::u32string TextInput::Letters() const { return std::u32string(committed_).insert(caret_, preedit_); }

void TextInput::Show() {
  const Spot spot = Locate(caret_);
  for (std::size_t index = 0; index < pieces_.size(); ++index) {
    pieces_[index].label->SetText(Shown(pieces_[index], index, spot));
  }
  if (setup_.placeholder) setup_.placeholder->SetActive(Letters().empty());
  caret_mark_->SetActive(HasFocus());
  blink_time_ = 0;

  // The pieces stand side by side, and the caret after the letter before it.
  float left = 0;
  std::vector<float> lefts;
  for (const Piece& piece : pieces_) {
    lefts.push_back(left);
    piece.label->GetNode().SetPosition({left, 0});
    left += piece.label->TextSize().x;
  }
  const Label& label = *pieces_[spot.piece].label;
  const std::vector<Rect> rects = label.LetterRects();
  const Vec2 at{lefts[spot.piece], 0};
  const float half_line = caret_mark_->Size().y / 2;
  Vec2 caret{0, setup_.wrap ? -half_line : 0};
  // Without the keyboard, the text shows from its start.
  const std::size_t before = HasFocus() ? std::min(spot.offset + preedit_.size(), rects.size()) : 0;
  if (before > 0) {
    caret = at + Vec2{rects[before - 1].Max().x + kCaretGap, setup_.wrap ? rects[before - 1].Centre().y : 0};
  }

  const bool composing = !preedit_.empty() && spot.offset + preedit_.size() <= rects.size();
  underline_->SetActive(composing);
  if (composing) {
    const Rect& first = rects[spot.offset];
    const Rect& last = rects[spot.offset + preedit_.size() - 1];
    const float drop = setup_.style.size * (kBaselineDrop + kUnderlineDrop);
    underline_->SetPosition(at + Vec2{first.x, last.Centre().y - drop});
    underline_->SetSize({last.Max().x - first.x, underline_->Size().y});
  }

  // The text moves as little as keeps the caret in view.
  const Rect& area = setup_.text_area;
  // A line whose caret stands at 350 in an area 300 wide moves by 300 - 4 - 350 = -54, which puts
  // the caret's right side on the edge. A paragraph starts at the area's top and rises once the
  // caret's lower end would pass the bottom.
  const Vec2 origin = setup_.wrap ? Vec2{0, std::max(area.height / 2, half_line - caret.y - area.height / 2)}
                                  : Vec2{std::min(area.width - kCaretWidth - caret.x, 0.0F), 0};
  text_->SetPosition(origin);
  caret_mark_->SetPosition(origin + caret);
  for (std::size_t index = 0; index < pieces_.size(); ++index) {
    const float from = origin.x + lefts[index];
    const float to = from + pieces_[index].label->TextSize().x;
    // A piece wholly left or right of the window is switched off; a paragraph, being one label,
    // stays on.
    pieces_[index].label->GetNode().SetActive(setup_.wrap || (to > 0 && from < area.width));
  }
}

}  // namespace lyrabee
