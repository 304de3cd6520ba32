#pragma once

#include "engine/widgets/picture.h"
#include "shell/kit/text.h"

// What words and sentences are shown on. Each builder returns the ground; what goes on it is reached with
// `PictureOn` and `LabelOn`.

namespace lyrabee::kit {

/// An empty place for a word's picture, which keeps its shape inside a square.
Placed<Picture> WordPicture(Node& parent, std::string name, float size);

/// 240 x 258.
Placed<Picture> PictureCard(Node& parent, std::string name);
/// A picture in a soap bubble, 320 across.
Placed<Picture> Bubble(Node& parent, std::string name);

inline constexpr Vec2 kTileSize{290, 152};
/// A piece of a sentence. Its text shrinks to fit.
Placed<Picture> Tile(Node& parent, std::string name, Vec2 size = kTileSize, Art art = "shell/kit/tile");
/// Where a tile goes.
Placed<Picture> Slot(Node& parent, std::string name, Vec2 size = kTileSize);

Picture& PictureOn(const Node& card);
Label& LabelOn(const Node& card);

}  // namespace lyrabee::kit
