/*
 * Builds the pages that act out how each rain stage is played. A page first sets up the pieces of
 * its stage, then chains the steps of a demonstration that points at them. The two word pages
 * share one builder and differ in which cloud holds the answer, while the sentence page passes its
 * own piece makers to a shared demonstration.
 */
#include "games/rain/how_to_pages.h"

#include <array>

#include "engine/animation/animator.h"
#include "games/rain/scenery.h"
#include "games/stage_template/stage_pieces.h"
#include "shell/kit/cards.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::Rainy {
namespace {

constexpr std::array<Vec2, 3> kCloudPlaces = {{{-520, 270}, {40, 270}, {600, 270}}};

// The frog's node is hidden until something shows it, and no stage intro does that on a page.
Frog AddSittingFrog(Node& page, Vec2 place, float scale) {
  Frog frog = AddFrog(page, place, scale);
  frog.froggy->SetActive(true);
  return frog;
}

// Captures the animator itself and not `frog`, which is a local of the page builder and gone once
// that returns. `state` is kept as a bare pointer, so pass a literal.
Action<> Plays(const Frog& frog, const char* state) {
  return {frog.characterAnim, [&animator = *frog.characterAnim, state] { animator.Play(state); }};
}

/// The apple is in the middle cloud for `side` 0, and in the right one for 1.
void BuildWordPage(Node& page, int side) {
  constexpr Vec2 kFrog{180, -480};
  constexpr Vec2 kFinger{560, -190};
  constexpr float kSlide = 240;
  const int answer = 1 + side;

  AddPond(page);
  auto line = AddAimLine(page, "AimLine", kFrog + Vec2{0, 260}, kCloudPlaces[answer]);
  std::array icons = {"noto:banana", "noto:grapes", "noto:grapes"};
  // Replaces one of the grapes: the row reads banana, apple, grapes for `side` 0 and banana,
  // grapes, apple for 1.
  icons[answer] = "noto:red-apple";
  std::array<Node*, kCloudPlaces.size()> clouds{};
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    clouds[i] =
        &page.Add<Picture>("Cloud", "games/rain/picture_cloud").At(kCloudPlaces[i]).Scaled(1.3).GetNode();
    kit::WordPicture(*clouds[i], "Picture", 190)->SetArt(icons[i]);
  }
  auto lotus = AddLotus(page).At(-520, -260).Scaled(1.35);
  AddLotusWord(lotus)->SetText("[C00000]a[-][FFFFFF]pple[-]");
  const Frog frog = AddSittingFrog(page, kFrog, 0.7);
  auto arrows = page.Add<Picture>("Arrows", "games/rain/aim_guide").At(kFrog + Vec2{0, 150});

  // For `side` 0 the slide ends where the finger already is, so it just holds still; for 1 it goes
  // from x 560 to 800.
  AddDemonstration(page)
      .Look(lotus)
      .Hold(kFinger, 0.5)
      .Do(Plays(frog, "Attack"))
      .Reveal(arrows)
      .Reveal(line)
      .Slide(kFinger + Vec2{kSlide * side, 0})
      .LetGo()
      .Do(Plays(frog, "Grate"))
      .Approve(*clouds[answer]);
}

}  // namespace

void BuildSoundPage(Node& page) {
  AddPond(page);
  const Frog frog = AddSittingFrog(page, {620, -420}, 0.9);
  auto speaker = AddSpeakerSign(page).At(-620, 260);
  AddExampleBubble(page, "banana").At(-520, -220);
  auto apple = AddExampleBubble(page, "red-apple").At(-20, 80);
  AddDemonstration(page).Listen(speaker).Tap(apple).Do(Plays(frog, "Grate")).Approve(apple);
}

void BuildHoldPage(Node& page) { BuildWordPage(page, 0); }
void BuildAimPage(Node& page) { BuildWordPage(page, 1); }

void BuildSentencePage(Node& page) {
  AddPond(page);
  AddSittingFrog(page, {640, 10}, 0.6);
  AddRaft(page, 1130).At(0, -70).Scaled(1.5);
  // The blanks share the raft's centre, so that they lie on it.
  AddSentenceDemonstration(page, {.add_blank = AddSlot,
                                  .add_piece = AddPiece,
                                  .speaker = {0, 300},
                                  .blanks = {0, -70},
                                  .pieces = {0, -385}});
}

}  // namespace lyrabee::Rainy
