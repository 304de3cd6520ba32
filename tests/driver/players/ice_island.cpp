#include <algorithm>
#include <cmath>

#include "driver/players/game_moves.h"

namespace lyrabee::driver {
namespace {

constexpr int kChoices = 3;

/// The first floes can be tapped while they slide in, before their word is spoken, so it waits for that.
void TapFloe(Child& child) {
  constexpr double kSlideSeconds = 2.2;
  if (child.driver.Shows("StartSign")) {
    child.driver.UntilGone("StartSign");
    child.driver.Wait(kSlideSeconds);
  }
  TapHeardWord(child, kChoices);
}

/// Reads the sign, and swipes until the penguin is in the way of a floe.
void SkateToWord(Child& child) {
  constexpr float kNearEnough = 80;
  // Between these two lengths, a swipe slides the penguin in proportion.
  constexpr float kShortSwipe = 112;
  constexpr float kLongSwipe = 320;
  constexpr float kSwipePerSlide = 0.75F;
  constexpr Vec2 kFinger{960, 700};

  const auto word = Read("Stage2/WordSign");
  std::vector<VisibleNode> floes = Target("Floes/Choice*").FindAll();
  if (!word || std::ssize(floes) < kChoices) return;
  const float way =
      ChoosePicture(child, floes, word).rect.Centre().x - child.driver.Find("Skater/Penguin").rect.Centre().x;
  if (std::abs(way) < kNearEnough) return;
  const float swipe = std::copysign(std::clamp(std::abs(way) * kSwipePerSlide, kShortSwipe, kLongSwipe), way);
  child.driver.Drag(kFinger, kFinger + Vec2{swipe, 0}, 0.15);
  child.driver.Wait(1.2);
}

const Player kIceIsland("23_Game_Ice_Island", [](Child& child) {
  if (!LookUp(child)) return;
  switch (ShownStage(child)) {
    case 1:
      return TapFloe(child);
    case 2:
      return SkateToWord(child);
    case 3:
      return BuildHeardSentence(child);
  }
});

}  // namespace
}  // namespace lyrabee::driver
