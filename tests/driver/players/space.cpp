#include <algorithm>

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

/// Puts the tiles in the order of the sentence heard, one place at a time, and taps done.
void SortHeardSentence(Child& child) {
  const auto by_x = [] {
    std::vector<VisibleNode> tiles = Reachable("Row/Piece*");
    std::ranges::sort(tiles, {}, [](const VisibleNode& tile) { return tile.point.x; });
    return tiles;
  };
  std::vector<VisibleNode> tiles = by_x();
  if (tiles.empty() || Reachable("Grid/Done").empty()) return;
  std::vector<std::string> texts;
  for (const VisibleNode& tile : tiles) texts.push_back(Read(tile.path).value_or(""));
  const std::vector<std::string> order = OrderOfTiles(child, texts);
  if (order.empty()) return;

  child.ForgetSounds();
  for (std::size_t place = 0; place < order.size(); ++place) {
    tiles = by_x();
    if (tiles.size() != order.size()) return;
    auto from = std::find_if(tiles.begin() + static_cast<long>(place), tiles.end(),
                             [&](const VisibleNode& tile) { return Read(tile.path) == order[place]; });
    if (from == tiles.end() || from == tiles.begin() + static_cast<long>(place)) continue;
    child.driver.Drag(from->point, tiles[place].point);
    child.driver.Wait(0.3);
  }
  child.driver.Tap("Grid/Done");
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
