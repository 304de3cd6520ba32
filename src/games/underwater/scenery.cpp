/*
 * Builds the pictures and puppets of the lagoon as plain nodes, with no game rules attached.
 * `AddSea` comes first, since `AddSeaLife` hangs its creatures on the sea node, where they move
 * along when the view sinks or rises. The other functions return a placed piece that the caller
 * can still position, hide or attach a component to.
 */
#include "games/underwater/scenery.h"

#include "shell/kit/scenery.h"
#include "shell/kit/text.h"

namespace lyrabee::UnderWater {
namespace {

// The 70 units at either end keep their shape when a tile or slot is resized, so only the middle
// stretches to the word width of the level.
constexpr Insets kRoundEnds{70, 0, 70, 0};
constexpr float kDiverScale = 0.6F;

/// `pace` keeps neighbours out of step.
Placed<Puppet> AddCreature(Node& parent, const std::string& kind, float pace, const ColorSwaps& swaps = {}) {
  auto creature = parent.Add<Puppet>(kind, {.art = "games/underwater/" + kind, .swaps = swaps});
  creature->SetSpeed(pace);
  return creature;
}

/// It crosses the screen and comes round again; the larger, the nearer and faster.
void AddLittleFish(Node& water, Vec2 position, float scale, const kit::Tone& tone) {
  constexpr float kSpeed = 70;
  const bool heads_right = position.x < 0;
  // A small fish moves its body faster but covers less water. Scale 0.6 gives pace 1 and 42 units
  // a second; scale 0.45 gives pace 1.15 and 31.5.
  auto fish = AddCreature(water, "little_fish", 1.6F - scale, kit::Retone(kit::kHoney, tone));
  fish.At(position).Scaled(scale).With<Drift>({.velocity = {scale * (heads_right ? kSpeed : -kSpeed), 0}});
  if (heads_right) fish.Mirrored();
}

void AddJellyfish(Node& water, Vec2 position, float scale) {
  AddCreature(water, "jellyfish", 1)
      .At(position)
      .Scaled(scale)
      .With<Sway>({.offset = {8, 34}, .seconds = 5.2});
}

}  // namespace

Placed<Node> AddSea(Node& parent) {
  Node& sea = parent.Add<Picture>("Sea", "games/underwater/sea").Pivoted(0.5, 1);
  // The pivot is the top edge, so this height puts the bottom edge at the bottom of the screen.
  // With a screen 1000 high and a sea of 3000, the top lies at 2500 and the bottom at -500.
  return Placed<Node>(sea).At(0, sea.Size().y - kDesignSize.y / 2);
}

void AddSeaLife(Node& sea) {
  // Screens are counted down from the sea's top edge: 0, 1 and 2 have their middles 0.5, 1.5 and
  // 2.5 screen heights below it. Positions inside one are then measured from its middle, as on the
  // real screen.
  const auto screen = [&sea](const char* name, float from_top) {
    return sea.Add(name).At(0, -(from_top + 0.5F) * kDesignSize.y);
  };
  auto shallows = screen("Shallows", 0);
  AddLittleFish(shallows, {-420, -470}, 0.6, kit::kHoney);
  AddJellyfish(shallows, {860, -400}, 0.55);

  auto reef = screen("Reef", 1);
  AddJellyfish(reef, {-380, -440}, 0.6);
  AddLittleFish(reef, {500, -380}, 0.6, kit::kCoral);
  AddLittleFish(reef, {620, -430}, 0.45, kit::kCoral);
  AddLittleFish(reef, {-700, 330}, 0.5, kit::kGrape);

  auto floor = screen("Floor", 2);
  AddLittleFish(floor, {-790, 150}, 0.7, kit::kHoney);
  AddLittleFish(floor, {-890, 110}, 0.5, kit::kHoney);
  AddJellyfish(floor, {870, 130}, 0.65);
  AddCreature(floor, "weed", 1).At(-480, -420).Scaled(0.8);
  AddCreature(floor, "weed", 0.8).At(-900, -560).Scaled(1.3);
  AddCreature(floor, "weed", 1.15).At(650, -440).Scaled(0.7).Mirrored();
  AddCreature(floor, "crab", 1).At(-270, -490).Scaled(0.7).With<Sway>({.offset = {50, 0}, .seconds = 7});
}

Placed<Puppet> AddDiverFigure(Node& parent, std::string name, std::string state) {
  return parent.Add<Puppet>(std::move(name), {.art = "games/underwater/diver", .state = std::move(state)})
      .Scaled(kDiverScale);
}

Placed<Node> AddWordFish(Node& parent) {
  auto fish = parent.Add("WordFish").At(0, 205);
  auto figure = fish.Add<Puppet>("Figure", "games/underwater/word_fish").At(30, 0);
  kit::Line(figure, "Text", {}, kit::LearningText(130, kWhite), 380);
  return fish;
}

Placed<Picture> AddTile(Node& parent, std::string name) {
  auto tile = parent.Add<Picture>(std::move(name), {.art = "games/underwater/tile", .slice = kRoundEnds});
  kit::Line(tile, "Text", {}, kit::LearningText(72), 236).At(0, 12);
  return tile;
}

Placed<Picture> AddSlot(Node& parent, std::string name) {
  return parent.Add<Picture>(std::move(name), {.art = "games/underwater/slot", .slice = kRoundEnds});
}

}  // namespace lyrabee::UnderWater
