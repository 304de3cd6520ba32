/*
 * Plays the ski game by dragging: a box onto a picture, the handle to a steering point, or tiles
 * into the order of a sentence. Each stage first checks that its pieces are there, and otherwise
 * leaves the screen alone. Steering and sorting take only a driver, so they also work without a
 * child to choose the answer.
 */
#include "driver/players/ski.h"

#include <algorithm>
#include <array>

#include "driver/players/game_moves.h"

namespace lyrabee::driver::ski {
namespace {

/// On the screen.
constexpr std::array<float, 5> kPointX = {440, 656, 960, 1264, 1480};

// Reads one digit only, so "front_3" gives 3 but a name ending in 12 would give 2. The path must
// not be empty.
int NumberOf(const VisibleNode& node) { return node.path.back() - '0'; }

std::vector<VisibleNode> TilesFromLeft() {
  std::vector<VisibleNode> tiles = Target("grid/Piece*").FindAll();
  std::ranges::sort(tiles, {}, [](const VisibleNode& tile) { return tile.point.x; });
  return tiles;
}

void Jump(Child& child) {
  const auto blocks = Target("example/Choice*").FindAll();
  // Boxes and blocks are paired by number, so nothing moves until as many boxes can be reached as
  // there are blocks.
  if (blocks.empty() || Reachable("objBox_*").size() != blocks.size()) return;
  const VisibleNode block = ChoosePicture(child, blocks, child.Heard("word:"));
  child.driver.Drag("objBox_" + std::to_string(NumberOf(block)), block);
}

void Race(Child& child) {
  if (Reachable("Handle").empty()) return;
  // A free point between traps comes before the gates, and the board is not read in that turn.
  if (const auto point = FreePoint()) return SteerTo(child.driver, *point);
  const auto gates = Target("example/front_*").FindAll();
  const auto word = Read("Stage2/board");
  if (word && !gates.empty()) SteerTo(child.driver, NumberOf(ChoosePicture(child, gates, word)));
}

void Sort(Child& child) {
  if (Reachable("example/Done").empty()) return;
  std::vector<std::string> texts;
  for (const VisibleNode& tile : TilesFromLeft()) texts.push_back(Read(tile.path).value_or(""));
  const std::vector<std::string> order = OrderOfTiles(child, texts);
  if (order.empty()) return;
  // Sounds are dropped only once an order is known; a turn that finds none keeps them.
  child.ForgetSounds();
  SortTiles(child.driver, order);
  child.driver.Tap("example/Done");
}

const Player kSki("22_Game_Ski_Jump", [](Child& child) {
  if (!LookUp(child)) return;
  switch (ShownStage(child)) {
    case 1:
      return Jump(child);
    case 2:
      return Race(child);
    case 3:
      return Sort(child);
  }
});

}  // namespace

void SteerTo(Driver& driver, int point) {
  const Vec2 grip = driver.Find("Handle").point;
  // A grip within a pixel of its goal stays put. A point outside 0 to 4 makes `at` throw.
  if (std::abs(grip.x - kPointX.at(point)) > 1) driver.Drag(grip, Vec2{kPointX.at(point), grip.y});
}

std::optional<int> FreePoint() {
  std::vector<int> points = {0, 1, 2, 3, 4};
  // Lanes count from 1 and points from 0: lanes 1, 2, 4 and 5 leave only point 2.
  for (const VisibleNode& lane : Target("trapPoint/lane_*").FindAll()) std::erase(points, NumberOf(lane) - 1);
  return points.size() == 1 ? std::optional(points.front()) : std::nullopt;
}

void SortTiles(Driver& driver, const std::vector<std::string>& order) {
  // A tile goes in where it comes near the left edge of another.
  constexpr Vec2 kToLeftEdge{-110, 0};
  for (int slot = 0; slot < std::ssize(order); ++slot) {
    const auto tiles = TilesFromLeft();
    // The search starts at the slot, so a repeated word cannot pull out a tile that is already
    // placed.
    const auto tile = std::find_if(tiles.begin() + slot, tiles.end(),
                                   [&](const VisibleNode& other) { return Read(other.path) == order[slot]; });
    if (tile == tiles.end() || tile == tiles.begin() + slot) continue;
    driver.Drag(*tile, tiles[slot].point + kToLeftEdge);
    driver.Wait(0.2);
  }
}

}  // namespace lyrabee::driver::ski
