#pragma once

#include "journeys/journey.h"

namespace lyrabee::test {

/// Plays for that long, or until a result shows.
void PlayFor(Journey& app, driver::Aim aim, double seconds);

/// Leaves the activity by Home, and expects nothing of it to follow the child to the map.
void ExpectCleanWayHome(Journey& app);

}  // namespace lyrabee::test
