#include "games/train/how_to_pages.h"

#include <array>

#include "games/train/scenery.h"
#include "shell/kit/cards.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::Train {
namespace {

Placed<Picture> AddExample(Node& page, const std::string& icon) {
  auto bubble = kit::Bubble(page, "Example").Scaled(1.3);
  kit::PictureOn(bubble).SetArt("noto:" + icon);
  return bubble;
}

}  // namespace

void BuildSoundPage(Node& page) {
  AddSky(page);
  AddCountry(page);
  AddTrain(page, "Train", {}).train.At(540, kRailY);
  auto speaker = AddSpeakerSign(page).At(-600, 220);
  AddExample(page, "banana").At(480, 280);
  auto apple = AddExample(page, "red-apple").At(-40, 250);
  AddDemonstration(page).Listen(speaker).Tap(apple).Move(apple, {-93, -10}).Approve(apple);
}

void BuildWordPage(Node& page) {
  AddSky(page);
  AddCountry(page);
  AddTrain(page, "Train", {.scale = 0.84, .faces_left = true}).train.At(40, kRailY);
  auto rock = AddRock(page).At(-560, -130).Scaled(1.4);
  kit::LabelOn(rock).SetText("[FF0000]a[-]pple");
  AddExample(page, "banana").At(720, 50);
  auto apple = AddExample(page, "red-apple").At(290, 50);
  AddDemonstration(page).Look(rock).Drag(apple, rock).Approve(apple);
}

void BuildSentencePage(Node& page) {
  constexpr std::array kWords = {"I", "like", "apples."};
  constexpr std::array kMixedPlaces = {1, 2, 0};
  constexpr float kScale = 1.5;
  constexpr float kPitch = 480;
  const auto place = [](Node& plank, int column, float y) {
    SetPlankWidth(plank, kPitch / kScale - 10);
    plank.SetScale(kScale);
    plank.SetPosition({-320 + kPitch * column, y});
  };

  AddSky(page);
  AddGorge(page);
  AddTrain(page, "Train", {.scale = 0.7}).train.At(-720, -62);
  auto speaker = AddSpeakerSign(page).At(160, 280);
  std::vector<Node*> gaps;
  std::vector<Node*> planks;
  for (int i = 0; i < std::ssize(kWords); ++i) {
    gaps.push_back(&AddPlankGap(page, "Gap").GetNode());
    place(*gaps.back(), i, -130);
  }
  for (int i = 0; i < std::ssize(kWords); ++i) {
    planks.push_back(&AddPlank(page, "Plank").GetNode());
    kit::LabelOn(*planks.back()).SetText(kWords[i]);
    place(*planks.back(), kMixedPlaces[i], -370);
  }

  Demonstration& hand = AddDemonstration(page).Listen(speaker);
  for (int i = 0; i < std::ssize(kWords); ++i) hand.Drag(*planks[i], *gaps[i]);
  hand.Approve(*planks.back());
}

}  // namespace lyrabee::Train
