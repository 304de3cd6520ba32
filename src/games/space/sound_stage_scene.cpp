/*
 * Builds the first stage's node tree and wires its components to one another by reference. The
 * game node gets the state, jail, boy, ships and listen button; the result node gets a hidden won
 * scene and a hidden lost scene, whose setups are filled first and moved into their components
 * afterwards. The order follows the references: the state comes first because both endings and the
 * ships take it, the endings come before the ships because a ship's drag component takes the
 * result state, and the item manager is handed back to the state once its list is full.
 */
#include "engine/animation/motion.h"
#include "engine/animation/puppet.h"
#include "engine/sounds.h"
#include "engine/widgets/button.h"
#include "engine/widgets/picture.h"
#include "games/quiz/quiz_layout.h"
#include "games/space/endings.h"
#include "games/space/sound_stage.h"
#include "games/space/space_scene.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"

namespace lyrabee::SpaceInvaders {
namespace {

// Shared by the game and the lost ending, so the broken cage stands exactly where the whole one
// stood.
constexpr Vec2 kJail{-560, -160};
constexpr Vec2 kJailSize{560, 450};
// The won ending puts the boy here too, at the same scale, so he does not jump when the scenes
// change.
constexpr Vec2 kBoy{-790, -500};
constexpr float kBoyScale = 0.5F;
constexpr float kShipScale = 0.6F;

/// The ships' places, away from the jail; a question takes one set at random.
const std::vector<Quiz::PositionItem> kPlaces = {
    {{{0, 170}, {380, -170}, {720, 160}}},
    {{{60, -160}, {420, 190}, {760, -110}}},
    {{{-40, 150}, {330, -210}, {700, 60}}},
    {{{120, -60}, {480, 220}, {790, -200}}},
};

// What the callers need of a jail: its node, the point the caught ship is led to, and its two
// doors in left, right order.
struct BuiltJail {
  Ref<Node> node;
  Ref<Node> door_point;
  std::vector<Ref<JailDoor>> doors;
};

// Adds the cage at the same place whatever the art. The doors come as components on the hinge
// nodes, so a caller may ignore the result, as the lost ending does.
BuiltJail AddJail(Node& parent, const char* art) {
  auto jail = parent.Add("Jail").At(kJail).Sized(kJailSize);
  jail.Add<Picture>("Cage", art);
  BuiltJail built{.node = jail, .door_point = jail.Add("DoorPoint").At(0, -40)};
  for (const auto direction : {JailDoor::Direction::LEFT, JailDoor::Direction::RIGHRT}) {
    // The enum's value serves as sign and factor, so the layout relies on the left one being
    // negative and the right one positive. With -1 and 1 the hinges sit at x -132 and 132, and the
    // door pictures 66 inwards of them, at -66 and 66 in the jail's space.
    const float side = static_cast<float>(direction);
    // Each door hangs from its outer edge.
    auto hinge = jail.Add(side < 0 ? "LeftDoor" : "RightDoor").At(side * 132, -60);
    auto door = hinge.Add<Picture>("Door", "games/space/jail_door").At(-side * 66, 0);
    // Both doors use the same art, so the right one is mirrored.
    if (side > 0) door->SetFlip(true);
    // The component goes on the hinge and not on the picture, so that turning its node swings the
    // door about the outer edge.
    built.doors.emplace_back(&hinge.GetNode().Attach<JailDoor>(direction));
  }
  return built;
}

// Fills the setup but attaches nothing for the scene as a whole; the caller finds the node again
// by the name "Success", so the name here and there must stay the same.
void BuildSuccess(Node& result, const EndingLinks& links, SoundGameState& game, SoundSuccess::Setup& setup) {
  constexpr std::array<Vec2, 5> kShipPlaces = {Vec2{-120, 260}, Vec2{200, 330}, Vec2{520, 250}, Vec2{60, 20},
                                               Vec2{400, 40}};
  constexpr Vec2 kFlash{680, 120};
  auto scene = result.Add("Success").Hidden();
  const BuiltJail jail = AddJail(scene, "games/space/jail");
  setup._doorPosition = jail.door_point;
  setup._boySprite = AddBoy(scene).At(kBoy).Scaled(kBoyScale);
  auto flash = scene.Add("Flash").At(kFlash);
  setup._flashPosition = flash;
  setup._flash =
      flash.Add<Picture>("Light", "games/space/flash").With<Sway>({.grow = 0.1, .seconds = 0.6}).GetNode();
  setup._flashEffect = kit::Sparkles(flash);
  setup._soundAbsorb = Sound("games/space/absorb");
  // Ships and places are filled in step: entry i of one list belongs to entry i of the other, and
  // both have as many entries as kShipPlaces. The ships themselves get no position here.
  for (int i = 0; i < std::ssize(kShipPlaces); ++i) {
    const BuiltShip ship = AddShip(scene, "Freed" + std::to_string(i + 1), 0.45F);
    setup._enemyShip.emplace_back(&ship.node->Attach<SoundResultEnemy>(
        {._selfNumber = i, ._sprite = ship.ship, ._itemSprite = ship.picture}));
    setup._positionList.emplace_back(scene.Add("Place" + std::to_string(i + 1)).At(kShipPlaces[i]).GetNode());
  }
  setup.links = links;
  setup._gameState = game;
}

// Like BuildSuccess, this leaves the main component to the caller, which looks the node up by the
// name "Fail".
void BuildFail(Node& result, const EndingLinks& links, SoundGameState& game, SoundFail::Setup& setup) {
  auto scene = result.Add("Fail").Hidden();
  AddJail(scene, "games/space/jail_broken");
  constexpr std::array<Vec2, 3> kWalks = {Vec2{-260, -330}, Vec2{-80, -250}, Vec2{100, -360}};
  for (int i = 0; i < std::ssize(kWalks); ++i) {
    // The aliens start side by side at the jail: with i from 0 to 2 the places are (-650, -300),
    // (-560, -300) and (-470, -300). Each is paired with the walk target of its own index.
    auto alien = scene.Add<Puppet>("Alien" + std::to_string(i + 1), "games/space/alien")
                     .At(kJail + Vec2{static_cast<float>(i - 1) * 90, -140})
                     .Scaled(0.45F)
                     .Mirrored()
                     .Hidden();
    setup._failAlien.emplace_back(
        &alien.GetNode().Attach<FailAlien>({._animation = alien, ._movePosition = kWalks[i]}));
  }
  // The boy's place is 900 to the right of his usual one, at (110, -500). It is a separate node,
  // so the hits hang beside the boy and are not shrunk or mirrored with him.
  auto boy_place = scene.Add("FailBoy").At(kBoy + Vec2{900, 0}).Hidden();
  auto boy = AddBoy(boy_place).Scaled(kBoyScale).Mirrored();
  FailBoy::Setup boy_setup{._sprite = boy, .figure = boy};
  for (int i = 0; i < 5; ++i) {
    // The five hits spread over three columns while climbing 20 at a time: x runs -60, 0, 60, -60,
    // 0 and y runs 200, 220, 240, 260, 280.
    auto hit = boy_place.Add("Hit" + std::to_string(i + 1))
                   .At(static_cast<float>(i % 3 - 1) * 60, 200 + i * 20.0F)
                   .Hidden();
    hit.Add<Picture>("Flash", "games/space/explosion").Scaled(0.5F);
    auto sparks = kit::Sparkles(hit);
    boy_setup._effectList.emplace_back(
        &hit.GetNode().Attach<FailHit>({._soundHit = Sound("games/space/hit"), ._particle = {sparks}}));
  }
  // Moves the setup away, so the hit list has to be complete by now.
  setup._failBoy = boy_place.GetNode().Attach<FailBoy>(std::move(boy_setup));
  setup._soundJailBreak = Sound("games/space/jail_break");
  setup.links = links;
  setup._gameState = game;
}

}  // namespace

// Needs the next stage's node to exist already, since the ending links refer to it, though that
// stage need not be built yet.
void BuildSoundStage(Node& stage, Quiz::QuizBoard& board, Node& next) {
  const Quiz::StageFrame frame = Quiz::AddStageFrame(
      stage, board,
      // In the sky to the right, clear of the cage where the caught alien goes.
      {.number = 1, .page = BuildSoundPage, .praise_place = {300, 250}, .praise_scale = 0.6F});
  auto ground = stage.Add("Moon");
  // The frame's nodes were added first, so the ground is moved to the front of the child list to
  // lie behind them.
  ground->SetSiblingIndex(0);
  ground.Add<Picture>("Surface", "games/space/moon");

  Node& game = *frame.game;
  Node& result = *frame.result;
  // The item manager is left out here because it needs this state itself; SetItemManager closes
  // the circle at the end.
  auto& state = game.Attach<SoundGameState>({.board = board, ._nextState = result, .positions = kPlaces});
  const BuiltJail jail_parts = AddJail(game, "games/space/jail");
  auto& jail =
      jail_parts.node->Attach<Jail>({._doorPosition = jail_parts.door_point, .doors = jail_parts.doors});
  auto boy = AddBoy(game).At(kBoy).Scaled(kBoyScale);
  auto& sound_boy = boy.GetNode().Attach<SoundBoy>({._animation = boy});
  // Lies at (-750, -200), in front of the boy's body and not at his feet.
  auto false_target = game.Add("FalseTarget").At(kBoy + Vec2{40, 300});

  // The stage number must agree with the one given to the frame above.
  const EndingLinks links{
      .board = board, .stage = stage, ._resultState = result, ._nextGame = next, .stage_number = 1};
  SoundSuccess::Setup won;
  BuildSuccess(result, links, state, won);
  SoundFail::Setup lost;
  BuildFail(result, links, state, lost);
  // The setup is moved in after BuildSuccess has made the node this looks up; swapping the two
  // steps would find nothing.
  auto& success = result.Find("Success")->Attach<SoundSuccess>(std::move(won));
  auto& fail = result.Find("Fail")->Attach<SoundFail>(std::move(lost));
  auto& result_state =
      result.Attach<SoundResultState>({.board = board, ._soundSuccess = success, ._soundFail = fail});
  // The question list is set on the class and not on one object, so the freed ships share it. The
  // lambda holds the state by reference, so the state must still exist when the action runs.
  state.SetDrawnAction(
      {&success, [&state] { SoundResultEnemy::SetQuestionList(state.Questions().DrawnList()); }});

  auto ships = game.Add("Ships");
  SoundItemManager::Setup items{.gameState = state};
  for (int i = 0; i < Quiz::kItemCount; ++i) {
    const BuiltShip built = AddShip(ships, "Choice" + std::to_string(i + 1), kShipScale);
    // AddShip scales the inner body and leaves the outer node alone, so the node's size has to be
    // scaled by hand: 420 by 440 at 0.6 gives 252 by 264.
    built.node->SetSize(Vec2{420, 440} * kShipScale);
    // The body is found by the name that AddShip gives it.
    auto& item = built.node->Attach<SoundItem>(
        {._spaceShipSprite = built.ship, ._wordSprite = built.picture, .body = built.node->Find("Body")});
    // The number is the ship's index, the same as its place in the manager's item list, so both
    // must be filled in one order.
    built.node->Attach<SoundDragItem>({._selfNumber = i,
                                       ._gameStateObject = state,
                                       ._resultState = result_state,
                                       ._falseTarget = false_target,
                                       ._jail = jail,
                                       ._boyAnimation = sound_boy,
                                       ._item = item,
                                       ._soundAlien01 = Sound("games/space/alien_01"),
                                       ._soundAlien02 = Sound("games/space/alien_02"),
                                       ._soundBounceOff = Sound("games/space/bounce_off")});
    items._itemList.emplace_back(item);
  }
  // Comes after the loop, because the list is moved into the manager here.
  state.SetItemManager(ships.GetNode().Attach<SoundItemManager>(std::move(items)));

  auto listen = kit::RoundButton(game, "Listen", kit::kListen).At(kit::kBottomRight);
  listen.GetNode().Attach<SoundListenButton>({.gameState = state, ._button = listen});
}

}  // namespace lyrabee::SpaceInvaders
