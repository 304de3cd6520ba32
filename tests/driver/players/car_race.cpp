/*
 * Registers the moves for one scene, picked anew at each call by the stage that shows. Each
 * stage's function returns early while its nodes cannot be reached yet, and a call with no stage
 * showing does nothing, so the next call simply tries again.
 */
#include "driver/players/game_moves.h"

namespace lyrabee::driver {
namespace {

constexpr int kChoices = 3;

void DriveToHeardWord(Child& child) {
  const auto cars = Reachable("Garage/Card*");
  if (cars.empty()) return TapHeardWord(child, kChoices);
  child.driver.Wait(1);
  child.driver.Tap(cars[child.WantsRight() ? 0 : 1]);
}

/// Reads the sign, and looks at each bubble in turn by the light: in the middle, left, right.
void SearchByTorch(Child& child) {
  constexpr Vec2 kFinger{960, 980};
  constexpr double kDuskSeconds = 1.1;
  Driver& driver = child.driver;
  const auto word = Read("Cast/WordSign");
  if (!word || Reachable("Choice*").empty()) return;

  driver.Wait(kDuskSeconds);
  // Each drag starts from the same finger position and adds to the last: after -420 and then 840,
  // the total shift is 0, -420 and 420.
  for (const float way : {0.0F, -420.0F, 840.0F}) {
    if (way != 0) driver.Drag(kFinger, kFinger + Vec2{way, 0}, 0.6);
    for (const VisibleNode& lit : Reachable("Choice*")) {
      if ((WordPictured(lit) == word) != child.WantsRight()) continue;
      driver.Tap(lit);
      return;
    }
  }
}

const Player kCarRace("32_Game_Racing", [](Child& child) {
  if (!LookUp(child)) return;
  switch (ShownStage(child)) {
    case 1:
      return DriveToHeardWord(child);
    case 2:
      return SearchByTorch(child);
    case 3:
      return BuildHeardSentence(child);
  }
});

}  // namespace
}  // namespace lyrabee::driver
