/*
 * Registers the moves for one scene: the first two stages drag a picture onto a taker, by the word
 * heard and by the word read from the label, and the third builds a sentence.
 */
#include "driver/players/game_moves.h"

namespace lyrabee::driver {
namespace {

void Offer(Child& child, const std::optional<std::string>& word, const Target& taker) {
  const auto bubbles = Reachable("example//Choice*");
  if (!bubbles.empty()) child.driver.Drag(ChoosePicture(child, bubbles, word), taker);
}

const Player kDino("12_Game_Dino", [](Child& child) {
  if (!LookUp(child)) return;
  switch (ShownStage(child)) {
    case 1:
      return Offer(child, child.Heard("word:"), "dino//rex");
    case 2:
      return Offer(child, Read("dino/label_question"), "dino/label_question");
    case 3:
      return BuildHeardSentence(child);
  }
});

}  // namespace
}  // namespace lyrabee::driver
