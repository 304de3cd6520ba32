#pragma once

#include <array>

namespace lyrabee::driver {

/// A game of the sample course. Its row in `kGames` gives it the journeys of tests/journeys/game_*_test.cpp
/// and its lines in the performance table.
struct Game {
  /// In test names, and the area that `lyrabee-bench` is asked for.
  const char* name;
  /// A lesson whose game it is.
  int step;
  int lesson;
  /// What the server is sent for each stage when it is won without a miss.
  std::array<int, 3> points;
  /// A lesson with fewer words than this is refused.
  int fewest_words = 2;
};

/// The game's place among a lesson's activities, as `OpenLesson` counts.
inline constexpr int kGamePosition = 4;

inline constexpr Game kGames[] = {
    // Step 1.
    {"underwater", 1, 1, {10, 10, 6}, 1},
    {"dino", 1, 2, {10, 10, 6}},
    {"train", 1, 3, {8, 8, 6}},

    // Step 2.
    {"rain", 2, 1, {10, 10, 6}},
    {"ski", 2, 2, {10, 10, 6}},
    {"ice_island", 2, 3, {10, 10, 6}},

    // Step 3.
    {"soccer", 3, 1, {10, 10, 6}, 3},
    {"car_race", 3, 2, {10, 10, 6}},
    {"space", 3, 3, {10, 10, 6}, 3},
};

}  // namespace lyrabee::driver
