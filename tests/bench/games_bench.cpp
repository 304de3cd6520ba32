/*
 * Makes one area for each entry of kGames, which plays the game's stages in order and gives each
 * stage its own rows.
 */
#include <fmt/core.h>

#include <deque>

#include "bench/frame_meter.h"
#include "driver/play.h"
#include "driver/players/games.h"

namespace lyrabee::bench {
namespace {

/// Every frame of each stage, from its title to its result.
Rows MeasureStages(driver::Driver& app, const driver::Game& game) {
  OpenLesson(app, game.step, game.lesson, driver::kGamePosition);
  Rows rows;
  for (std::size_t stage = 1; stage <= game.points.size(); ++stage) {
    // OpenLesson has already brought up the first stage. Moving on happens outside MeasureFrames,
    // so its frames belong to no stage.
    if (stage > 1) Next(app);
    const FrameTimings frames = MeasureFrames(app, [&] { Play(app, driver::Aim::kRight); });
    for (Row& row : FrameRows(fmt::format("stage {}", stage), frames)) rows.push_back(std::move(row));
  }
  return rows;
}

// A deque leaves its elements where they are as it grows, so every Area keeps its address.
const std::deque<Area> kAreas = [] {
  std::deque<Area> areas;
  for (const driver::Game& game : driver::kGames) {
    areas.emplace_back(game.name, [&game] {
      return WithDriver([&game](driver::Driver& app) { return MeasureStages(app, game); });
    });
  }
  return areas;
}();

}  // namespace
}  // namespace lyrabee::bench
