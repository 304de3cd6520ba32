/*
 * Builds the example pages that show how each level is played, once as a guide and once as idle
 * hints. Each builder fills a page with scenery and then queues steps on a Demonstration, whose
 * hand acts out the answer. Both lists are in level order: sound, word, sentence.
 */
#include "games/underwater/how_to_pages.h"

#include <array>

#include "games/underwater/scenery.h"
#include "shell/kit/cards.h"
#include "shell/overlay/affordance.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::UnderWater {
namespace {

/// Two bubbles, and the diver who swims to the one that the hand taps once `ask` has put the question.
void ShowChoice(Node& page, const std::function<void(Demonstration&)>& ask) {
  const auto add_bubble = [&page](const char* icon, float x) {
    auto bubble = kit::Bubble(page, "Example").At(x, -170).Scaled(1.55);
    kit::PictureOn(bubble).SetArt(icon);
    return bubble;
  };
  // The wrong choice is only there to be seen, so no reference is kept.
  add_bubble("noto:banana", -600);
  auto apple = add_bubble("noto:red-apple", 600);
  auto diver = AddDiverFigure(page, "Swimmer").At(0, -250).Scaled(0.7);
  Demonstration& hand = AddDemonstration(page);
  // The question has to be queued before the tap, so that the hand listens or looks first and
  // answers afterwards.
  ask(hand);
  // The diver stops at x = 250, well short of the apple at 600, and leaves it in view.
  hand.Tap(apple).Move(diver, {250, -200}).Approve(apple);
}

void BuildSoundPage(Node& page) {
  AddSea(page);
  auto speaker = AddSpeakerSign(page).At(0, 250);
  ShowChoice(page, [speaker](Demonstration& hand) { hand.Listen(speaker); });
}

void BuildWordPage(Node& page) {
  AddSea(page);
  auto fish = AddWordFish(page).At(0, 260).Scaled(1.25);
  // The tags colour just the first letter, in the way a word on the fish can have a part picked
  // out.
  kit::LabelOn(fish).SetText("[c00000]a[-]pple");
  ShowChoice(page, [fish](Demonstration& hand) { hand.Look(fish); });
}

void BuildSentencePage(Node& page) {
  constexpr std::array kWords = {"I", "like", "apples."};
  constexpr std::array kMixedColumns = {1, 2, 0};
  constexpr float kScale = 1.55F;
  // Gives x = -330, 150 and 630, shared by slots and tiles so that the two rows line up.
  const auto column_x = [](int column) { return -330 + 480 * column; };

  AddSea(page);
  auto speaker = AddSpeakerSign(page).At(-750, 250);
  AddDiverFigure(page, "Swimmer").At(-750, -200).Scaled(0.7);
  std::vector<Ref<Node>> slots;
  std::vector<Ref<Node>> tiles;
  for (int i = 0; i < std::ssize(kWords); ++i) {
    slots.push_back(AddSlot(page, "Slot").At(column_x(i), 250).Scaled(kScale));
  }
  for (int i = 0; i < std::ssize(kWords); ++i) {
    tiles.push_back(AddTile(page, "Tile").At(column_x(kMixedColumns[i]), -150).Scaled(kScale));
    kit::LabelOn(*tiles.back()).SetText(kWords[i]);
  }

  Demonstration& hand = AddDemonstration(page).Listen(speaker);
  // Tiles and slots are both stored by word, not by column, so equal indices match and the
  // sentence is filled in reading order.
  for (int i = 0; i < std::ssize(kWords); ++i) hand.Drag(*tiles[i], *slots[i]);
  hand.Approve(*tiles.back());
}

/// Only an answer ends a bubble level's hint, so it stands between the bubbles.
Template BetweenTheBubbles(Template build, float y) {
  // Wraps a page builder. The page must already hang below a CommonUI_Affordance when it is built,
  // as the lookup goes through its parents; that is why only hints are wrapped, and the guide uses
  // the plain builders.
  return [build = std::move(build), y](Node& page) {
    build(page);
    page.GetInParents<Container::CommonUI_Affordance>()->StandAside({0, y}, 0.52F);
  };
}

}  // namespace

std::vector<Template> GuidePages() { return {BuildSoundPage, BuildWordPage, BuildSentencePage}; }

std::vector<Template> HintPages() {
  constexpr float kOverTheDiver = 195;
  constexpr float kUnderTheFish = -135;
  // The heights differ because the pages leave different gaps: the sound page has its free space
  // above the diver, the word page below the fish. The sentence page has no pair of bubbles and
  // stays as it is.
  return {BetweenTheBubbles(BuildSoundPage, kOverTheDiver), BetweenTheBubbles(BuildWordPage, kUnderTheFish),
          BuildSentencePage};
}

}  // namespace lyrabee::UnderWater
