#pragma once

#include <vector>

#include "engine/animation/puppet.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "games/train/toy_train.h"

// What the train game's stages, endings and how-to pages are put together from.
namespace lyrabee::Train {

inline constexpr int kWagonCount = 4;
/// The top of the rails in `AddCountry`.
inline constexpr float kRailY = -380;
/// Praise shows small in the sky, so that the child sees the picture land in its wagon.
inline constexpr Vec2 kPraisePlace{120, 220};
inline constexpr float kPraiseScale = 0.68F;

/// The sky with its drifting clouds.
void AddSky(Node& parent);
/// Hills, track and lawn. Copies 1920 apart join up.
Placed<Picture> AddCountry(Node& parent);
void AddCornerPlants(Node& parent);
Placed<Picture> AddGorge(Node& parent);
Placed<Puppet> AddPanda(Node& parent, std::string state = "Idle");

struct TrainLook {
  float scale = 1;
  bool faces_left = false;
  /// With a name plate on the side of each wagon.
  bool labelled = false;
};

struct Wagon {
  /// Its origin is on the rail.
  Ref<Node> node;
  /// Between the wagon's two walls, with its origin at the rim.
  Ref<Node> load;
  /// Null unless the train is labelled.
  Ref<Label> label;
};

struct BuiltTrain {
  /// Stands where the engine does, on the rail.
  Placed<ToyTrain> train;
  /// From the engine backwards.
  std::vector<Wagon> wagons;
};

BuiltTrain AddTrain(Node& parent, std::string name, TrainLook look);

/// A boulder with a word, "Text", on its face. The node stands in the middle of that face.
Placed<Node> AddRock(Node& parent);
/// A piece of a sentence, with the label "Text"; and the gap in the bridge that takes one.
Placed<Picture> AddPlank(Node& parent, std::string name);
Placed<Picture> AddPlankGap(Node& parent, std::string name);

}  // namespace lyrabee::Train
