/*
 * Builds the node tree of the sentence stage and connects its components. The tile row, the
 * buttons and the cover come first, then the scoreboard, then the goal and save scenes, because
 * each scene needs the result state and that needs the game state. The game state is therefore
 * built without its listen button and animation state, and gets both from Link at the very end.
 * Both scenes come from one helper and differ only in name, flight, crowd sound and the goal flag.
 */
#include "engine/pressable.h"
#include "engine/sounds.h"
#include "engine/widgets/button.h"
#include "games/quiz/quiz_layout.h"
#include "games/soccer/picture_stage.h"
#include "games/soccer/sentence_stage.h"
#include "games/soccer/soccer_scene.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::Soccer {
namespace {

constexpr float kRowX = 0;
constexpr float kRowY = -400;
// The width also goes to the grid as least_width, so the row and the tiles work from the same
// number.
constexpr Vec2 kTileSize{244, 124};

/// A goal or a save: its own keeper and its own ball.
SentenceScene& AddScene(Node& parent, const char* name, bool goal, SentenceResultState& result) {
  // Hidden at first, because enabling the node starts the timers of the keeper, the ball and the
  // scene.
  auto scene = parent.Add(name).Hidden();
  // False here and true for the kicker make the boy the one who shoots, as in the word stage.
  auto keeper = AddKeeper(scene, "GoalKeeper", false);
  auto& goalkeeper = keeper.GetNode().Attach<SentenceGoalKeeper>({._animation = keeper});
  AddKicker(scene, true, "Kick");
  auto ball = AddBall(scene);
  // The flight plays on the ball's child and not on the ball node, so AddBall has to provide a
  // child called Body with a Puppet on it.
  auto* flight = ball->Find("Body")->Get<Puppet>();
  ball.GetNode().Attach<SentenceBall>(
      {._soundBallHit = Sound("games/soccer/kick"), ._animtaion = flight, .flight = goal ? "Goal" : "Save"});
  return scene.GetNode().Attach<SentenceScene>(
      {._resultState = result,
       .keeper = goalkeeper,
       .crowd = Sound(goal ? "games/soccer/wow" : "games/soccer/sigh"),
       .goal = goal});
}

}  // namespace

// Takes no next node, unlike the picture stages, since nothing follows this stage.
void BuildSentenceStage(Node& stage, Quiz::QuizBoard& board) {
  const Quiz::StageFrame frame = Quiz::AddStageFrame(
      stage, board, {.number = 3, .page = BuildSentencePage, .with_animation_state = true});
  auto field = stage.Add("Field");
  // Puts the stadium before the frame's nodes, which have been added already.
  field->SetSiblingIndex(0);
  AddStadium(field);

  Node& game = *frame.game;
  Node& result = *frame.result;
  Node& animation = *frame.animation;

  AddKeeper(game, "Keeper", false);
  auto grid = game.Add("Grid");
  auto row = grid.Add("Row").At(kRowX, kRowY);
  // Attached before the tiles exist, because each tile takes a reference to this grid; the
  // finished list goes back through SetItems.
  auto& tiles = row.GetNode().Attach<Quiz::SentenceTempGrid>({.least_width = kTileSize.x});
  auto listen = kit::RoundButton(grid, "Listen", kit::kListen).At(kit::kBottomLeft);
  auto done = kit::RoundButton(grid, "Done", kit::kDone).At(kit::kBottomRight);
  auto block_node = game.Add("Block");
  // Added after the grid, so the cover is the later sibling and can lie over the tiles and both
  // buttons.
  auto blocker = AddBlocker(block_node, "Cover").Hidden();
  auto& block = block_node.GetNode().Attach<Block>({._block = blocker.GetNode()});

  // _animationState and _listenButton are left unset here; neither component exists yet.
  auto& state = game.Attach<SentenceGameState>({.board = board,
                                                ._block = block,
                                                ._itemManager = tiles,
                                                ._soundTrue = Sound("games/soccer/right"),
                                                ._soundFalse = Sound("games/soccer/wrong")});
  std::vector<Ref<Quiz::SentenceDragItem>> items;
  // The tiles are made once, kMostTiles of them, and reused: each question hands its slices to the
  // same grid through Deal.
  for (int i = 0; i < kMostTiles; ++i) {
    auto tile = kit::Tile(row, "Piece" + std::to_string(i + 1), kTileSize, "games/soccer/tile");
    items.emplace_back(&tile.GetNode().Attach<Quiz::SentenceDragItem>(
        {._grid = tiles, ._label = kit::LabelOn(tile), .prefix = "[000000]"}));
  }
  tiles.SetItems(std::move(items));
  // Gives the grid the two block methods as callbacks, so it can cover and uncover the stage
  // without knowing Block.
  tiles.SetHooks({&block, &Block::EnableBlock}, {&block, &Block::DisableBlock});
  // The listen button gets the cover node itself and not the Block, so two paths switch the same
  // cover; a change to it has to suit both.
  auto& listen_button = listen.GetNode().Attach<SentenceListenButton>(
      {._gameState = state, ._button = listen, ._blocker = blocker.GetNode()});
  done->SetOnClick({&state, &SentenceGameState::CompleteSentence});

  // The scoreboard, and the keeper's last word.
  auto dim = result.Add<Swatch>("Dim", Color{0, 0, 0}).Sized(kDesignSize).Faded(0.35F);
  dim.GetNode().Attach<Pressable>();
  const Scoreboard scoreboard = AddScoreboard(result);
  std::vector<Ref<Node>> keepers;
  // The order is fixed by kWonKeeper = 0 and kLostKeeper = 2 in the stage's code. Dropping Ready
  // would move JumpProvoke to place 1, and at(2) would throw on a loss.
  for (const char* clip : {"Cry", "Ready", "JumpProvoke"}) {
    auto keeper = AddKeeper(result, std::string("Keeper") + clip, false, 0.7F, clip);
    keeper.GetNode().SetPosition({560, -330});
    // Hidden until ResultAction picks one for the end; the three share one spot, so two at once
    // would overlap.
    keepers.emplace_back(keeper.Hidden().GetNode());
  }
  auto& result_state = result.Attach<SentenceResultState>({._gameState = state,
                                                           ._animationState = animation,
                                                           ._playerScoreLabel = scoreboard.player,
                                                           ._enemyScoreLabel = scoreboard.enemy,
                                                           ._soundWowLong = Sound("games/soccer/wow_long"),
                                                           ._soundJeer = Sound("games/soccer/jeer"),
                                                           .objKeepers = keepers});

  SentenceScene& goal = AddScene(animation, "Success", true, result_state);
  SentenceScene& save = AddScene(animation, "Fail", false, result_state);
  // Sits on the parent of both scenes, so switching that one node off hides whichever scene was
  // playing.
  auto& animation_state = animation.Attach<SentenceAnimationState>(
      {._successObject = goal.GetNode(), ._failObject = save.GetNode()});
  // Has to happen before the game node is enabled, because its OnEnable plays the listen button's
  // sound and resets the scenes.
  state.Link(animation_state, listen_button);
}

}  // namespace lyrabee::Soccer
