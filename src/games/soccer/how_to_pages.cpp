/*
 * Builds the pages that show how each soccer stage is played. Each page sets up a stadium with a
 * keeper and then has a demonstration act on it; its gestures refer to nodes of the page, so these
 * have to be added first.
 */
#include "engine/widgets/label.h"
#include "games/quiz/quiz_layout.h"
#include "games/soccer/soccer_scene.h"
#include "shell/kit/cards.h"
#include "shell/kit/text.h"
#include "shell/overlay/how_to.h"

// What each stage's guide and idle hint act out.
namespace lyrabee::Soccer {
namespace {

// `icon` is the name without its `noto:` prefix. The node is returned so that a gesture can point
// at it.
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
  // Only the right target is kept, for the tap and the approval. The banana is there as the wrong
  // choice.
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
  AddStadium(page);
  AddKeeper(page, "Keeper", false);
  // The whole sentence demonstration comes from the quiz code; only the tile art, text colour and
  // height are set here.
  Quiz::AddSentenceDemonstration(page, {.tile_art = "games/soccer/tile", .prefix = "[000000]", .y = -330});
}

}  // namespace lyrabee::Soccer
