/*
 * Builds the race's roads, cars, torch, signs and plates under the parent given, mostly returning
 * them for the caller to place. Both coasts come from AddRoad. The torch is a small tree: Torch
 * sits on the dark's node, and LightOf finds the light below it.
 */
#include "games/car_race/scenery.h"

#include "shell/kit/cards.h"

namespace lyrabee::Racing {
namespace {

constexpr const char* kCarClips = "games/car_race/car";

/// Rows of lane marks, kerbs and palms. In "Move" each grows about the vanishing point into the place of the
/// next, so the drive loops.
Placed<Animator> AddRoad(Node& parent, const char* coast, Color light) {
  constexpr int kFarthestRow = -5;
  constexpr int kNearestRow = 1;
  constexpr double kGrowth = 1.7;
  constexpr double kRowSeconds = 0.4;

  parent.Add<Picture>("Coast", coast);
  auto road = parent.Add<Animator>("Road").At(0, 70);
  auto rows = road.Add("Rows");
  // Each row ends at 1.7 times its scale, where the next one began. The key at half time is the
  // square root, about 1.30, so both halves grow by the same factor and the speed hardly jumps
  // when the loop restarts.
  road->Define("Move").Loop().Key(
      rows, Property::kScale,
      {{0, 1}, {kRowSeconds / 2, std::sqrt(kGrowth), Ease::kLinear}, {kRowSeconds, kGrowth, Ease::kLinear}});
  for (int row = kFarthestRow; row <= kNearestRow; ++row) {
    // Runs from about 0.07 for row -5 to 1.7 for row 1.
    const auto scale = static_cast<float>(std::pow(kGrowth, row));
    for (const float side : {-1.0F, 1.0F}) {
      // A negative x scale mirrors the same half onto the left side.
      auto half = rows.Add("Row").Scaled(side * scale, scale);
      half.Add<Picture>("Dash", "games/car_race/road_dash").At(290, -396).Tinted(light);
      half.Add<Picture>("Kerb", "games/car_race/road_kerb").At(1101, -396).Tinted(light);
      half.Add<Picture>("Palm", "games/car_race/palm").At(854, 34).Tinted(light);
    }
  }
  return road;
}

}  // namespace

Placed<Animator> AddCoast(Node& parent) { return AddRoad(parent, "games/car_race/coast", kWhite); }

void AddNightCoast(Node& parent) { AddRoad(parent, "games/car_race/coast_night", Color::Hex(0x9C8CD0)); }

Placed<Puppet> AddRacingCar(Node& parent, int num, std::string state) {
  // Cars count from 0 in the code and from 1 in the art: car 0 uses car_1.
  const std::string number = std::to_string(num + 1);
  return parent.Add<Puppet>(
      "Car" + number, {.art = "games/car_race/car_" + number, .clips = kCarClips, .state = std::move(state)});
}

Placed<Puppet> AddPoliceCar(Node& parent, std::string state) {
  return parent.Add<Puppet>(
      "PoliceCar", {.art = "games/car_race/police_car", .clips = kCarClips, .state = std::move(state)});
}

Placed<Torch> AddTorch(Node& parent) {
  constexpr Color kDark = Color::Hex(0x241A5C);
  constexpr float kHole = 900;
  /// How far the dark reaches beyond the hole's picture, and under its edge.
  constexpr float kReach = 1400;
  constexpr float kLap = 2;
  // Gives (900 + 1400) / 2 - 2 = 1148, so a swatch 1400 wide starts at 448, 2 under the hole's
  // edge at 450.
  constexpr float kAway = (kHole + kReach) / 2 - kLap;

  auto dark = parent.Add("Dark");
  auto light = dark.Add<Picture>("Light", "games/car_race/torch_light");
  for (const float side : {-1.0F, 1.0F}) {
    // At 900 + 2 * 1400 = 3700 high, these fill the corners that "Beyond" leaves open. As children
    // of the light, the swatches move with it.
    light.Add<Swatch>("Beside", kDark).Sized(kReach, kHole + 2 * kReach).At(side * kAway, 0);
    light.Add<Swatch>("Beyond", kDark).Sized(kHole, kReach).At(0, side * kAway);
  }
  return dark.Attach<Torch>(light.GetNode());
}

// Relies on the name that AddTorch gives the light.
Node& LightOf(const Torch& torch) { return *torch.GetNode().Find("Light"); }

Placed<Picture> AddPeepingThief(Node& parent) {
  return parent.Add<Picture>("Thief", "games/car_race/thief_peeking").At(125, 130).Rotated(-44).AtDepth(-1);
}

Placed<Picture> AddWordSign(Node& parent) {
  auto sign = parent.Add<Picture>("WordSign", "games/car_race/word_sign");
  kit::Line(sign, "Text", {}, kit::LearningText(112), 440).At(0, 8);
  return sign;
}

Placed<Picture> AddBlankBoard(Node& parent, float width) {
  return parent.Add<Picture>("Board", {.art = "games/car_race/blank_board", .slice = {100, 0, 100, 0}})
      .Sized(width, 200);
}

Placed<Picture> AddPlate(Node& parent, std::string name) {
  auto plate = kit::Tile(parent, std::move(name), kit::kTileSize, "games/car_race/piece");
  kit::LabelOn(plate).SetStyle(kit::LearningText(62));  // Clear of the mark that a judged plate wears.
  return plate;
}

}  // namespace lyrabee::Racing
