/*
 * Puts together a small scene for each stage out of the game's own scenery, then scripts a hand
 * over the nodes just placed to act out a right answer.
 */
#include "games/train/how_to_pages.h"

#include "games/stage_template/stage_pieces.h"
#include "games/train/scenery.h"
#include "shell/kit/cards.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::Train {

void BuildSoundPage(Node& page) {
  AddSky(page);
  AddCountry(page);
  AddTrain(page, "Train", {}).train.At(540, kRailY);
  auto speaker = AddSpeakerSign(page).At(-600, 220);
  AddExampleBubble(page, "banana").At(480, 280);
  auto apple = AddExampleBubble(page, "red-apple").At(-40, 250);
  // The apple ends above the second wagon, whose middle is at 540 - 347 - 286 = -93.
  AddDemonstration(page).Listen(speaker).Tap(apple).Move(apple, {-93, -10}).Approve(apple);
}

void BuildWordPage(Node& page) {
  AddSky(page);
  AddCountry(page);
  AddTrain(page, "Train", {.scale = 0.84, .faces_left = true}).train.At(40, kRailY);
  auto rock = AddRock(page).At(-560, -130).Scaled(1.4);
  // The markup colours the first letter red, and `[-]` ends the colour.
  kit::LabelOn(rock).SetText("[FF0000]a[-]pple");
  AddExampleBubble(page, "banana").At(720, 50);
  auto apple = AddExampleBubble(page, "red-apple").At(290, 50);
  AddDemonstration(page).Look(rock).Drag(apple, rock).Approve(apple);
}

void BuildSentencePage(Node& page) {
  AddSky(page);
  AddGorge(page);
  // `kRailY` belongs to the country's track; beside the gorge the train stands higher, at -62.
  AddTrain(page, "Train", {.scale = 0.7}).train.At(-720, -62);
  AddSentenceDemonstration(page, {.add_blank = AddPlankGap,
                                  .add_piece = AddPlank,
                                  .speaker = {160, 280},
                                  .blanks = {160, -130},
                                  .pieces = {160, -370}});
}

}  // namespace lyrabee::Train
