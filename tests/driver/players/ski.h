#pragma once

#include <vector>

#include "driver/player.h"

// Moves in the ski-jump game.
namespace lyrabee::driver::ski {

/// Drags the skier to one of the five steering points, counted from 0 on the left.
void SteerTo(Driver& driver, int point);
/// The steering point that no trap is heading for; nothing unless all four traps show.
std::optional<int> FreePoint();
/// Drags the tiles into this order.
void SortTiles(Driver& driver, const std::vector<std::string>& order);

}  // namespace lyrabee::driver::ski
