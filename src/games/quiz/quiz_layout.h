#pragma once

#include <string>

#include "games/quiz/quiz_stage.h"

// What every stage of the two games is built on.
namespace lyrabee::Quiz {

/// The state objects of one stage, all hidden until its `StateManager` shows them. The game fills the game,
/// result and animation states.
struct StageFrame {
  Ref<Node> ready;
  Ref<Title> title;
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

/// The tiles of a sentence stage's how-to page.
struct ExampleRow {
  std::string tile_art;
  /// Put before each word: a colour, in label markup.
  std::string prefix;
  float y = -300;
  /// The listen sign's place.
  Vec2 speaker{-700, 300};
};

/// "I like apples." in three tiles out of order; the hand listens, moves the last word to the end as the
/// others make room, and taps done.
void AddSentenceDemonstration(Node& page, const ExampleRow& row);

}  // namespace lyrabee::Quiz
