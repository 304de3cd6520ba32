/*
 * Builds the nodes of the sentence stage and wires their components together. The city goes behind
 * the game, and the panda, saucers, friends and black screen are added over it. The game state and
 * the action refer to each other, and so do the tile grid and its tiles, so in both cases one link
 * is set only after the two sides exist. From then on the Listen button plays the sentence and the
 * Done button calls CompleteSentence.
 */
#include "engine/animation/motion.h"
#include "engine/animation/puppet.h"
#include "engine/sounds.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "games/quiz/quiz_layout.h"
#include "games/space/effects.h"
#include "games/space/sentence_stage.h"
#include "games/space/space_scene.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/common_ui.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::SpaceInvaders {
namespace {

constexpr float kBuildingScale = 0.75F;
// The index of a pad also picks the picture, so a fourth pad needs a building_4, and the mill
// wings belong to index 1.
constexpr std::array<float, 3> kPads = {-345, 34, 418};
constexpr float kPadY = -98;
constexpr float kRowY = -390;
constexpr float kRowX = 0;
constexpr Vec2 kTileSize{244, 124};

// With grows set, each building starts hidden and gets a SentenceCity that takes it from a scale
// of 0.1 to 0.75 when it is shown. Otherwise it stands at full size from the start.
std::vector<Ref<Node>> AddBuildings(Node& parent, bool grows) {
  std::vector<Ref<Node>> buildings;
  for (int i = 0; i < std::ssize(kPads); ++i) {
    auto building =
        parent
            .Add<Picture>("Building" + std::to_string(i + 1), "games/space/building_" + std::to_string(i + 1))
            .Pivoted(0.5, 0)
            .At(kPads[i], kPadY - 16)
            .Scaled(kBuildingScale);
    // The wings are a child of the building, so they grow along with it and end at 0.7 * 0.75 =
    // 0.525 of their art size.
    if (i == 1) {
      building.Add<Picture>("Wings", "games/space/mill_wings")
          .At(0, 360)
          .Scaled(0.7F)
          .With<Spin>({.degrees_per_second = -60});
    }
    if (grows)
      building.Hidden().GetNode().Attach<SentenceCity>(
          {._defaultSize = {0.1F, 0.1F}, ._afterSize = {kBuildingScale, kBuildingScale}});
    buildings.emplace_back(building.GetNode());
  }
  return buildings;
}

std::vector<Ref<Alien>> AddAliens(Node& parent) {
  constexpr std::array<Vec2, 3> kTargets = {Vec2{-520, 300}, Vec2{20, 260}, Vec2{540, 290}};
  std::vector<Ref<Alien>> aliens;
  for (int i = 0; i < std::ssize(kTargets); ++i) {
    // Home and target share one x, so the first saucer goes between (-520, 760) and (-520, 300).
    // Alien::OnAttach stores the node's position as home, so the saucer must be placed before the
    // Alien is attached.
    auto saucer = parent.Add<Puppet>("Saucer" + std::to_string(i + 1), "games/space/saucer")
                      .At(kTargets[i].x, 760)
                      .Scaled(0.7F)
                      .Hidden();
    LaserController& laser = AddLaserPair(saucer, "Gun", {-60, -120}, {0, -560});
    ExplosionManager& blasts = AddExplosions(saucer, "Blasts", 140);
    // The blasts hang under the saucer, whose scale of 0.7 shrinks their offset too. Dividing by
    // it gives -800 here and 560 on the stage, so a saucer at height 300 has its blasts at -260.
    blasts.GetNode().SetPosition({0, -560 / 0.7F});
    aliens.emplace_back(&saucer.GetNode().Attach<Alien>(
        {._targetPosition = kTargets[i], ._Laser = laser, ._explosion = blasts, .animation = saucer}));
  }
  return aliens;
}

Ref<Node> AddFriends(Node& parent) {
  auto friends = parent.Add("Friends").Hidden();
  AddBoy(friends, "BoyFinish").At(-640, -520).Scaled(0.55F);
  friends.Add<Puppet>("Panda", {.art = "games/space/panda", .state = "Celebrate"})
      .At(640, -520)
      .Scaled(0.55F)
      .Mirrored();
  for (int i = 0; i < 3; ++i) {
    friends.Add<Puppet>("Alien" + std::to_string(i + 1), {.art = "games/space/alien", .state = "Celebrate"})
        .At(-300 + 300.0F * static_cast<float>(i), -470)
        .Scaled(0.4F);
  }
  kit::Confetti(friends);
  return friends;
}

}  // namespace

void BuildSentenceStage(Node& stage, Quiz::QuizBoard& board) {
  const Quiz::StageFrame frame = Quiz::AddStageFrame(stage, board, {.number = 3, .page = BuildSentencePage});
  auto scenery = stage.Add("City");
  // The frame was added first; index 0 moves the city before it among the stage's children, so
  // that it lies behind the game.
  scenery->SetSiblingIndex(0);
  auto bg01 = scenery.Add<Picture>("Site", "games/space/city_site");
  auto bg02 = scenery.Add("Party").Hidden();
  bg02.Add<Picture>("Sky", "games/space/city_party");
  AddBuildings(bg02, false);
  auto buildings = AddBuildings(scenery, true);

  Node& game = *frame.game;
  Node& result = *frame.result;
  auto grid_object = game.Add("Grid");
  auto row = grid_object.Add("Row").At(kRowX, kRowY);
  // Tiles cannot be dragged while the overlay shows its affordance, the same rule as for the ships
  // of the sound stage.
  auto& tiles = row.GetNode().Attach<Quiz::SentenceTempGrid>(
      {.least_width = kTileSize.x,
       .takes_drag = [] { return !Container::CommonUI::Instance().IsShowAffordance(); }});
  auto listen = kit::RoundButton(grid_object, "Listen", kit::kListen).At(kit::kBottomLeft);
  auto done = kit::RoundButton(grid_object, "Done", kit::kDone).At(kit::kBottomRight);

  auto panda = stage.Add<Puppet>("Panda", {.art = "games/space/panda"}).At(-760, -300).Scaled(0.42F);
  auto& fail_panda = panda.GetNode().Attach<SentenceFailPanda>({._animation = panda});
  frame.title->_pandaObject = panda.GetNode();
  auto aliens = AddAliens(stage);
  auto friends = AddFriends(stage);
  // Added after the other parts of the stage so that it can cover them, and fully transparent to
  // begin with.
  auto black = stage.Add<Swatch>("BlackScreen", Color{0, 0, 0}).Sized(kDesignSize).Faded(0);

  auto& state = game.Attach<SentenceGameState>({.board = board,
                                                ._resultState = result,
                                                ._pandaObject = panda,
                                                ._itemManager = tiles,
                                                ._soundTrue = Sound("games/space/right"),
                                                ._soundFalse = Sound("games/space/wrong")});
  // Attaching runs SentenceAction::Init at once, through OnAttach, so the nodes handed over here
  // must exist by now.
  auto& action = stage.Attach<SentenceAction>({._gameState = state,
                                               ._resultState = result,
                                               ._bg01 = bg01.GetNode(),
                                               ._bg02 = bg02,
                                               ._failPanda = fail_panda,
                                               ._friendsObject = friends,
                                               ._gridObject = grid_object,
                                               ._buildingObjects = buildings,
                                               ._enemyObjects = aliens,
                                               ._blackScreen = black.GetNode()});
  // The state was attached without its action, because the action's own setup needs the state.
  state.SetAction(action);

  std::vector<Ref<Quiz::SentenceDragItem>> items;
  for (int i = 0; i < kMostTiles; ++i) {
    auto tile = kit::Tile(row, "Piece" + std::to_string(i + 1), kTileSize, "games/space/tile");
    items.emplace_back(
        &tile.GetNode().Attach<Quiz::SentenceDragItem>({._grid = tiles, ._label = kit::LabelOn(tile)}));
  }
  tiles.SetItems(std::move(items));
  // The hooks are a pair: the first raises the board's blocker and the second lowers it. Both hold
  // the board by reference, so it has to outlive them.
  tiles.SetHooks({&state, [&board] { board.EnableBlock(); }}, {&state, [&board] { board.DisableBlock(); }});
  listen.GetNode().Attach<SentenceListenButton>(
      {._gameState = state, ._button = listen, ._blocker = board.Blocker(), .play_when_shown = true});
  done->SetOnClick({&state, &SentenceGameState::CompleteSentence});
  result.Attach<SentenceResultState>({._gameState = state, ._action = action});
}

}  // namespace lyrabee::SpaceInvaders
