#pragma once

#include "engine/node.h"
#include "platform/draw_list.h"

namespace lyrabee {

/// What `node` and all below it hold but do not show now, as it would stand if shown: hidden nodes, faded
/// out ones and graphics, and what is scaled down to nothing, which is taken at its own size. Nothing that is
/// shown is in it.
platform::DrawList CollectUnshownDrawList(const Node& node);

/// Lets the app's renderer make, in the background, the pictures and texts that the app holds but does not
/// show yet, at the size at which they would appear: a popup, a card or a stage that comes on later then
/// finds them ready. Called after each frame by whatever draws the frames, it looks through the tree when a
/// new scene stands, four times a second for two seconds, and then once a second.
void DrawAhead();

}  // namespace lyrabee
