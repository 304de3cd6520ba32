/*
 * Asks a sum and lets the user through when the typed number matches. Opening it deals the ten
 * digits over the keys at random and draws a question. Each press then updates both `AnserNum` and
 * the answer label, which have to stay in step, because only the label tells "nothing typed" from
 * a typed 0. A right answer runs the action and closes the lock, which destroys its node.
 */
#include "shell/overlay/popup_lock.h"

#include <fmt/core.h>

#include <numeric>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "shell/widgets/shuffle_utill.h"

namespace lyrabee::Container {
namespace {

constexpr const char* kNoAnswer = "?";
constexpr std::size_t kLongestAnswer = 3;

}  // namespace

void Container_Popup_Lock::Show(Action<> onFinish) {
  Init();
  OnFinish = std::move(onFinish);
  Show();
}

void Container_Popup_Lock::Init() {
  std::array<int, kDigitCount> digits{};
  std::iota(digits.begin(), digits.end(), 0);
  ShuffleUtill::ShuffleArray(digits);
  for (int i = 0; i < kDigitCount; ++i) {
    Button& key = *ui_.arNumButtons[i];
    key.SetOnClick({this, &Container_Popup_Lock::OnClick_Num, digits[i]});
    // The popup is still hidden when `Show` calls this, so the search has to include hidden nodes.
    key.GetNode().GetInChildren<Picture>(Search::kIncludeHidden)->SetArt(ui_.arNumSprites[digits[i]]);
  }
  SetQuestion();
}

void Container_Popup_Lock::SetQuestion() {
  const int a = Random::Range(1, kDigitCount);
  const int b = Random::Range(1, kDigitCount);
  const int c = Random::Range(1, kDigitCount);
  QuestionNum = a + b * c;
  ui_.txtQuestion->SetText(fmt::format("{0} + {1} x {2} =", a, b, c));
  ClearAnswer();
}

void Container_Popup_Lock::ClearAnswer() {
  ui_.txtAnswer->SetText(kNoAnswer);
  AnserNum = 0;
}

void Container_Popup_Lock::OnClick_Num(int num) {
  if (ui_.txtAnswer->Text().size() >= kLongestAnswer) return;
  // Typing 4 and then 2 gives 0 * 10 + 4 = 4 and then 4 * 10 + 2 = 42. The text is written anew
  // each time, so the first digit replaces the "?" and a leading 0 disappears.
  AnserNum = AnserNum * kDigitCount + num;
  ui_.txtAnswer->SetText(std::to_string(AnserNum));
}

void Container_Popup_Lock::OnClick_Delete() {
  AnserNum /= kDigitCount;
  ui_.txtAnswer->SetText(AnserNum == 0 ? "" : std::to_string(AnserNum));
}

void Container_Popup_Lock::OnClick_Next() {
  const std::string& typed = ui_.txtAnswer->Text();
  if (typed.empty() || typed == kNoAnswer) return;
  if (AnserNum == QuestionNum) {
    OnFinish();
    Hide();
  } else {
    // A wrong answer empties the field, but the same sum stays.
    ClearAnswer();
  }
}

void Container_Popup_Lock::Hide() {
  UIPanelObject::Hide();
  GetNode().Destroy();
}

}  // namespace lyrabee::Container
