#include "engine/widgets/label.h"
#include "games/soccer/soccer_scene.h"
#include "shell/kit/cards.h"
#include "shell/kit/text.h"
#include "shell/overlay/how_to.h"

// What each stage's guide and idle hint act out.
namespace lyrabee::Soccer {
namespace {

Node& AddExampleTarget(Node& page, const char* icon, Vec2 place) {
  auto target = page.Add<Picture>("Target", "games/soccer/target").At(place).Scaled(1.1F);
  kit::WordPicture(target, "Picture", 190).At(0, 8)->SetArt(std::string("noto:") + icon);
  return target.GetNode();
}

}  // namespace

void BuildSoundPage(Node& page) {
  AddStadium(page);
  AddKeeper(page, "Keeper", true);
  auto speaker = AddSpeakerSign(page).At(700, -330);
  AddExampleTarget(page, "banana", {-420, 150});
  Node& apple = AddExampleTarget(page, "red-apple", {420, 150});
  AddDemonstration(page).Listen(speaker).Tap(apple).Approve(apple);
}

void BuildWordPage(Node& page) {
  AddStadium(page);
  AddKeeper(page, "Keeper", false);
  auto board = page.Add<Picture>("WordBoard", "games/soccer/word_board").At(560, -400);
  auto word = kit::Line(board, "Text", {}, kit::LearningText(120, kWhite), 480).At(0, 6);
  word->SetText("[f00000]a[-]pple");
  Node& apple = AddExampleTarget(page, "red-apple", {-420, 150});
  AddExampleTarget(page, "banana", {420, 150});
  AddDemonstration(page).Look(board.GetNode()).Tap(apple).Approve(apple);
}

void BuildSentencePage(Node& page) {
  constexpr std::array kWords = {"I", "like", "apples."};
  constexpr std::array kMixed = {1, 2, 0};
  constexpr float kPitch = 420;
  AddStadium(page);
  auto speaker = AddSpeakerSign(page).At(-700, 300);
  std::array<Node*, kWords.size()> tiles{};
  std::array<Node*, kWords.size()> places{};
  for (int i = 0; i < std::ssize(kWords); ++i) {
    auto tile = kit::Tile(page, "Tile", {380, 200}, "games/soccer/tile").At(kPitch * (kMixed[i] - 1), -330);
    kit::LabelOn(tile).SetText(std::string("[000000]") + kWords[i]);
    tiles[i] = &tile.GetNode();
    places[i] = &page.Add("Place").At(kPitch * (i - 1), -330).GetNode();
  }
  auto done = page.Add<Picture>("Done", "shell/kit/button-round").At(760, -330);
  // The last word goes to the end, and the others make room.
  AddDemonstration(page)
      .Listen(speaker)
      .Drag(*tiles[2], *places[2])
      .Move(*tiles[0], places[0]->Position(), 0.3)
      .Move(*tiles[1], places[1]->Position(), 0.3)
      .Tap(done.GetNode())
      .Approve(*tiles[2]);
}

}  // namespace lyrabee::Soccer
