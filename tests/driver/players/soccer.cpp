#include "driver/players/game_moves.h"

namespace lyrabee::driver {
namespace {

constexpr int kChoices = 3;

/// Keeps goal: taps the picture of the word heard, once for each word.
void SaveHeardWord(Child& child) {
  const auto word = child.Heard("word:");
  const auto targets = Reachable("Targets/Choice*");
  if (!word || std::ssize(targets) < kChoices || !child.driver.Shows("GameState/Listen")) return;
  child.ForgetSounds();
  child.driver.Tap(ChoosePicture(child, targets, word));
}

/// Shoots at the picture of the word on the board.
void ShootReadWord(Child& child) {
  const auto word = Read("GameState/WordBoard/Text");
  const auto targets = Reachable("Targets/Choice*");
  if (!word || word->empty() || std::ssize(targets) < kChoices) return;
  child.driver.Tap(ChoosePicture(child, targets, word));
  child.driver.UntilGone("GameState/WordBoard");
}

const Player kSoccer("31_Game_Soccer", [](Child& child) {
  if (!LookUp(child)) return;
  switch (ShownStage(child)) {
    case 1:
      return SaveHeardWord(child);
    case 2:
      return ShootReadWord(child);
    case 3:
      return SortHeardSentence(child);
  }
});

}  // namespace
}  // namespace lyrabee::driver
