#pragma once

#include "engine/animation/puppet.h"
#include "engine/widgets/picture.h"

// What the ski game's stages, endings and how-to pages are put together from.
namespace lyrabee::gameSki {

/// The skier from the front, and from behind. Both stand on their node.
Placed<Puppet> AddSkier(Node& parent, std::string name, std::string state);
Placed<Puppet> AddSkierBack(Node& parent, std::string name, std::string state);

void AddSnowfall(Node& parent);

struct Mountains {
  Ref<Node> left;
  Ref<Node> right;
};
/// Sky, mountains and the downhill run.
Mountains AddPiste(Node& parent);

/// A slalom gate in the tone of its number, which counts from 1. Its word goes on `kit::PictureOn` it.
Placed<Picture> AddGate(Node& parent, int number);
/// Both carry a text for `kit::LabelOn`.
Placed<Picture> AddBoard(Node& parent);
Placed<Picture> AddTile(Node& parent, std::string name, float width = 300);

}  // namespace lyrabee::gameSki
