/*
 * Builds the train game's backdrops, train, rock and planks under a parent that the caller
 * supplies. Where the caller has to place or animate the result, it gets a handle back. `AddTrain`
 * nests the wagons and the engine in a scaled body, gives these to a `ToyTrain` on the unscaled
 * root, and returns the wagons as well, so that they can be loaded and labelled.
 */
#include "games/train/scenery.h"

#include <array>

#include "games/stage_template/stage_pieces.h"
#include "shell/kit/palette.h"
#include "shell/kit/scenery.h"
#include "shell/kit/text.h"

namespace lyrabee::Train {
namespace {

// One tone for each wagon, from the engine backwards. A higher `kWagonCount` needs a further tone
// here.
constexpr std::array<kit::Tone, kWagonCount> kWagonTones = {kit::kSky, kit::kHoney, kit::kGrape, kit::kTeal};
constexpr float kFirstWagonGap = 347;
constexpr float kWagonGap = 286;
constexpr float kWagonRimY = 199;
constexpr Insets kPlankCorners{44, 44, 44, 44};

void AddCloud(Node& parent, Vec2 position, float scale) {
  // Multiplied by the scale, so a smaller cloud also drifts more slowly: 0.55 gives 7.7.
  constexpr float kWindSpeed = 14;
  parent.Add<Picture>("Cloud", "games/train/cloud")
      .At(position)
      .Scaled(scale)
      .With<Drift>({.velocity = {kWindSpeed * scale, 0}});
}

}  // namespace

void AddSky(Node& parent) {
  parent.Add<Picture>("Sky", "games/train/sky");
  AddCloud(parent, {120, 290}, 0.55);
  AddCloud(parent, {760, 200}, 0.6);
}

Placed<Picture> AddCountry(Node& parent) {
  return parent.Add<Picture>("Country", "games/train/country").At(0, -260);
}

void AddCornerPlants(Node& parent) {
  parent.Add<Picture>("Plants", "games/train/corner_plants").At(-800, -440);
}

Placed<Picture> AddGorge(Node& parent) {
  return parent.Add<Picture>("Gorge", "games/train/gorge").At(0, -180);
}

Placed<Puppet> AddPanda(Node& parent, std::string state) {
  return kit::Panda(parent, "Panda", std::move(state), "games/train/panda");
}

BuiltTrain AddTrain(Node& parent, std::string name, TrainLook look) {
  auto root = parent.Add(std::move(name));
  ToyTrain::Setup setup{.body = root.Add("Body").Scaled(look.scale)};
  // A train that faces right has its wagons on the left, at -347, -633, -919 and -1205 before the
  // body's scale.
  const float backwards = look.faces_left ? 1 : -1;

  std::vector<Wagon> wagons;
  for (int i = 0; i < kWagonCount; ++i) {
    const ColorSwaps paint = kit::Retone(kit::kSky, kWagonTones[i]);
    auto wagon = setup.body->Add("Wagon" + std::to_string(i + 1));
    wagon.At(backwards * (kFirstWagonGap + kWagonGap * i), 0);
    // The back goes in before the load and the front after it, so that a picture sits between the
    // two walls.
    wagon.Add<Picture>("Back", Art("games/train/wagon_back", paint)).At(0, kWagonRimY);
    wagons.push_back({.node = wagon, .load = wagon.Add("Load").At(0, kWagonRimY)});
    setup.wagons.push_back(wagon.Add<Puppet>("Front", {.art = "games/train/wagon", .swaps = paint}));
    // Skips the rest of the pass and leaves `label` null, so steps that an unlabelled wagon needs
    // belong above.
    if (!look.labelled) continue;
    auto plate = wagon.Add<Picture>("Plate", "games/train/wagon_label").At(0, 116).Scaled(0.95);
    wagons.back().label = kit::Line(plate, "Text", {}, kit::LearningText(64), 200);
  }

  auto engine = setup.body->Add<Puppet>("Engine", "games/train/engine");
  if (look.faces_left) engine.Mirrored();
  setup.engine = engine;
  return {root.Attach<ToyTrain>(std::move(setup)), std::move(wagons)};
}

Placed<Node> AddRock(Node& parent) {
  auto rock = parent.Add("Rock");
  auto stone = rock.Add<Puppet>("Stone", {.art = "games/train/rock", .state = "BombOut"}).At(0, -183);
  auto word = kit::Line(rock, "Text", {}, kit::LearningText(110), 370);
  // The word is not a child of the stone, so its visibility is keyed here: without this key it
  // would stay at 0 once `breakRock` had run.
  stone->Define("BombOut").Key(word, Property::kAlpha, {{0, 1}});
  stone->Define("breakRock").Key(word, Property::kAlpha, {{0, 1}, {0.12, 0}});
  return rock;
}

Placed<Picture> AddPlank(Node& parent, std::string name) {
  auto plank = parent.Add<Picture>(std::move(name), {.art = "games/train/plank", .slice = kPlankCorners});
  kit::Line(plank, "Text", {}, kit::LearningText(64), 0).At(0, -4);
  // The label is made with width 0 and gets its real one here, the plank's width less the text
  // margins, so it has to exist by now.
  SetTileWidth(plank, plank.GetNode().Size().x);
  return plank;
}

Placed<Picture> AddPlankGap(Node& parent, std::string name) {
  return parent.Add<Picture>(std::move(name), {.art = "games/train/plank_gap", .slice = kPlankCorners});
}

}  // namespace lyrabee::Train
