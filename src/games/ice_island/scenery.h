#pragma once

#include "engine/animation/puppet.h"
#include "games/ice_island/floes.h"
#include "games/ice_island/ice_cracks.h"

// What the ice island's stages and how-to pages are put together from.
namespace lyrabee::IceLand {

/// Both fill the screen, and can be scrolled.
Placed<Picture> AddSea(Node& parent);
Placed<Picture> AddRink(Node& parent);
/// The sky, and the mist that hides whatever was added before it.
void AddHorizon(Node& parent);
void AddIsland(Node& parent);
void AddIceField(Node& parent);
Placed<Puppet> AddPenguin(Node& parent, std::string state);
Placed<Puppet> AddBoat(Node& parent);

/// A bobbing floe with a place for a picture, which is returned.
Placed<Picture> AddFloe(Node& parent, double phase);
/// A panel without floes as yet, which travels between two heights. `area` is where floes may lie on it.
Floes AddFloePanel(Node& stage, float from_y, float to_y, Rect area);
/// Adds a hidden crack to `cracks`, and returns the node to place it by.
Placed<Node> AddCrack(Node& parent, IceCracks& cracks);

/// Both have a label, "Text".
Placed<Picture> AddWordSign(Node& parent);
Placed<Picture> AddIceBlock(Node& parent, std::string name);
Placed<Picture> AddHollow(Node& parent, std::string name);
void SetBlockWidth(Node& block, float width);

}  // namespace lyrabee::IceLand
