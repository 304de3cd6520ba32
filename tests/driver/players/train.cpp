#include "driver/players/game_moves.h"

namespace lyrabee::driver {
namespace {

constexpr int kChoices = 2;

/// Reads the rock, and drags a bubble onto it once the train has stopped.
void BreakRock(Child& child) {
  const auto word = Read("Track/Rock");
  const auto bubbles = Reachable("Choice*");
  const bool stands =
      child.driver.Shows("Track//Engine") && child.driver.Find("Track//Engine").state == "Idle";
  if (!word || std::ssize(bubbles) < kChoices || !stands || child.driver.Shows("StartSign")) return;
  child.driver.Drag(ChoosePicture(child, bubbles, word), "Track/Rock/Text");
  child.driver.UntilGone("Track/Train");
}

const Player kTrain("13_Game_Train", [](Child& child) {
  if (!LookUp(child)) return;
  switch (ShownStage(child)) {
    case 1:
      return TapHeardWord(child, kChoices);
    case 2:
      return BreakRock(child);
    case 3:
      return BuildHeardSentence(child);
  }
});

}  // namespace
}  // namespace lyrabee::driver
