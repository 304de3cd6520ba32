#pragma once

#include <string>

#include "core/content/movie_caption.h"
#include "core/content/song_type.h"
#include "engine/art.h"

// What the screens of both song activities are made of.

namespace lyrabee {

/// A full-screen stage with its moving lights: "stage-0" to "stage-5", "listen" or "backstage".
Placed<Node> AddStageScenery(Node& parent, const std::string& stage);

/// A line on a dark plate, 130 high, that shows only while the line has a text.
Placed<Label> AddPlatedLine(Node& view, float width, const TextStyle& style);

/// The lyrics: a plated line 1300 wide.
Placed<MovieCaption_Ngui> AddLyricsView(Node& parent);

/// A genre as the names of drawings spell it: "hiphop". Not for `End`.
std::string GenreArtName(Container::SongType genre);

/// A whole round button, 170 x 178.
inline Art GenreButtonArt(Container::SongType genre) { return {"song/genres/" + GenreArtName(genre)}; }

}  // namespace lyrabee
