/*
 * Builds the small scenes that act out each stage. Most pages set up scenery and then chain the
 * steps of a demonstration in the order in which they are acted; the word hint hands its nodes to
 * a component instead. The three pages of the word stage share AddPatrol.
 */
#include "games/car_race/how_to_pages.h"

#include "games/car_race/scenery.h"
#include "games/car_race/word_hint.h"
#include "games/stage_template/stage_pieces.h"
#include "shell/kit/cards.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::Racing {
namespace {

constexpr Vec2 kHideout{-460, -20};

struct Patrol {
  Node& apple;
  Torch& torch;
  Node& sign;
};

Patrol AddPatrol(Node& page) {
  AddNightCoast(page);
  AddExampleBubble(page, "banana").At(100, -20);
  auto hideout = page.Add("Hideout").At(kHideout);
  AddExampleBubble(hideout, "red-apple");
  // Added after the bubbles and before the car and the sign, so the dark lies over the pictures
  // but not over those two.
  auto torch = AddTorch(page);
  AddPoliceCar(page).At(620, -300).Scaled(0.85);
  auto sign = AddWordSign(page).At(300, 320).Scaled(1.3);
  kit::LabelOn(sign).SetText("[C00000]a[-]pple");
  return {.apple = hideout, .torch = torch, .sign = sign};
}

}  // namespace

void BuildSoundPage(Node& page) {
  AddCoast(page);
  AddRacingCar(page, 0).At(0, -330).Scaled(0.85);
  auto speaker = AddSpeakerSign(page).At(-620, -240);
  AddExampleBubble(page, "banana").At(-300, 230);
  auto apple = AddExampleBubble(page, "red-apple").At(420, 210);
  AddDemonstration(page).Listen(speaker).Tap(apple).Approve(apple);
}

void BuildSearchPage(Node& page) {
  const Patrol search = AddPatrol(page);
  // Starts on the banana, the wrong picture, so that the drag has a way to go to the apple.
  LightOf(search.torch).SetPosition({100, -20});
  AddDemonstration(page).Look(search.sign).Drag(LightOf(search.torch), search.apple);
}

void BuildCatchPage(Node& page) {
  const Patrol search = AddPatrol(page);
  // The light already stands on the hideout, so the steps begin where the search page's drag ends.
  LightOf(search.torch).SetPosition(kHideout);
  auto thief = AddPeepingThief(search.apple.Add("Behind").Scaled(1.2).AtDepth(-1));
  AddDemonstration(page).Look(search.sign).Tap(search.apple).Reveal(thief).Wait(0.5).Approve(search.sign);
}

void BuildWordHint(Node& page) {
  const Patrol search = AddPatrol(page);
  search.apple.BringToFront();  // It glimmers through the dark, to show where the hand is going.
  // A node of its own, so the picture's scale of 6 stays off the point that the affordance is
  // given.
  auto ring = page.Add("Ring");
  ring.Add<Picture>("Picture", "shell/kit/particle-ring").Scaled(6).Tinted(kit::kHoney.light);
  auto hand = AddHand(page, "Hand").Scaled(1.5);
  page.Attach<RacingWordAffordance>(
      {.hand = hand, .point = ring, .light = search.torch, .img = search.apple});
}

void BuildSentencePage(Node& page) {
  AddCoast(page);
  AddRacingCar(page, 1).At(0, -400).Scaled(0.6);
  AddBlankBoard(page, 1100).At(0, 314).Scaled(1.5);
  AddSentenceDemonstration(page, {.add_blank = AddSlot,
                                  .add_piece = AddPlate,
                                  .speaker = {-680, -340},
                                  .blanks = {0, 320},
                                  .pieces = {0, -20}});
}

}  // namespace lyrabee::Racing
