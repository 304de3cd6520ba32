/*
 * Builds the demonstration page of each space stage. A page is laid out from pictures first, then
 * AddDemonstration gets a chain of steps that refer to those nodes. The sound page shows words of
 * the current lesson on ready ships, the word page uses fixed examples, and the sentence page
 * leaves the acting to the quiz's shared demonstration.
 */
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "games/quiz/quiz_layout.h"
#include "games/space/ready_ship.h"
#include "games/space/space_scene.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/text.h"
#include "shell/overlay/how_to.h"

// What each stage's guide and idle hint act out.
namespace lyrabee::SpaceInvaders {
namespace {

// The icon is fixed by name and does not depend on the lesson: "banana" becomes the art
// "noto:banana".
Node& AddExampleShip(Node& page, const char* icon, Vec2 place) {
  const BuiltShip ship = AddShip(page, "Ship", 0.9F);
  ship.picture->SetArt(std::string("noto:") + icon);
  ship.node->SetPosition(place);
  return *ship.node;
}

/// A ship with a picture of the lesson, floating.
Node& AddReadyShip(Node& page, Vec2 place) {
  const BuiltShip ship = AddShip(page, "ReadyShip", 0.9F);
  // The position must be set before ReadyShip is attached, because its OnAttach stores it as the
  // place to return to on every showing.
  ship.node->SetPosition(place);
  ship.node->Attach<ReadyShip>({._sprite = ship.picture, .body = ship.node->Find("Body")});
  return *ship.node;
}

}  // namespace

void BuildSoundPage(Node& page) {
  page.Add<Picture>("Surface", "games/space/moon");
  page.Add<Picture>("Jail", "games/space/jail").At(-480, -170).Scaled(1.2F);
  auto speaker = AddSpeakerSign(page).At(640, -330);
  AddReadyShip(page, {540, 230});
  Node& apple = AddReadyShip(page, {60, 250});
  // An empty node that serves as the end point of the drag, 20 below the jail picture's own
  // position.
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
  // The bracket codes colour the first letter dark red and end after it, so the rest keeps the
  // line's white.
  word->SetText("[C00000]a[-]pple");
  AddDemonstration(page).Look(word.GetNode()).Drag(apple, sight.GetNode()).Approve(apple);
}

void BuildSentencePage(Node& page) {
  page.Add<Picture>("Site", "games/space/city_site");
  Quiz::AddSentenceDemonstration(page, {.tile_art = "games/space/tile"});
}

}  // namespace lyrabee::SpaceInvaders
