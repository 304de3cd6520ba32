/*
 * Builds the second stage: a sky that stays still, and a view node holding both the game and the
 * endings, so that one Shake moves them together. The row of ships, the sight and the cockpit are
 * made first, and the ships' components are attached while the setups of the row and the item
 * manager collect them. Ships, target line and manager refer to one another, so the ships are
 * attached without the other two and linked once those exist. The endings come last and take the
 * state, the shaking view and the red screen made for the game.
 */
#include "engine/sounds.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "games/quiz/quiz_layout.h"
#include "games/space/effects.h"
#include "games/space/endings.h"
#include "games/space/space_scene.h"
#include "games/space/word_stage.h"
#include "shell/kit/scenery.h"
#include "shell/kit/text.h"
#include "shell/overlay/shake.h"

namespace lyrabee::SpaceInvaders {
namespace {

// The row's height in the game node. It also goes into the aim of the guns and the enemies' shots,
// so that moving the row keeps both on target.
constexpr float kRowY = 130;
constexpr Vec2 kCockpit{0, -350};
/// Where the cockpit's guns and the enemies' shots meet: the window, in the view's space.
constexpr Vec2 kWindow{0, -120};

/// The ships' places at rest, well clear of the sight, one set for each question.
const std::vector<Quiz::PositionItem> kPlaces = {
    {{{-640, 0}, {-320, 40}, {420, -20}}}, {{{-380, -30}, {330, 30}, {660, -10}}},
    {{{-660, 20}, {260, -30}, {600, 30}}}, {{{-560, -20}, {-240, 30}, {640, 0}}},
    {{{-700, 0}, {300, 30}, {700, -30}}},  {{{-420, 30}, {380, -20}, {720, 20}}},
};

// Adds the hidden cracks in the order of the list, turned by 0, 70 and 140 degrees so that one
// picture does not look repeated. The caller finds the node by the name "Cracks".
void AddCracks(Node& view, BrokenManager::Setup& setup) {
  constexpr std::array<Vec2, 3> kPlacesOfCracks = {Vec2{-420, 120}, Vec2{380, 260}, Vec2{40, -60}};
  auto cracks = view.Add("Cracks");
  for (int i = 0; i < std::ssize(kPlacesOfCracks); ++i) {
    setup._brokenWindowList.emplace_back(
        cracks.Add<Picture>("Crack" + std::to_string(i + 1), "games/space/crack")
            .At(kPlacesOfCracks[i])
            .Rotated(70.0F * static_cast<float>(i))
            .Hidden()
            .GetNode());
  }
  setup._soundBrokenWindow = Sound("games/space/broken_window");
}

}  // namespace

void BuildWordStage(Node& stage, Quiz::QuizBoard& board, Node& next) {
  const Quiz::StageFrame frame =
      Quiz::AddStageFrame(stage, board,
                          // Smaller, so that the aliens around the sight still show.
                          {.number = 2, .page = BuildWordPage, .praise_scale = 0.7F});

  // The view shakes as a whole; the sky behind it stays.
  auto sky = stage.Add("Sky");
  // The frame's nodes were added to the stage before these, so sky and view are moved to the first
  // two places, sky at the back.
  sky->SetSiblingIndex(0);
  AddDeepSpace(sky);
  auto view = stage.Add("View");
  view->SetSiblingIndex(1);
  Shake& view_shake = view.GetNode().Attach<Shake>();

  // The game state: the row of ships, the sight and the cockpit.
  Node& game = *frame.game;
  // The frame's game node is moved under the view, so that it shakes with it.
  game.SetParent(*view);
  auto& state =
      game.Attach<WordGameState>({.board = board, ._resultState = frame.result, .positions = kPlaces});
  auto band = game.Add("Row").At(0, kRowY).Sized(1920, 520);
  auto row = band.Add("Ships");
  // A sibling of the ships' node and not its child: TargetLine changes the x of the row, and the
  // sight has to stay where it is. Coming later, it also lies over the ships.
  auto sight = band.Add<Picture>("Sight", "games/space/sight").Scaled(0.9F);
  auto cockpit = game.Add<Picture>("Cockpit", "games/space/cockpit").At(kCockpit);
  auto panel = cockpit.Add("WordPanel").At(0, -50);
  auto label = kit::Line(panel, "Text", {}, kit::LearningText(96, kWhite), 540);
  auto& word_panel = panel.GetNode().Attach<WordPanel>({._label = label});
  // Fires from (-480, -240) at (0, 130), the place of the sight, since the band's origin is there.
  LaserController& guns = AddLaserPair(game, "Guns", {-480, kCockpit.y + 110}, {0, kRowY});
  // Hangs on the stage and not on the view, so it stays still while the view shakes. The ships and
  // the lost ending share it.
  RedScreen& red = AddRedScreen(stage);

  WordItemManager::Setup items{.gameState = state, ._wordPanel = word_panel};
  TargetLine::Setup line{._gameState = state, .content = row, ._laser = guns, ._targetLineSprite = sight};
  std::vector<EnemyShip*> ships;
  for (int i = 0; i < Quiz::kItemCount; ++i) {
    // Built at full size, because SetItemData scales the outer node when it deals; a scale here
    // would multiply with that one.
    const BuiltShip built = AddShip(row, "Choice" + std::to_string(i + 1), 1);
    auto& item = built.node->Attach<WordItem>(
        {._spaceShipSprite = built.ship, ._wordSprite = built.picture, ._selfNumber = i});
    ExplosionManager& blasts = AddExplosions(*built.node, "Explosions", 160);
    // The aim is the window less the row's height, (0, -250), which is where it lies from the
    // row's origin.
    LaserController& shot = AddLaserPair(*built.node, "Gun", {-90, -80}, kWindow - Vec2{0, kRowY});
    // The target line and the item manager do not exist yet; Link fills both in below, and Hit or
    // PlayHit would have nothing to call without it.
    auto& ship = built.node->Attach<EnemyShip>({._gameState = state,
                                                ._targetLine = nullptr,
                                                .item = item,
                                                .body = built.node->Find("Body"),
                                                ._shakeObject = view_shake,
                                                ._explosion = blasts,
                                                ._redScreen = red,
                                                ._shake = built.node->Find("Body")->Attach<Shake>(),
                                                ._laser = shot,
                                                ._soundBounceOff = Sound("games/space/bounce_off"),
                                                ._soundBrokenWindow = Sound("games/space/broken_window")});
    items._itemList.emplace_back(item);
    line.ships.emplace_back(ship);
    ships.push_back(&ship);
  }
  // The setup is moved away, so its list of ships has to be complete here; the same holds for the
  // manager's items below.
  auto& target_line = band.GetNode().Attach<TargetLine>(std::move(line));
  items.targetLine = target_line;
  auto& manager = row.GetNode().Attach<WordItemManager>(std::move(items));
  state.SetItemManager(manager);
  // Closes the circle between ships, line and manager; it must run before the first shot.
  for (EnemyShip* ship : ships) ship->Link(manager, target_line);

  // The endings.
  Node& result = *frame.result;
  // The endings go under the same view, which lets the lost one shake it too.
  result.SetParent(*view);
  const EndingLinks links{
      .board = board, .stage = stage, ._resultState = result, ._nextGame = next, .stage_number = 2};
  auto won = result.Add("Success").Hidden();
  // Added before the cockpit, so that it lies behind it.
  auto earth = won.Add<Picture>("Earth", "games/space/earth").At(0, -640).Scaled(0.9F).Hidden();
  earth.GetNode().Attach<Earth>();
  // The endings have cockpits of their own, since the game's one belongs to the game node, which
  // is switched off when an ending shows.
  won.Add<Picture>("Cockpit", "games/space/cockpit").At(kCockpit);
  won.GetNode().Attach<WordSuccess>({.links = links,
                                     ._gameState = state,
                                     ._earth = earth.GetNode(),
                                     ._soundSpaceShipStart01 = Sound("games/space/spaceship_start"),
                                     ._soundWalkieTalkie = Sound("games/space/walkie_talkie")});

  auto lost = result.Add("Fail").Hidden();
  WordFail::Setup fail{.links = links, ._gameState = state, ._cameraObject = view_shake, ._redScreen = red};
  constexpr std::array<float, 3> kEnemies = {-560, 0, 560};
  for (int i = 0; i < std::ssize(kEnemies); ++i) {
    const BuiltShip enemy = AddShip(lost, "Enemy" + std::to_string(i + 1), 0.45F);
    enemy.node->SetPosition({kEnemies[i], 200});
    enemy.node->Attach<WordResultEnemy>({._selfNumber = i, ._sprite = enemy.picture});
    enemy.node->Attach<Sway>(kit::Bob(0.3 * i));
    // The aim is again taken from the shooter's place: for the enemies at x -560, 0 and 560 it
    // comes to (560, -320), (0, -320) and (-560, -320), so the shots meet at the window.
    fail._laser.emplace_back(&AddLaserPair(*enemy.node, "Gun", {-60, -60}, kWindow - Vec2{kEnemies[i], 200}));
  }
  lost.Add<Picture>("Cockpit", "games/space/cockpit").At(kCockpit);
  BrokenManager::Setup cracks;
  // Comes after the cockpit, so that the cracks lie over it, and before the lookup of their node
  // by name.
  AddCracks(lost, cracks);
  fail._brokenManager = lost->Find("Cracks")->Attach<BrokenManager>(std::move(cracks));
  lost.GetNode().Attach<WordFail>(std::move(fail));
  // Has to sit on the result node itself, where the game state looks for it when the round is won
  // or lost.
  result.Attach<WordResultState>({._successObject = won, ._failObject = lost});
}

}  // namespace lyrabee::SpaceInvaders
