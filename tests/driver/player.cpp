/*
 * Holds the registry of players by scene name, and what a player uses to find its question and
 * answer by its aim. The child keeps an index into the driver's growing list of sounds: those
 * before it are dealt with, and the searches look only at those from it on.
 */
#include "driver/player.h"

#include <algorithm>
#include <map>

#include "core/content/data_manager.h"

namespace lyrabee::driver {
namespace {

/// A question that was asked just before play began still counts.
constexpr double kMemorySeconds = 10;

// A static inside the function is built on first use. Players are namespace-level constants in
// other source files, whose order of construction is not fixed, so a plain global map might not
// exist yet when one registers.
std::map<std::string, Player::Moves>& Players() {
  static std::map<std::string, Player::Moves> players;
  return players;
}

}  // namespace

Child::Child(Driver& driver, Aim aim) : driver(driver), aim(aim) {
  const std::vector<Sound>& sounds = driver.Sounds();
  // With play beginning at 100 s, a clip from 89 s is passed over and one from 90 s still counts.
  while (first_sound_ < sounds.size() && sounds[first_sound_].time < driver.Time() - kMemorySeconds)
    ++first_sound_;
}

const Container::LessonData& Child::Lesson() const {
  const auto lesson = Container::DataManager::Instance().GetCurLessonData();
  if (!lesson) throw Failure("no lesson is open");
  return *lesson;
}

std::optional<std::string> Child::Heard(std::string_view prefix) const {
  const std::vector<Sound>& sounds = driver.Sounds();
  // Compares before it decrements, so with 5 sounds and a first index of 3 it visits 4 and then 3,
  // and ends without wrapping below zero.
  for (std::size_t index = sounds.size(); index-- > first_sound_;) {
    if (sounds[index].name.starts_with(prefix)) return sounds[index].name.substr(prefix.size());
  }
  return std::nullopt;
}

std::string Child::Listen(std::string_view prefix) {
  driver.Until([&] { return Heard(prefix).has_value(); }, "a sound named " + std::string(prefix) + "...");
  // No frame runs between the wait and this second look, so the value is there.
  return *Heard(prefix);
}

std::optional<VisibleNode> Child::Choose(const std::vector<VisibleNode>& choices,
                                         const std::function<bool(const VisibleNode&)>& is_right) const {
  const auto chosen = std::find_if(choices.begin(), choices.end(), [&](const VisibleNode& choice) {
    // Comparing the two truths serves both aims: a wrong aim takes the first choice for which the
    // test fails.
    return is_right(choice) == WantsRight();
  });
  return chosen == choices.end() ? std::nullopt : std::optional(*chosen);
}

Player::Player(const std::string& scene, Moves moves) { Players()[scene] = std::move(moves); }

const Player::Moves* Player::For(const std::string& scene) {
  const auto found = Players().find(scene);
  return found == Players().end() ? nullptr : &found->second;
}

}  // namespace lyrabee::driver
