#pragma once

#include "games/quiz/quiz_stage.h"

// What every stage of the two games is built on.
namespace lyrabee::Quiz {

/// The state objects of one stage, all hidden until its `StateManager` shows them. The game fills the game,
/// result and animation states.
struct StageFrame {
  Ref<Node> ready;
  Ref<Node> game;
  Ref<Node> animation;
  Ref<Node> result;
};

struct FrameLook {
  int number = 1;
  /// The stage's how-to page, for the guide and the idle hint.
  Template page;
  bool with_animation_state = false;
};

/// Builds the board of the scene: its touch blocker, over everything that the stages add before it.
QuizBoard& AddBoard(Node& scene, Variant variant);

/// Adds the states of a stage to its root, the ready state with its title, guide and game start above the
/// others, and attaches the stage's `StateManager`.
StageFrame AddStageFrame(Node& stage, QuizBoard& board, const FrameLook& look);

}  // namespace lyrabee::Quiz
