/*
 * Builds one card for each word of the lesson and presents them in turn. OnWake fills the grid
 * once; SetIntroduce starts from the first card whenever the carousel is enabled. NextIntroduce
 * waits for the scroll and for the card's whole show before it moves on. After the last card the
 * game, if there is one, is shown and the carousel hides itself.
 */
#include "activities/word_recognition/word_introduce.h"

#include "activities/voice.h"
#include "core/content/data_manager.h"
#include "engine/placed.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/picture.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::ListenAndChoose {
namespace {

constexpr double kScrollSeconds = 0.5;
constexpr double kResizeSeconds = 0.5;
/// From the start of the word, however long that is.
constexpr double kStaySeconds = 2;
constexpr float kIntroducedScale = 1.2F;

}  // namespace

void IntroduceItem::Init(const Container::WordData& data) {
  ui_._sprite->SetArt(data.spWordImg);
  ui_._label->SetText(Highlighted(data, "D81900", "000000"));
  sound_ = data.acSound;
}

Routine IntroduceItem::IntroduceSelf() {
  co_await SetSize(kIntroducedScale);
  // The sound is not waited for, so the stay counts from its start. A card takes 0.5 s to scroll
  // in, 0.5 s to grow, 2 s to stay and 0.5 s to shrink, 3.5 s in all.
  PlayEffect(sound_);
  co_await ResetSize();
}

Tween IntroduceItem::SetSize(float scale) { return tween::Scale(GetNode(), scale, kResizeSeconds); }

Routine IntroduceItem::ResetSize() {
  co_await Seconds(kStaySeconds);
  co_await SetSize(1);
}

void WordIntroduce::OnWake() {
  const auto lesson = Container::DataManager::Instance().GetCurLessonData();
  for (const auto& word : lesson->GetRandomWordList(static_cast<int>(lesson->WordList.size()), -1)) {
    const std::string name = "Cell" + std::to_string(items_.size() + 1);
    items_.emplace_back(ui_.grid->GetNode().Spawn(name, ui_.cell)->Get<IntroduceItem>());
    items_.back()->Init(word);
  }
}

Routine WordIntroduce::SetIntroduce() {
  _currentIntroduceNumber = 0;
  co_await NextFrame();
  while (_currentIntroduceNumber < std::ssize(items_)) co_await NextIntroduce();
  if (ui_.game) ui_.game->SetActive(true);
  SetActive(false);
}

Routine WordIntroduce::NextIntroduce() {
  // The strip moves left by one cell width per card: with cells 600 wide, the card with number 2
  // needs an x of -1200.
  const float x = -ui_.grid->Cell().x * static_cast<float>(_currentIntroduceNumber);
  const Tween scroll = tween::MoveX(*ui_._scrollView, x, kScrollSeconds);
  co_await scroll;
  co_await items_[_currentIntroduceNumber]->IntroduceSelf();
  ++_currentIntroduceNumber;
}

}  // namespace lyrabee::ListenAndChoose
