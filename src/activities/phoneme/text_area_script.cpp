#include "activities/phoneme/text_area_script.h"

#include <algorithm>
#include <cmath>

#include "activities/phoneme/phoneme_intro_manager.h"
#include "activities/voice.h"
#include "base/log.h"
#include "core/content/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/placed.h"
#include "engine/pressable.h"
#include "engine/time.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/picture.h"

namespace lyrabee::PhonemeIntro {
namespace {

constexpr const char* kHighlightColor = "df1a00";
constexpr const char* kBaseColor = "000000";
/// The open side of a "c" makes it look too far right in a circle.
constexpr float kLetterCShift = -10;
/// Keeps the first and last letter clear of the round ends of what lies behind them.
constexpr float kPatchMargin = 40;
constexpr float kWidestZoomedHighlight = 380;

constexpr float kHintSeconds = 3;
constexpr double kClosingSeconds = 1.8;
constexpr double kPauseAfterName = 0.8;
constexpr double kPauseAfterSound = 0.5;

constexpr float kOffScreenX = 1200;
constexpr Vec2 kAboveScreen{0, 700};
constexpr double kSlideSeconds = 1;
constexpr double kFlightSeconds = 2;
constexpr double kFlightStagger = 0.3;

constexpr float kSunkenWordY = -500;
constexpr double kSinkSeconds = 2;
constexpr Vec2 kRaisedLayout{0, 200};
constexpr double kRaiseSeconds = 1;

void SetWidth(Node& node, float width) { node.SetSize({width, node.Size().y}); }

Tween SlideX(Node& node, float to, double seconds) {
  return tween::MoveX(node, to, seconds, {.ease = Ease::kInOutQuad});
}

}  // namespace

void TextAreaScript::OnAttach() { ui_.tapArea->touch.on_click = {this, &TextAreaScript::fn_tap}; }

// ---- Setting a word up ----

void TextAreaScript::fn_init(PhonemeIntroManager& manager) {
  scriptManager = manager;
  ui_.tapArea->SetEnabled(false);
  ui_.centerCircle->SetActive(false);
  if (ui_.upperLabel) ShowAlphabet();

  word_ = fn_highlightSplit(manager.CurWord());
  BuildLabels();
  const float totalWidth = RowWidth();
  log::Debug("Total Width : {}", totalWidth);
  SetWidth(ui_.centerCircle->GetNode(), totalWidth + 2 * kPatchMargin);
  CenterOnHighlight();
}

void TextAreaScript::ShowAlphabet() {
  const std::string& alphabet = scriptManager->phonemeIntroData.Alphabet;
  ui_.upperLabel->SetText(fmt::format("[{}]{}[-]", kHighlightColor, alphabet));
  ui_.upperLabel->GetNode().SetPosition({alphabet == "c" ? kLetterCShift : 0, 0});
}

void TextAreaScript::BuildLabels() {
  ui_.tfTable->DestroyChildren();
  objLabelList.clear();
  for (const std::string& token : word_.tokens) {
    std::string markup = Container::DataManager::Convert_Highlight(token, kHighlightColor, false, kBaseColor);
    objLabelList.push_back(ui_.tfTable->Add<Label>(token, std::move(markup), ui_.dummyLabel).Faded(0));
  }
  for (const int position : word_.highlightList) LabelAt(position).SetAlpha(1);

  if (const float width = RowWidth(); width > ui_.widestWord) {
    TextStyle smaller = ui_.dummyLabel;
    smaller.size = std::floor(smaller.size * ui_.widestWord / width);
    for (const auto& label : objLabelList) label->SetStyle(smaller);
  }
  ui_.tfTable->Get<Table>()->Reposition();
}

float TextAreaScript::RowWidth() const {
  float width = 0;
  for (const auto& label : objLabelList) width += label->TextSize().x;
  return width;
}

void TextAreaScript::CenterOnHighlight() {
  const int anchor = word_.Anchor();
  const int first = word_.highlightList.front();
  const int last = word_.highlightList.back();
  const float left = LabelAt(first).X() - objLabelList[first]->TextSize().x / 2;
  const float right = LabelAt(last).X() + objLabelList[last]->TextSize().x / 2;

  // The taught letters of a long word wait at full size, and shrink only to let the others in.
  const float full_size = ui_.dummyLabel.size / objLabelList[anchor]->Style().size;
  const float zoom = std::clamp(kWidestZoomedHighlight / (right - left), 1.0F, full_size);
  ui_.tfTable->SetScale(zoom);
  ui_.tfTable->SetPosition({-LabelAt(anchor).X() * zoom, 0});
  ui_.objUnderBar->SetActive(word_.HasCenterLetter());
  SetWidth(*ui_.objUnderBar, objLabelList[anchor]->TextSize().x * zoom);
  if (!ui_.highlightPatch) return;
  SetWidth(*ui_.highlightPatch, (right - left) * zoom + 2 * kPatchMargin);
  ui_.highlightPatch->SetX(ui_.tfTable->X() + (left + right) / 2 * zoom);
}

void TextAreaScript::FadeOut(double seconds) {
  for (const auto& label : objLabelList) tween::Fade(label->GetNode(), 0, seconds);
}

// ---- Waiting for the tap ----

void TextAreaScript::fn_onPopEffect(bool flag, Action<> cb) {
  log::Debug("fn_onPopEffect!!");
  ui_.tapArea->SetEnabled(flag);
  affordanceFlag = !flag;
  scriptManager->scene.panda->Play(flag ? "Point" : "Listen");
  if (flag) {
    log::Debug("{}", R"(else!????????)");
    ui_.objCircleParent->Play(ui_.upperLabel ? "fontBounce_step1" : "fontBounce_step2");
  } else {
    ui_.objCircleParent->SetTrigger("end");
    tween::Call(scriptManager->Paced(kClosingSeconds), std::move(cb));
  }
}

void TextAreaScript::OnUpdate() {
  time = affordanceFlag ? 0 : time + Time::UnscaledDelta();
  if (time <= kHintSeconds) return;
  ui_.objAffordance->SetActive(true);
  affordanceFlag = true;
}

void TextAreaScript::fn_tap() {
  PlayEffect(scriptManager->scene.acEffect.tap);
  ui_.objAffordance->SetActive(false);
  fn_onPopEffect(false, {this, [this] { StartRoutine(CoSoundAndAssemble()); }});
}

// ---- After the tap ----

Routine TextAreaScript::CoSoundAndAssemble() {
  co_await CoSoundLetters();
  co_await fn_move();
  if (scriptManager->scene.stepNum == 1) {
    co_await fn_moveStep1();
    scriptManager->fn_onCenterImg(*ui_.tfTable);
  } else {
    co_await fn_moveStep2();
    scriptManager->fn_onBottomImg();
  }
}

Routine TextAreaScript::CoSoundLetters() {
  const PhonemeIntroData& data = scriptManager->phonemeIntroData;
  const bool second_sound = scriptManager->CurWord().IsOtherPhoneme && data.acPhoneme_2;
  const AudioClip& phoneme = second_sound ? data.acPhoneme_2 : data.acPhoneme;
  Animator& circles = *ui_.objCircleParent;

  if (ui_.upperLabel) {
    circles.Play("fontBounce_upperCircle");
    co_await Say(data.acAlphabet);
  }
  const double delay = ui_.upperLabel ? scriptManager->Paced(kPauseAfterName) : 0;
  circles.Play("fontBounce_lowerCircle");
  co_await Say(phoneme, static_cast<float>(delay));
  circles.SetTrigger("end");
  // After a sound that stands alone, the pause is the same at any speed.
  co_await Seconds(ui_.upperLabel ? scriptManager->Paced(kPauseAfterSound) : kPauseAfterSound);
}

Routine TextAreaScript::fn_move() {
  std::vector<Flight> flights = Scatter();
  ui_.objUnderBar->SetActive(false);
  ui_.objCircleParent->Play("leave");
  scriptManager->scene.panda->Play("Idle");

  const double slide = scriptManager->Paced(kSlideSeconds);
  if (ui_.upperLabel) {
    PlayEffect(scriptManager->scene.acEffect.move);
    co_await SlideX(ui_.upperLabel->GetNode(), -kOffScreenX, slide);
    PlayEffect(scriptManager->scene.acEffect.move);
  }
  tween::Scale(*ui_.tfTable, 1, slide, {.ease = Ease::kInOutQuad});
  co_await SlideX(*ui_.tfTable, -ui_.lowerCircle->X(), slide);
  co_await CoAssemble(std::move(flights));
}

std::vector<TextAreaScript::Flight> TextAreaScript::Scatter() {
  std::vector<Flight> flights;
  for (const int position : word_.FlyingOrder()) {
    Node& label = LabelAt(position);
    flights.push_back({label, label.Position()});
    const Vec2 aside{position < word_.Anchor() ? -kOffScreenX : kOffScreenX, 0};
    label.SetPosition(position == word_.centerIndex ? kAboveScreen : aside);
    // Even a highlighted one: while the row is off centre, its place aside may be on the screen.
    label.SetAlpha(0);
  }
  return flights;
}

Routine TextAreaScript::CoAssemble(std::vector<Flight> flights) {
  // Also the letters that never left, which may be plain ones between two highlights.
  for (const auto& label : objLabelList) label->GetNode().SetAlpha(1);

  const Action<> click{this, [this] { PlayEffect(scriptManager->scene.acEffect.move); }};
  Tween last;
  for (int i = 0; i < std::ssize(flights); ++i) {
    tween::Options options{.ease = Ease::kInOutQuad, .delay = scriptManager->Paced(kFlightStagger * i)};
    if (i + 1 < std::ssize(flights)) options.then = click;
    last = tween::Move(*flights[i].label, flights[i].startPos, scriptManager->Paced(kFlightSeconds), options);
  }
  co_await last;
}

Routine TextAreaScript::CoSoundWord(AudioClip clip) {
  Picture& sweep = *ui_.centerCircle;
  sweep.SetFillAmount(0);
  sweep.SetActive(true);
  scriptManager->scene.panda->Play("Talk");
  tween::Value(sweep.GetNode(), 0, 1, ClipSeconds(clip), {&sweep, &Picture::SetFillAmount});
  co_await Say(clip);
  PlayEffect(scriptManager->scene.acEffect.move);
  sweep.SetActive(false);
  scriptManager->scene.panda->Play("Happy");
}

Routine TextAreaScript::fn_moveStep1() {
  co_await CoSoundWord(scriptManager->CurWord().acSound);
  const Tween sink = tween::MoveY(*ui_.tfTable, kSunkenWordY, scriptManager->Paced(kSinkSeconds),
                                  {.ease = Ease::kInOutQuad});
  co_await sink;
}

Routine TextAreaScript::fn_moveStep2() {
  co_await CoSoundWord(scriptManager->CurWord().acPhoneme);
  const Tween rise =
      tween::Move(*scriptManager->scene.objCurStep, kRaisedLayout, scriptManager->Paced(kRaiseSeconds));
  co_await rise;
}

}  // namespace lyrabee::PhonemeIntro
