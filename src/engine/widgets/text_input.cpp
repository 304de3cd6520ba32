#include "engine/widgets/text_input.h"

#include "base/text.h"
#include "engine/app.h"
#include "engine/time.h"
#include "engine/widgets/picture.h"

namespace lyrabee {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kBlinkSeconds = 1;
constexpr char32_t kPasswordMask = U'•';

}  // namespace

void TextInput::OnAttach() {
  const Rect& area = setup_.text_area;
  auto window =
      GetNode().Add<ClipPanel>("Window").Pivoted(0, 0.5).At(area.x, area.Centre().y).Sized(area.Size());
  setup_.style.align = TextAlign::kLeft;
  label_ = window
               .Add<Label>(
                   "Text",
                   {.style = setup_.style, .markup = false, .single_line = !setup_.wrap, .top = setup_.wrap})
               .Pivoted(0, 0.5);
  caret_mark_ = window.Add<Swatch>("Caret", setup_.style.color, kCaretWidth / 2)
                    .Sized(kCaretWidth, setup_.style.size * 1.1F)
                    .Pivoted(0, 0.5)
                    .Hidden();
  if (setup_.wrap) label_->GetNode().SetSize({area.width - kCaretWidth, 0});
}

std::string TextInput::Value() const { return text::FromCodePoints(Letters()); }

void TextInput::SetValue(std::string_view value) {
  const std::u32string before = Letters();
  committed_.clear();
  preedit_.clear();
  caret_ = 0;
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
  Insert(std::exchange(preedit_, {}));
  Show();
  for (const Action<bool>& action : on_focus) action(false);
}

void TextInput::OnPress() {
  Insert(std::exchange(preedit_, {}));
  const Vec2 pointer = label_->GetNode().FromWorld(Input::Pointer());
  const std::vector<Rect> letters = label_->LetterRects();
  caret_ = std::count_if(letters.begin(), letters.end(), [&](const Rect& letter) {
    const bool other_line = setup_.wrap && (pointer.y < letter.y || pointer.y >= letter.Max().y);
    return other_line ? pointer.y < letter.y : letter.Centre().x < pointer.x;
  });
  caret_ = std::min(caret_, committed_.size());
  Focus();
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
  if (key == Key::kBackspace && caret_ > 0) committed_.erase(--caret_, 1);
  if (key == Key::kDelete) committed_.erase(caret_, 1);
  if (key == Key::kLeft && caret_ > 0) --caret_;
  if (key == Key::kRight && caret_ < committed_.size()) ++caret_;
  if (key == Key::kHome) caret_ = 0;
  if (key == Key::kEnd) caret_ = committed_.size();
  if (key == Key::kTab) FocusNext();
  if (key == Key::kEnter) {
    Input::SetFocus(nullptr);
    on_submit();
  }
}

void TextInput::FocusNext() {
  std::vector<TextInput*> inputs = App::Root().GetAllInChildren<TextInput>();
  std::rotate(inputs.begin(), std::find(inputs.begin(), inputs.end(), this), inputs.end());
  for (TextInput* input : inputs) {
    const bool reachable = Input::HitTest(input->GetNode().WorldRect().Centre()) == input;
    if (input != this && reachable) return input->Focus();
  }
}

std::u32string TextInput::Admit(std::string_view text) const {
  std::u32string letters = text::ToCodePoints(text);
  std::erase_if(letters, [](char32_t letter) { return letter < U' ' || letter == U'\x7F'; });
  const int room = std::max(setup_.max_length - static_cast<int>(committed_.size()), 0);
  return letters.substr(0, room);
}

void TextInput::Insert(const std::u32string& letters) {
  committed_.insert(caret_, letters);
  caret_ += letters.size();
}

std::u32string TextInput::Letters() const { return std::u32string(committed_).insert(caret_, preedit_); }

void TextInput::Show() {
  const std::u32string letters = Letters();
  label_->SetText(
      text::FromCodePoints(setup_.password ? std::u32string(letters.size(), kPasswordMask) : letters));
  if (setup_.placeholder) setup_.placeholder->SetActive(letters.empty());
  caret_mark_->SetActive(HasFocus());
  blink_time_ = 0;

  const Rect& area = setup_.text_area;
  const float half_line = caret_mark_->Size().y / 2;
  Vec2 caret{0, setup_.wrap ? -half_line : 0};
  if (HasFocus()) {
    const std::vector<Rect> rects = label_->LetterRects();
    if (const std::size_t before = std::min(caret_ + preedit_.size(), rects.size()); before > 0) {
      caret = {rects[before - 1].Max().x, setup_.wrap ? rects[before - 1].Centre().y : 0};
    }
  }
  // The text moves as little as keeps the caret in view.
  const Vec2 origin = setup_.wrap ? Vec2{0, std::max(area.height / 2, half_line - caret.y - area.height / 2)}
                                  : Vec2{std::min(area.width - kCaretWidth - caret.x, 0.0F), 0};
  label_->GetNode().SetPosition(origin);
  caret_mark_->SetPosition(origin + caret);
}

}  // namespace lyrabee
