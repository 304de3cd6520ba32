/*
 * Puts the scene together for the current course step. The background comes first, since its
 * variant also sets the look of the games of steps 2 and 3. The game is then built hidden and
 * handed to the carousel, which shows it once the words have been introduced.
 */
#include "activities/word_recognition/word_scene.h"

#include <fmt/core.h>

#include "activities/word_recognition/bg.h"
#include "activities/word_recognition/game_layouts.h"
#include "activities/word_recognition/word_introduce.h"
#include "core/account/lesson_manager.h"
#include "engine/sounds.h"
#include "engine/widgets/layout.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/kit/text.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/feedback.h"

namespace lyrabee::ListenAndChoose {
namespace {

constexpr float kLineY = 262;

void BuildBackground(Node& parent, int step, int variant) {
  // Variants count from 0 but the pictures from 1, so step 2 with variant 0 uses "background-2-1".
  parent.Add<Picture>("Picture", Own(fmt::format("background-{}-{}", step, variant + 1)));
}

/// A card on a peg. The cell stands at the peg, so that the card grows about it.
void BuildCell(Node& cell) {
  auto card = cell.Add<Picture>("Card", Own("carousel-card")).At(0, -228);
  auto picture = kit::WordPicture(card, "Picture", 230).At(0, 48);
  picture.With<Sway>(kit::Bob(0.37 * cell.SiblingIndex()));
  // The label starts out empty; WordIntroduce calls Init right after spawning the cell, and that
  // sets the word and its picture.
  cell.Attach<IntroduceItem>(
      {._sprite = picture, ._label = kit::Line(card, "Text", {}, kit::LearningText(84), 420).At(0, -168)});
}

void AddCarousel(Node& scene, Ref<Node> game) {
  auto carousel = scene.Add("Carousel");
  carousel.Add<Picture>("Line", Own("carousel-line")).At(0, kLineY);
  // Stands at the same height as the line, so that the pegs, which are the origins of the cells,
  // lie on it.
  auto scroll = carousel.Add("Scroll").At(0, kLineY);
  auto host = carousel.Add("Host").At(-640, -505).Scaled(0.4);
  kit::Shadow(host, 420);
  kit::Panda(host, "Panda", "Point");
  // NextIntroduce reads the cell width back from this grid as its scroll step, so changing the 600
  // changes the spacing and the scrolling together.
  carousel.Attach<WordIntroduce>({._scrollView = scroll,
                                  .grid = scroll.Add<Grid>("Cells", {.cell = {600, 0}, .pivot = {0, 1}}),
                                  .cell = BuildCell,
                                  .game = std::move(game)});
}

Ref<Node> AddGame(Node& scene, int step, int variant) {
  // A step outside the range has no game. The null goes through AddCarousel to SetIntroduce, which
  // then only hides the carousel at the end.
  if (step < 1 || step > GLOBAL::MAX_STEP_COUNT) return nullptr;
  Node& game = scene.Add("Game").Hidden();
  if (step == 1) BuildStep01(game);
  if (step == 2) BuildStep02(game, variant);
  if (step == 3) BuildStep03(game, variant);
  return game;
}

}  // namespace

void BuildScene(Node& scene) {
  const int step = Container::LessonManager::Instance().CurStep;
  auto background = scene.Add<BG>("Background", {Sound(Own("music")), BuildBackground});
  // Must come before randNum is read below, so that the game is built for the variant the
  // background shows.
  background->init(step);
  AddCarousel(scene, AddGame(scene, step, background->randNum));
  // In the sky, clear of the picture or the face that has just been picked.
  Container::CommonUI::Instance().objFeedback->PlaceWords({0, 280});
}

}  // namespace lyrabee::ListenAndChoose
