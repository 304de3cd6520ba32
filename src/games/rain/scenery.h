#pragma once

#include "engine/widgets/picture.h"
#include "games/rain/pond.h"

// What the rain game's stages and how-to pages are put together from.
namespace lyrabee::Rainy {

/// Sky and water, with drizzle.
Placed<Weather> AddPond(Node& parent);

/// A frog on its lily pad, sitting at `place`. It waits to be shown.
Frog AddFrog(Node& parent, Vec2 place, float scale);
WordClouds AddWordClouds(Node& parent);

/// The lotus. What is added to it stands in the middle of its plate.
Placed<Picture> AddLotus(Node& parent);
Placed<Label> AddLotusWord(Node& parent, std::string name = "Word");
/// Dots from one place to a picture cloud at another, and a glow round that cloud.
Placed<Node> AddAimLine(Node& parent, std::string name, Vec2 from, Vec2 cloud);

Placed<Picture> AddRaft(Node& parent, float width);
Placed<Picture> AddPiece(Node& parent, std::string name);

}  // namespace lyrabee::Rainy
