#pragma once

#include <gtest/gtest.h>

#include "driver/players/games.h"
#include "journeys/journey.h"

namespace lyrabee::test {

/// The app, and the steps that lead to any stage of one game.
class GameJourney : public Journey {
 public:
  explicit GameJourney(const driver::Game& game, const Setup& setup = {}) : Journey(setup), game(game) {}

  /// Opens the game where the avatar left it, and waits until that stage has been reported.
  void Open();
  /// Opens it at a stage, as if the child had got that far.
  void OpenAt(int stage);
  /// The same, and taps through its guide.
  void PassGuide(int stage);
  /// Does what leads to the start of a stage, and waits until that has been reported.
  void UntilStageStarts(const std::function<void()>& cause);

  static int Hearts();
  /// Of the latest start and end that the server was told of.
  int StartedStage() const;
  int SentPoints() const;
  int SentNextStage() const;

  const driver::Game game;
};

/// A test that runs once for each row of `kGames`. Name its suite with `LYRABEE_FOR_EACH_GAME`.
class EachGame : public testing::TestWithParam<driver::Game> {
 protected:
  GameJourney app{GetParam()};
};

#define LYRABEE_FOR_EACH_GAME(Suite)                                        \
  using Suite = EachGame;                                                   \
  INSTANTIATE_TEST_SUITE_P(Games, Suite, testing::ValuesIn(driver::kGames), \
                           [](const auto& row) { return row.param.name; })

}  // namespace lyrabee::test

namespace lyrabee::driver {

inline void PrintTo(const Game& game, std::ostream* out) { *out << game.name; }

}  // namespace lyrabee::driver
