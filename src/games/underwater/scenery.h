#pragma once

#include "engine/animation/puppet.h"
#include "engine/widgets/picture.h"

// The pieces that the scene and the how-to pages are both built from.

namespace lyrabee::UnderWater {

/// The water line, in the sea's space.
inline constexpr float kWaterLineY = -700;

/// The lagoon from its sky to its floor, placed by its top edge, and with the floor in view.
Placed<Node> AddSea(Node& parent);
/// Weed, fish and the like, which scroll with the sea.
void AddSeaLife(Node& sea);

Placed<Puppet> AddDiverFigure(Node& parent, std::string name, std::string state = "0_idle");
/// Its word is `kit::LabelOn` it.
Placed<Node> AddWordFish(Node& parent);
Placed<Picture> AddTile(Node& parent, std::string name);
Placed<Picture> AddSlot(Node& parent, std::string name);

}  // namespace lyrabee::UnderWater
