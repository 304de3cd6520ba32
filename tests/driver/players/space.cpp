#include "driver/players/game_moves.h"

namespace lyrabee::driver {
namespace {

constexpr int kChoices = 3;
/// Slowly, so that the row comes to rest where it was let go.
constexpr double kTurnSeconds = 1;
constexpr double kShotSeconds = 3;

/// Drags the ship of the word heard into the jail.
void CatchHeardShip(Child& child) {
  const auto ships = Reachable("Ships/Choice*");
  if (std::ssize(ships) < kChoices || !child.driver.Shows("Jail")) return;
  const VisibleNode ship = ChoosePicture(child, ships, child.Heard("word:"));
  child.ForgetSounds();
  child.driver.Drag(ship.path, "GameState/Jail");
}

/// Reads the cockpit's screen, and turns the row until that ship is in the sight.
void ShootReadShip(Child& child) {
  const auto word = Read("WordPanel/Text");
  const auto ships = Target("Row/Ships/Choice*").FindAll();
  if (!word || std::ssize(ships) < kChoices || Reachable("Row").empty()) return;
  const VisibleNode ship = ChoosePicture(child, ships, word);
  const VisibleNode sight = *Target("Row/Sight").Find();
  child.driver.Drag(ship.point, Vec2{sight.point.x, ship.point.y}, kTurnSeconds);
  child.driver.Wait(kShotSeconds);
}

const Player kSpace("33_Game_Space", [](Child& child) {
  if (!LookUp(child)) return;
  switch (ShownStage(child)) {
    case 1:
      return CatchHeardShip(child);
    case 2:
      return ShootReadShip(child);
    case 3:
      return SortHeardSentence(child);
  }
});

}  // namespace
}  // namespace lyrabee::driver
