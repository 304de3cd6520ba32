/*
 * Builds the skiers, snow, slope, gates, signs and tiles that the game's screens share. Each
 * function adds its nodes under the given parent and, except for the snowfall, returns what the
 * caller still has to place, fill or move. Signs and tiles start without a text.
 */
#include "games/ski/scenery.h"

#include <array>

#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"

namespace lyrabee::gameSki {

Placed<Puppet> AddSkier(Node& parent, std::string name, std::string state) {
  return parent.Add<Puppet>(std::move(name), {.art = "games/ski/skier", .state = std::move(state)});
}

Placed<Puppet> AddSkierBack(Node& parent, std::string name, std::string state) {
  return parent.Add<Puppet>(std::move(name), {.art = "games/ski/skier_back", .state = std::move(state)});
}

// The source is a strip one unit high across the full design width. A flake lasts 8 to 10 s at 60
// to 100 units a second, so it travels between 480 and 1000 units. Prewarming puts flakes in the
// air from the start.
void AddSnowfall(Node& parent) {
  parent
      .Add<Particles>("Snow", {.arts = {"games/ski/snowflake"},
                               .rate = 3,
                               .prewarm = true,
                               .seconds = {8, 10},
                               .speed = {60, 100},
                               .degrees = {250, 280},
                               .scale = {0.3, 0.65}})
      .At(0, 560)
      .Sized(kDesignSize.x, 1);
}

// The returned halves are bare nodes that hold the pictures, so a caller can shift one without
// touching the picture's own offset or mirroring.
Mountains AddPiste(Node& parent) {
  parent.Add<Picture>("Sky", "games/ski/run_sky");
  auto left = parent.Add("leftMont").At(-600, 0);
  auto right = parent.Add("rightMont").At(600, 0);
  left.Add<Picture>("Picture", "games/ski/mountains").At(0, 270);
  right.Add<Picture>("Picture", "games/ski/mountains").At(0, 270).Mirrored();
  parent.Add<Picture>("Piste", "games/ski/piste").At(0, -220);
  return {left, right};
}

Placed<Picture> AddGate(Node& parent, int number) {
  constexpr std::array kTones = {kit::kCoral, kit::kHoney, kit::kGrape};
  // Gate 2 takes the second tone, honey. Only 1 to 3 are valid: for any other number, at() throws.
  auto gate = parent.Add<Picture>("front_" + std::to_string(number),
                                  kit::Toned("games/ski/gate", kTones.at(number - 1), kit::kCoral));
  kit::WordPicture(gate, "Picture", 240).At(0, 128);
  return gate;
}

Placed<Picture> AddBoard(Node& parent) {
  auto board = parent.Add<Picture>("board", "games/ski/board");
  kit::Line(board, "Text", {}, kit::LearningText(110, kWhite), 480).At(0, -2);
  return board;
}

Placed<Picture> AddTile(Node& parent, std::string name, float width) {
  auto tile = parent.Add<Picture>(std::move(name), {.art = "games/ski/tile", .slice = {60, 60, 60, 60}});
  // The text gets 50 units less than the tile: 250 on a default tile, 1350 on one of 1400.
  kit::Line(tile, "Text", {}, kit::LearningText(72), width - 50).At(0, 9);
  return tile.Sized(width, 150);
}

}  // namespace lyrabee::gameSki
