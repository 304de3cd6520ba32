/*
 * Creates the hidden stage nodes, then fills them and hands them to the stage manager; it also
 * makes the ships and the boy that the stages share.
 */
#include "games/space/space_scene.h"

#include "engine/animation/motion.h"
#include "engine/animation/puppet.h"
#include "engine/widgets/picture.h"
#include "games/quiz/quiz_layout.h"
#include "shell/kit/cards.h"

namespace lyrabee::SpaceInvaders {
namespace {

constexpr float kShipPicture = 230;

}  // namespace

void BuildScene(Node& scene) {
  // Indexes 0 to 2 are used below, so the count must be at least three.
  std::array<Ref<Node>, GLOBAL::GAME_STAGE_COUNT> stages;
  // The nodes are made before any stage is built, because a stage takes a reference to the one
  // after it.
  for (int number = 1; auto& stage : stages) stage = scene.Add("Stage" + std::to_string(number++)).Hidden();
  Quiz::QuizBoard& board = Quiz::AddBoard(scene, {.game = ActCode::Game_Space, .scene_blocker = true});
  BuildSoundStage(*stages[0], board, *stages[1]);
  BuildWordStage(*stages[1], board, *stages[2]);
  BuildSentenceStage(*stages[2], board);
  scene.Attach<Quiz::StageManager>({.stages = stages});
}

void AddDeepSpace(Node& parent) { parent.Add<Picture>("DeepSpace", "games/space/deep_space"); }

// The scale goes on the inner body, leaving the outer node free for callers to place, size or
// scale.
BuiltShip AddShip(Node& parent, std::string name, float scale) {
  auto node = parent.Add(std::move(name));
  auto body = node.Add("Body").Scaled(scale);
  auto ship = body.Add<Picture>("Ship", "games/space/ship_0");
  auto picture = kit::WordPicture(body, "Picture", kShipPicture).At(0, -42);
  return {node, ship, picture};
}

Placed<Puppet> AddBoy(Node& parent, std::string state) {
  return parent.Add<Puppet>("Boy", {.art = "games/space/boy", .state = std::move(state)});
}

}  // namespace lyrabee::SpaceInvaders
