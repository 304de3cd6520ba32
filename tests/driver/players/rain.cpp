/*
 * Plays the rain game one move at a time: it reads the shown stage and taps, aims or builds a
 * sentence. When the word, the touch panel or enough clouds are not there yet, aiming returns
 * without touching the screen.
 */
#include <algorithm>

#include "driver/players/game_moves.h"

namespace lyrabee::driver {
namespace {

constexpr int kChoices = 3;
constexpr Vec2 kFinger{1400, 900};
constexpr float kSlide = 200;

/// Reads the lotus; then holds, slides towards a cloud and lets go.
void AimFrog(Child& child) {
  Driver& driver = child.driver;
  const auto word = Read("WordPoint/Word");
  if (!word || Reachable("TouchPanel").empty()) return;
  driver.Wait(1);  // The clouds are still popping up.
  const auto clouds = Target("Choice*").FindAll();
  if (std::ssize(clouds) < kChoices) return;

  const VisibleNode chosen = ChoosePicture(child, clouds, word);
  const auto to_its_left =
      std::ranges::count_if(clouds, [&](const VisibleNode& cloud) { return cloud.rect.x < chosen.rect.x; });
  driver.Press(kFinger);
  driver.Wait(0.4);
  // With three clouds, 0, 1 or 2 lie left of the chosen one, so the finger ends at x 1200, 1400 or
  // 1600.
  driver.Move(kFinger + Vec2{kSlide * (to_its_left - 1), 0}, 0.3);
  driver.Wait(0.3);
  driver.Release();
}

const Player kRain("21_Game_Rainy", [](Child& child) {
  if (!LookUp(child)) return;
  switch (ShownStage(child)) {
    case 1:
      return TapHeardWord(child, kChoices);
    case 2:
      return AimFrog(child);
    case 3:
      return BuildHeardSentence(child);
  }
});

}  // namespace
}  // namespace lyrabee::driver
