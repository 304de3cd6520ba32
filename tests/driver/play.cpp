#include "driver/play.h"

#include <fmt/core.h>

#include "base/files.h"
#include "driver/player.h"
#include "engine/input.h"

namespace lyrabee::driver {
namespace {

// The result popup, by the names of its nodes.
constexpr const char* kSuccessFace = "Result//SuccessFace";
constexpr const char* kFailFace = "Result//FailFace";
constexpr const char* kNextButton = "Result//Next";
constexpr const char* kRetryButton = "Result//Retry";

constexpr double kShotSeconds = 2;
/// No activity takes this long, so a player that does is going round in circles.
constexpr double kLongestPlay = 20 * 60;

/// Thrown through a player whose work is over.
struct Interruption {};

std::optional<Result> ShownResult(const Driver& driver) {
  if (driver.Shows(kSuccessFace)) return Result::kSuccess;
  if (driver.Shows(kFailFace)) return Result::kFail;
  return std::nullopt;
}

/// Lets the present scene's player play until the scene changes or a result shows.
void PlayScene(Driver& driver, Aim aim) {
  const std::string scene = driver.Scene();
  const Player::Moves* moves = Player::For(scene);
  if (!moves) {
    // It may be a scene on the way to an activity.
    driver.Until([&] { return driver.Scene() != scene || ShownResult(driver); },
                 "an activity that can be played");
    return;
  }
  try {
    const auto watch = driver.EachFrame([&] {
      if (driver.Scene() != scene || ShownResult(driver)) throw Interruption{};
    });
    for (Child child(driver, aim);; driver.Step()) (*moves)(child);
  } catch (const Interruption&) {
    if (Input::Held()) driver.Release();
  }
}

}  // namespace

Result Play(Driver& driver, Aim aim, const std::string& shots_folder) {
  const double start = driver.Time();
  double next_shot = start;
  // Numbered on from what is there, so that the stages of a game can share a folder.
  std::size_t shots = files::ListFiles(shots_folder).size();
  const auto watch = driver.EachFrame([&] {
    if (driver.Time() - start > kLongestPlay)
      throw Failure("playing " + driver.Scene() + " led to no result");
    if (shots_folder.empty() || driver.Time() < next_shot) return;
    driver.Shot(fmt::format("{}/{:03}.png", shots_folder, ++shots));
    next_shot += kShotSeconds;
  });
  while (!ShownResult(driver)) PlayScene(driver, aim);
  return *ShownResult(driver);
}

void Next(Driver& driver) { driver.TapWhenReady(kNextButton); }
void Retry(Driver& driver) { driver.TapWhenReady(kRetryButton); }

}  // namespace lyrabee::driver
