/*
 * Assembles the node tree that the quiz stages share and wires its components together. The state
 * nodes start hidden, and nothing here starts a stage; the components switch the nodes on and off
 * later. AddStageFrame creates the nodes first and then attaches the components in the order in
 * which they need one another, from title to ready state to game start.
 */
#include "games/quiz/quiz_layout.h"

#include <array>

#include "engine/pressable.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/overlay/activity_game_title.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::Quiz {

QuizBoard& AddBoard(Node& scene, Variant variant) {
  auto block = AddBlocker(scene, "Block").Hidden();
  return scene.Attach<QuizBoard>({.variant = std::move(variant), .block = block.GetNode()});
}

StageFrame AddStageFrame(Node& stage, QuizBoard& board, const FrameLook& look) {
  StageFrame frame{.game = stage.Add("GameState").Hidden()};
  // Stays an empty reference otherwise, which StateManager tests before it uses it.
  if (look.with_animation_state) frame.animation = stage.Add("AnimationState").Hidden();
  frame.result = stage.Add("ResultState").Hidden();

  auto ready = stage.Add("ReadyState").Hidden();
  frame.ready = ready;
  // Start and intro exist as plain nodes before they get their components, because the title
  // refers to both and the game start in turn needs the ready state.
  auto start = ready.Add("GameStart").Hidden();
  auto intro = ready.Add("Intro").Hidden();
  // The wrapped page serves the guide here and the idle hint through ReadyState, so Home fades in
  // both.
  const Template page = IntroPage(look.page);
  auto guide = AddActivityGuide(intro, {page});
  auto title_object = ready.Add("Title").Hidden();
  auto card = AddActivityGameTitle(title_object);

  auto& title = title_object.GetNode().Attach<Title>(
      {.card = card, ._introObject = intro, ._gameStartObject = start, .game = board.GetVariant().game});
  intro.GetNode().Attach<Intro>({.guide = guide, ._gameStart = start});
  auto& ready_state = ready.GetNode().Attach<ReadyState>({.board = board,
                                                          ._titleObject = title,
                                                          ._introObject = intro,
                                                          ._startObject = start,
                                                          ._gameState = frame.game,
                                                          ._stageNumber = look.number,
                                                          .guide_page = page});
  start.GetNode().Attach<GameStart>({.board = board, ._readyState = ready_state});
  // Handed back so that the caller can still set the title's public fields, such as _pandaObject.
  frame.title = title;
  stage.Attach<StateManager>(
      {.board = board,
       ._stageNumber = look.number,
       ._readyState = frame.ready,
       ._gameState = frame.game,
       ._resultState = frame.result,
       ._animationState = frame.animation,
       .playable = look.number == GLOBAL::GAME_STAGE_COUNT ? HasSentences : HasPictureQuestions});
  return frame;
}

void AddSentenceDemonstration(Node& page, const ExampleRow& row) {
  constexpr std::array kWords = {"I", "like", "apples."};
  constexpr std::array kMixed = {1, 2, 0};
  // With tiles 380 wide this leaves a gap of 40. Subtracting 1 from a slot centres the row, with
  // slots 0, 1 and 2 at -420, 0 and 420.
  constexpr float kPitch = 420;
  constexpr Vec2 kTile{380, 200};
  auto speaker = AddSpeakerSign(page).At(row.speaker);
  std::array<Node*, kWords.size()> tiles{};
  std::array<Node*, kWords.size()> places{};
  for (int i = 0; i < std::ssize(kWords); ++i) {
    auto tile =
        kit::Tile(page, "Tile", kTile, row.tile_art).At(kPitch * static_cast<float>(kMixed[i] - 1), row.y);
    kit::LabelOn(tile).SetText(row.prefix + kWords[i]);
    tiles[i] = &tile.GetNode();
    // An empty node that marks where word i belongs, as a target for the moves below.
    places[i] = &page.Add("Place").At(kPitch * static_cast<float>(i - 1), row.y).GetNode();
  }
  auto done = page.Add<Picture>("Done", "shell/kit/button-round").At(760, row.y);
  done.Add<Picture>("Tick", kit::GlyphArt(kit::kDone.glyph)).Sized(90, 90);
  // The last word travels from -420 to 420; then "I" moves from 0 to -420 and "like" from 420 to
  // 0, which gives the sentence its right order.
  AddDemonstration(page)
      .Listen(speaker)
      .Drag(*tiles[2], *places[2])
      .Move(*tiles[0], places[0]->Position(), 0.3)
      .Move(*tiles[1], places[1]->Position(), 0.3)
      .Tap(done.GetNode())
      .Approve(*tiles[2]);
}

}  // namespace lyrabee::Quiz
