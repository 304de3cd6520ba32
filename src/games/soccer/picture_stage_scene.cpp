/*
 * Builds the node trees of the two picture stages, which share one layout and differ by the values
 * in a PictureStageLook. The question, the result and the answer animations sit on the nodes of
 * the stage frame, while the picture targets hang beside them on the stage itself. The components
 * refer to each other in a ring, so they are built in one direction: game state, items, item
 * manager, result state, then animations. The references that point back are filled in by the last
 * steps and must be there before play starts.
 */
#include "engine/animation/animator.h"
#include "engine/pressable.h"
#include "engine/sounds.h"
#include "engine/widgets/button.h"
#include "games/quiz/quiz_layout.h"
#include "games/soccer/answer_animations.h"
#include "games/soccer/picture_stage.h"
#include "games/soccer/result_state.h"
#include "games/soccer/soccer_scene.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/kit/text.h"

namespace lyrabee::Soccer {
namespace {

// Scales the tap area and the drawn face separately, so both uses have to change together: a 260
// by 268 button becomes 247 by 254.6.
constexpr float kTargetScale = 0.95F;
// Measured inside the scaled face, so 190 comes out as 180.5 in the button's own space.
constexpr float kPictureSize = 190;

/// The pictures' places in the goal; a question takes one set at random.
const std::vector<Quiz::PositionItem> kPlaces = {
    {{{-430, 150}, {0, 170}, {430, 140}}},
    {{{-410, 70}, {20, 230}, {440, 100}}},
    {{{-450, 220}, {-10, 90}, {410, 200}}},
    {{{-400, 110}, {10, 120}, {450, 230}}},
};

// number and child_keeps go together: 1 with true, 2 with false. The number picks the listen
// button or the word board, and child_keeps picks the figures and the animation classes, so a
// mixed pair would join one stage's question to the other stage's answers.
struct PictureStageLook {
  int number = 1;
  /// The child keeps goal in the sound stage, and shoots in the word stage.
  bool child_keeps = true;
  Template page;
};

// Returns the items in the order of their numbers. The animation pointer may be null, because the
// answer animations need the item manager and that needs these items first; the caller then has to
// call SetAnimationState on each item.
std::vector<Ref<Item>> AddTargets(Node& targets, GameState& state, AnimationState* animation) {
  std::vector<Ref<Item>> items;
  // Node names count from 1 and _selfNumber from 0, so Choice1 carries number 0.
  for (int i = 0; i < Quiz::kItemCount; ++i) {
    auto button = kit::BareButton(targets, "Choice" + std::to_string(i + 1), Vec2{260, 268} * kTargetScale);
    auto face = kit::FaceOf(button).Add("Target").Scaled(kTargetScale);
    auto ground = face.Add<Picture>("Ground", "games/soccer/target");
    auto picture = kit::WordPicture(face, "Picture", kPictureSize).At(0, 8);
    items.emplace_back(&button.GetNode().Attach<Item>({._selfNumber = i,
                                                       ._gameState = state,
                                                       ._animationState = animation,
                                                       .background = ground,
                                                       ._wordSprite = picture,
                                                       .button = button,
                                                       ._soundTouch = Sound("games/soccer/touch")}));
  }
  return items;
}

/// One of the three answer animations: a keeper and a ball of its own, over the goal.
template <class Animation>
Animation& AddAnimation(Node& parent, const char* name, bool with_keeper, bool boy_keeper, bool boy_kicks,
                        ResultAnimation::Setup setup) {
  auto scene = parent.Add(name).Hidden();
  if (with_keeper) {
    auto keeper = AddKeeper(scene, "Keeper", boy_keeper);
    // setup is this call's own copy, so the keeper and ball stored in it do not reach the other
    // animations built from the same values.
    setup._goalkeeper = keeper.GetNode();
    setup._keeperSprite = keeper;
  } else {
    // This scene still gets a keeper node, but an inactive one, and _goalkeeper and _keeperSprite
    // stay as the caller passed them, here unset.
    AddKeeper(scene, "Keeper", boy_keeper).GetNode().SetActive(false);
  }
  AddKicker(scene, boy_kicks, "Kick");
  setup._ball = AddStillBall(scene).GetNode();
  return scene.GetNode().Attach<Animation>(std::move(setup));
}

// Assembles one stage; the order of the blocks follows what each component needs at construction.
// next is the node that ResultState::NextGame switches on when the child moves on.
void BuildPictureStage(Node& stage, Quiz::QuizBoard& board, Node& next, const PictureStageLook& look) {
  // with_animation_state has to be true, because frame.animation is dereferenced below.
  const Quiz::StageFrame frame = Quiz::AddStageFrame(
      stage, board, {.number = look.number, .page = look.page, .with_animation_state = true});
  auto field = stage.Add("Field");
  // The frame's nodes exist already, so index 0 puts the stadium before them. The targets take
  // index 1 later, which gives field, targets, then the frame's nodes.
  field->SetSiblingIndex(0);
  AddStadium(field);

  Node& game = *frame.game;
  Node& result = *frame.result;
  Node& animation_node = *frame.animation;

  // The question: the keeper waits in the goal, the ball on its spot.
  const bool boy_keeps = look.child_keeps;
  AddKeeper(game, "Keeper", boy_keeps);
  AddStillBall(game);
  auto block_node = game.Add("Block");
  // Takes the bare result node, since the ResultState component is attached to it further down and
  // itself needs this state.
  auto& state = game.Attach<GameState>({.board = board,
                                        ._resultState = result,
                                        ._soundAlarm = Sound("games/soccer/alarm"),
                                        .positions = kPlaces});
  // The pictures stay in the goal while the ball flies at them; they take taps only while a question is open.
  auto targets = stage.Add("Targets").Hidden();
  // The targets are children of the stage and not of the game node, so switching the game node off
  // leaves them showing.
  targets->SetSiblingIndex(1);
  auto items = AddTargets(targets, state, nullptr);
  state.SetTargets(targets);
  // The item list is copied and not moved, because the last loop of this function still walks it.
  auto& item_manager = game.Attach<ItemManager>({.gameState = state, ._itemList = items});
  auto watch = game.Add("StopWatch").At(-640, 410).Scaled(0.6F);
  auto hand = watch.Add<Puppet>("Watch", {.art = "games/soccer/stopwatch", .state = "Idle"});
  watch.GetNode().Attach<StopWatch>({._soundTime = Sound("games/soccer/tick"), .hand = hand});
  if (look.number == 1) {
    auto listen = kit::RoundButton(game, "Listen", kit::kListen).At(kit::kBottomRight);
    listen.GetNode().Attach<ListenButton>({._gameState = state, ._button = listen});
  } else {
    auto board_node = game.Add<Picture>("WordBoard", "games/soccer/word_board").At(560, -400);
    auto label = kit::Line(board_node, "Text", {}, kit::LearningText(110, kWhite), 480).At(0, 6);
    board_node.GetNode().Attach<WordHighlight>({._gameState = state, ._label = label});
  }
  auto blocker = AddBlocker(block_node, "Cover").Hidden();
  // Block sits on the parent node and is handed the hidden cover below it, so the cover can be
  // switched while the component's own node stays active.
  state.SetBlock(block_node.GetNode().Attach<Block>({._block = blocker.GetNode()}));

  // The result state: the scoreboard and its keeper, and the newspaper of a won stage.
  auto dim = result.Add<Swatch>("Dim", Color{0, 0, 0}).Sized(kDesignSize).Faded(0.35F);
  dim.GetNode().Attach<Pressable>();
  const Scoreboard scoreboard = AddScoreboard(result);
  auto idle = result.Add("IdleAnim").At(-620, -330);
  auto cry = result.Add("CryAnim").At(-620, -330).Hidden();
  // Stage 1 stores 2 and stage 2 stores 3; ResultState subtracts one again to restart this stage.
  // word_keeper stays unset unless the word branch below fills it.
  ResultState::Setup result_setup{.board = board,
                                  ._nextStageNumber = look.number + 1,
                                  ._stage = stage,
                                  ._gameState = state,
                                  ._nextGame = next,
                                  ._playerScoreLabel = scoreboard.player,
                                  ._enemyScoreLabel = scoreboard.enemy,
                                  ._soundPicture = Sound("games/soccer/camera"),
                                  ._soundWowLong = Sound("games/soccer/wow_long"),
                                  ._soundJeer = Sound("games/soccer/jeer"),
                                  .objIdleAnim = idle,
                                  .objCryAnim = cry};
  // In the sound stage the boy is the child's own keeper, so he gets an idle and a crying figure
  // on the left and the rival stands on the right. With word_keeper unset, ShowScore swaps
  // IdleAnim and CryAnim.
  if (look.child_keeps) {
    // Zeroing the position puts the figure on its parent's point, here -620, -330, whatever place
    // AddKeeper gave it.
    AddKeeper(idle, "Boy", true, 0.7F).GetNode().SetPosition({});
    AddKeeper(cry, "Boy", true, 0.7F, "Cry").GetNode().SetPosition({});
    auto keeper = result.Add("Keeper").At(560, -330);
    auto figure = AddKeeper(keeper, "Panda", false, 0.7F, "Provoke");
    figure.GetNode().SetPosition({});
    result_setup._keeperObject = &keeper.GetNode().Attach<SoundKeeper>({._animation = figure});
  } else {
    auto holder = result.Add("KeeperHolder").At(560, -330);
    auto keeper = AddKeeper(holder, "Keeper", false, 0.7F);
    keeper.GetNode().SetPosition({});
    // A second figure at the holder's 560, -330, inactive at first and handed to WordKeeper, so
    // that it can stand in for the normal one without a jump sideways.
    auto provoke = AddKeeper(result, "JumpProvoke", false, 0.7F, "JumpProvoke");
    provoke.GetNode().SetPosition({560, -330});
    provoke.GetNode().SetActive(false);
    auto& word_keeper =
        keeper.GetNode().Attach<WordKeeper>({._animation = keeper, .objJumpProvoke = provoke.GetNode()});
    // One component fills both references: _keeperObject serves the end of the stage and
    // word_keeper the score display. CryAnim gets no figure in this branch, since ShowScore does
    // not turn it on once word_keeper is set.
    result_setup._keeperObject = &word_keeper;
    result_setup.word_keeper = word_keeper;
    AddKeeper(idle, "Boy", true, 0.7F).GetNode().SetPosition({});
  }
  result_setup._newsPaper =
      result.Add<Picture>("NewsPaper", "games/soccer/newspaper").At(0, -40).Hidden().GetNode();
  // result_setup is moved away here, so whatever the result state needs has to be set above.
  auto& result_state = result.Attach<ResultState>(std::move(result_setup));

  // The answer animations.
  ResultAnimation::Setup setup{._gameState = state,
                               ._itemManager = item_manager,
                               ._animationState = animation_node,
                               ._resultState = result_state,
                               ._ballHitSound = Sound("games/soccer/kick"),
                               ._sighSound = Sound("games/soccer/sigh"),
                               ._ballGuardSound = Sound("games/soccer/guard"),
                               ._wowSound = Sound("games/soccer/wow")};
  AnimationState::Setup animations;
  // The three flags mean keeper shown, boy keeps, boy kicks. A sound stage success passes true,
  // true, false, so the boy guards against the other kicker; both timeouts pass false first and
  // play without a visible keeper.
  if (look.child_keeps) {
    animations._successAnimation =
        &AddAnimation<SoundSuccess>(animation_node, "Success", true, true, false, setup);
    animations._failAnimation = &AddAnimation<SoundFail>(animation_node, "Fail", true, true, false, setup);
    animations._timeOutAnimation =
        &AddAnimation<SoundTimeout>(animation_node, "TimeOut", false, true, false, setup);
  } else {
    animations._successAnimation =
        &AddAnimation<Soccer::WordSuccess>(animation_node, "Success", true, false, true, setup);
    animations._failAnimation = &AddAnimation<WordFail>(animation_node, "Fail", true, false, true, setup);
    animations._timeOutAnimation =
        &AddAnimation<WordTimeOut>(animation_node, "TimeOut", false, false, true, setup);
  }
  // The animations' pictures stand where the question's did.
  auto& animation_state = animation_node.Attach<AnimationState>(std::move(animations));
  // Closes the ring: the game state was built before either of these existed.
  state.Link(animation_state, item_manager);
  // Replaces the null pointer that AddTargets stored in each item.
  for (const auto& item : items) item->SetAnimationState(animation_state);
}

}  // namespace

void BuildSoundStage(Node& stage, Quiz::QuizBoard& board, Node& next) {
  BuildPictureStage(stage, board, next, {.number = 1, .child_keeps = true, .page = BuildSoundPage});
}

// Here the child shoots, and the result state gets 3 as the next stage's number.
void BuildWordStage(Node& stage, Quiz::QuizBoard& board, Node& next) {
  BuildPictureStage(stage, board, next, {.number = 2, .child_keeps = false, .page = BuildWordPage});
}

}  // namespace lyrabee::Soccer
