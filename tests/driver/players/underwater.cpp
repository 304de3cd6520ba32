#include "driver/players/game_moves.h"

namespace lyrabee::driver {
namespace {

constexpr int kChoices = 2;

const Player kUnderwater("11_Game_Underwater", [](Child& child) {
  // Among the bubbles only an answer ends the hint.
  if (!LookUp(child) && !child.driver.Shows("Choice1")) return;
  if (child.driver.Shows("TubeLevel")) return BuildHeardSentence(child);

  const auto word = Read("BubbleLevel/WordFish");
  if (!word) return TapHeardWord(child, kChoices);
  const auto bubbles = Reachable("Choice*");
  if (std::ssize(bubbles) == kChoices) child.driver.Tap(ChoosePicture(child, bubbles, word));
});

}  // namespace
}  // namespace lyrabee::driver
