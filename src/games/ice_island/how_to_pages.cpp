/*
 * Lays out small copies of the stages, and scripts a hand that plays one right answer on each. A
 * page is first filled from back to front with scenery and examples, and then AddDemonstration
 * gets the steps in the order in which they are to be acted. The two skating pages share one
 * builder that mirrors itself by a sign.
 */
#include "games/ice_island/how_to_pages.h"

#include <array>

#include "games/ice_island/scenery.h"
#include "shell/kit/cards.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::IceLand {
namespace {

// Returns the outer node and not the picture that AddFloe gives back, so that placing or moving
// the example takes the whole floe along.
Placed<Node> AddExample(Node& page, const std::string& icon) {
  auto example = page.Add("Example").Scaled(1.25).Sized(300, 260);
  AddFloe(example, 0)->SetArt("noto:" + icon);
  return example;
}

/// `side` is -1 when the floe to reach is on the left, and 1 on the right.
void BuildSkatePage(Node& page, float side, const std::string& word, const std::string& icon) {
  AddRink(page);
  AddHorizon(page);
  auto sign = AddWordSign(page).At(0, 330).Scaled(1.3);
  kit::LabelOn(sign).SetText(word);
  // The wrong picture lies opposite the floe to reach.
  AddExample(page, "banana").At(-side * 500, 0);
  auto floe = AddExample(page, icon).At(side * 500, 0);
  auto penguin = AddPenguin(page, "Skating").At(0, -510).Scaled(0.5);
  // With a side of 1 the hand swipes from x -200 to 400, and the penguin slides to 500, below the
  // right floe, which then comes down to it. With -1 the same x values change sign.
  AddDemonstration(page)
      .Look(sign)
      .Swipe({-side * 200, -300}, {side * 400, -300})
      .Move(penguin, {side * 500, -510})
      .Move(floe, {side * 500, -120})
      .Approve(floe);
}

}  // namespace

void BuildSoundPage(Node& page) {
  AddSea(page);
  AddHorizon(page);
  AddIsland(page);
  AddPenguin(page, "BackIdle").At(0, -460).Scaled(0.44);
  auto speaker = AddSpeakerSign(page).At(-600, 300);
  AddExample(page, "banana").At(-540, -110);
  AddExample(page, "fish").At(0, 60);
  auto apple = AddExample(page, "red-apple").At(540, -70);
  AddDemonstration(page).Listen(speaker).Tap(apple).Approve(apple);
}

void BuildSkateLeftPage(Node& page) { BuildSkatePage(page, -1, "[C00000]a[-]pple", "red-apple"); }

void BuildSkateRightPage(Node& page) { BuildSkatePage(page, 1, "[C00000]f[-]ish", "fish"); }

void BuildSentencePage(Node& page) {
  constexpr std::array kWords = {"I", "like", "fish."};
  // The column of each word's block. The blocks read "like", "fish.", "I" from left to right, so
  // the hand has something to sort.
  constexpr std::array kMixedColumns = {1, -1, 0};
  constexpr float kScale = 1.5;
  constexpr float kPitch = 440;

  AddSea(page);
  AddHorizon(page);
  AddIceField(page);
  AddPenguin(page, "sentenceIdle").At(-780, -110).Scaled(0.5);
  auto speaker = AddSpeakerSign(page).At(0, 290);
  std::vector<Node*> hollows;
  // Going from left to right makes hollows[i] the place of word i. The hollows are added before
  // the blocks, so a dragged block passes in front of them.
  for (int column = -1; column <= 1; ++column) {
    hollows.push_back(&AddHollow(page, "Hollow").At(kPitch * column, -110).Scaled(kScale).GetNode());
  }
  std::vector<Node*> blocks;
  for (int i = 0; i < std::ssize(kWords); ++i) {
    blocks.push_back(
        &AddIceBlock(page, "Block").At(kPitch * kMixedColumns[i], -380).Scaled(kScale).GetNode());
    kit::LabelOn(*blocks.back()).SetText(kWords[i]);
  }

  Demonstration& hand = AddDemonstration(page).Listen(speaker);
  // Drags in the order of the sentence, whatever the columns: "I" goes first, from x 440 to -440.
  for (int i = 0; i < std::ssize(kWords); ++i) hand.Drag(*blocks[i], *hollows[i]);
  hand.Approve(*blocks.back());
}

}  // namespace lyrabee::IceLand
