#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "games/space/space_scene.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/text.h"
#include "shell/overlay/how_to.h"

// What each stage's guide and idle hint act out.
namespace lyrabee::SpaceInvaders {
namespace {

Node& AddExampleShip(Node& page, const char* icon, Vec2 place) {
  const BuiltShip ship = AddShip(page, "Ship", 0.9F);
  ship.picture->SetArt(std::string("noto:") + icon);
  ship.node->SetPosition(place);
  return *ship.node;
}

}  // namespace

void BuildSoundPage(Node& page) {
  AddDeepSpace(page);
  page.Add<Picture>("Surface", "games/space/moon");
  page.Add<Picture>("Jail", "games/space/jail").At(-480, -170).Scaled(1.2F);
  auto speaker = AddSpeakerSign(page).At(640, -330);
  AddExampleShip(page, "banana", {540, 230});
  Node& apple = AddExampleShip(page, "red-apple", {60, 250});
  Node& jail_door = *page.Add("JailDoor").At(-480, -190);
  AddDemonstration(page).Listen(speaker).Drag(apple, jail_door).Approve(apple);
}

void BuildWordPage(Node& page) {
  AddDeepSpace(page);
  auto sight = page.Add<Picture>("Sight", "games/space/sight").At(0, 130);
  Node& apple = AddExampleShip(page, "red-apple", {-560, 130});
  AddExampleShip(page, "banana", {480, 130});
  auto cockpit = page.Add<Picture>("Cockpit", "games/space/cockpit").At(0, -350).Scaled(1.1F);
  auto word = kit::Line(cockpit, "Text", {}, kit::LearningText(110, kWhite), 540).At(0, -50);
  word->SetText("[C00000]a[-]pple");
  AddDemonstration(page).Look(word.GetNode()).Drag(apple, sight.GetNode()).Approve(apple);
}

void BuildSentencePage(Node& page) {
  constexpr std::array kWords = {"I", "like", "apples."};
  constexpr std::array kMixed = {1, 2, 0};
  constexpr float kPitch = 420;
  page.Add<Picture>("Site", "games/space/city_site");
  auto speaker = AddSpeakerSign(page).At(-700, 300);
  std::array<Node*, kWords.size()> tiles{};
  std::array<Node*, kWords.size()> places{};
  for (int i = 0; i < std::ssize(kWords); ++i) {
    auto tile = kit::Tile(page, "Tile", {380, 200}, "games/space/tile").At(kPitch * (kMixed[i] - 1), -300);
    kit::LabelOn(tile).SetText(kWords[i]);
    tiles[i] = &tile.GetNode();
    places[i] = &page.Add("Place").At(kPitch * (i - 1), -300).GetNode();
  }
  auto done = page.Add<Picture>("Done", "shell/kit/button-round").At(760, -300);
  // The last word goes to the end, and the others make room.
  AddDemonstration(page)
      .Listen(speaker)
      .Drag(*tiles[2], *places[2])
      .Move(*tiles[0], places[0]->Position(), 0.3)
      .Move(*tiles[1], places[1]->Position(), 0.3)
      .Tap(done.GetNode())
      .Approve(*tiles[2]);
}

}  // namespace lyrabee::SpaceInvaders
