#pragma once

#include "engine/animation/puppet.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "games/quiz/quiz_stage.h"

namespace lyrabee::Soccer {

/// The soccer game: keep goal against the word heard, shoot at the word read, score with the sentence heard.
void BuildScene(Node& scene);

void BuildSoundStage(Node& stage, Quiz::QuizBoard& board, Node& next);
void BuildWordStage(Node& stage, Quiz::QuizBoard& board, Node& next);
void BuildSentenceStage(Node& stage, Quiz::QuizBoard& board);

/// The goal line of the stadium, where the keepers stand.
inline constexpr float kGoalLineY = -196;
/// Where the ball waits for the kick.
inline constexpr Vec2 kPenaltySpot{0, -400};

/// The stands, the pitch and the goal.
void AddStadium(Node& parent);
/// A keeper in the goal: the boy in the sound stage, the panda in the others.
Placed<Puppet> AddKeeper(Node& parent, std::string name, bool boy, float scale = 0.5F,
                         std::string state = "Ready");
Placed<Puppet> AddKicker(Node& parent, bool boy, std::string state = "Idle");
/// The ball, with its flights "Goal" and "Save" on the puppet "Body".
Placed<Node> AddBall(Node& parent);
/// A ball that only tweens move.
Placed<Picture> AddStillBall(Node& parent);

/// The scoreboard, hidden; its labels "Player" and "Enemy" keep the score.
struct Scoreboard {
  Ref<Node> node;
  Ref<Label> player;
  Ref<Label> enemy;
};
Scoreboard AddScoreboard(Node& parent);

void BuildSoundPage(Node& page);
void BuildWordPage(Node& page);
void BuildSentencePage(Node& page);

}  // namespace lyrabee::Soccer
