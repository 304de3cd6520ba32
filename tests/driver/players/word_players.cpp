#include "driver/players/game_moves.h"

namespace lyrabee::driver {
namespace {

constexpr double kGlanceSeconds = 0.25;

const Player kPhonemeIntro("1_PhonemeIntro", [](Child& child) {
  child.driver.Wait(kGlanceSeconds);
  if (!Reachable("TextArea/Board").empty()) child.driver.Tap("TextArea/Board");
});

// One tap a turn, since the boxes of step 2 take five. Those hide their pictures, and are told by reading.
const Player kWordRecognition("2_WordRecog", [](Child& child) {
  child.driver.Wait(kGlanceSeconds);
  const std::vector<VisibleNode> choices = Reachable("Choice*");
  if (choices.empty()) return;
  const auto word = child.Heard("word:");
  const auto is_right = [&word](const VisibleNode& choice) {
    return WordPictured(choice) == word || Read(choice.path) == word;
  };
  child.driver.Tap(child.Choose(choices, is_right).value_or(choices.front()));
});

}  // namespace
}  // namespace lyrabee::driver
