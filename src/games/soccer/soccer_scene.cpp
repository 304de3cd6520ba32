/*
 * Builds the soccer scene and the props its stages share. BuildScene adds hidden roots for the
 * stages, puts one quiz board over them and lets a builder fill each root it is given, passing on
 * the root of the stage to follow. The Add functions place the stadium, players, ball and
 * scoreboard under any parent, measured from the goal line and the penalty spot, so that pages and
 * stages line up alike.
 */
#include "games/soccer/soccer_scene.h"

#include "core/media/sound_manager.h"
#include "engine/sounds.h"
#include "games/quiz/quiz_layout.h"
#include "shell/kit/text.h"

namespace lyrabee::Soccer {
namespace {

/// How far below a player's node its feet are, at scale 1.
constexpr float kFeet = 268;

}  // namespace

void BuildScene(Node& scene) {
  // Names count from 1 and the array from 0: stages[0] is "Stage1".
  std::array<Ref<Node>, GLOBAL::GAME_STAGE_COUNT> stages;
  for (int number = 1; auto& stage : stages) stage = scene.Add("Stage" + std::to_string(number++)).Hidden();
  Quiz::QuizBoard& board = Quiz::AddBoard(scene, {.game = ActCode::Game_Soccer,
                                                  .first_hinted_stage = GLOBAL::GAME_STAGE_COUNT,
                                                  .kick_off = Sound("games/soccer/kick_off"),
                                                  .whistle = Sound("games/soccer/whistle"),
                                                  .hint_note = "Check!!!"});
  BuildSoundStage(*stages[0], board, *stages[1]);
  BuildWordStage(*stages[1], board, *stages[2]);
  // No next root is passed here, because the sentence stage ends the game.
  BuildSentenceStage(*stages[2], board);
  // Attached last, so that the manager is handed stages whose content is already built.
  scene.Attach<StageManager>({.stages = stages});
}

void AddStadium(Node& parent) {
  parent.Add<Picture>("Stadium", "games/soccer/stadium");
  // The pivot in the middle of the bottom edge lets the goal stand on its y, -196 - 12 = -208.
  parent.Add<Picture>("Goal", "games/soccer/goal").Pivoted(0.5, 0).At(0, kGoalLineY - 12);
}

// The offset shrinks with the scale, which keeps the feet on the goal line at any size: at 0.5 the
// node sits at -196 + 134 = -62.
Placed<Puppet> AddKeeper(Node& parent, std::string name, bool boy, float scale, std::string state) {
  return parent
      .Add<Puppet>(std::move(name), {.art = boy ? "games/soccer/boy_keeper" : "games/soccer/panda_keeper",
                                     .clips = "games/soccer/players",
                                     .state = std::move(state)})
      .At(0, kGoalLineY + kFeet * scale)
      .Scaled(scale);
}

// The feet come 70 below the spot: the node's y is -400 - 70 + 134 = -336. The 0.5 in the position
// and the one in Scaled must stay equal, or the feet leave that height.
Placed<Puppet> AddKicker(Node& parent, bool boy, std::string state) {
  return parent
      .Add<Puppet>("Kicker", {.art = boy ? "games/soccer/boy_back" : "games/soccer/panda_back",
                              .clips = "games/soccer/players",
                              .state = std::move(state)})
      .At(kPenaltySpot.x - 240, kPenaltySpot.y - 70 + kFeet * 0.5F)
      .Scaled(0.5F);
}

// The outer node holds the penalty spot and the puppet starts at its origin, so a clip on "Body"
// moves relative to the spot.
Placed<Node> AddBall(Node& parent) {
  auto ball = parent.Add("Ball").At(kPenaltySpot);
  ball.Add<Puppet>("Body", {.art = "games/soccer/ball", .state = "Idle"});
  return ball;
}

Placed<Picture> AddStillBall(Node& parent) {
  return parent.Add<Picture>("Ball", "games/soccer/ball").At(kPenaltySpot);
}

// The caller writes the score through the returned refs; the two labels stand 135 to either side
// of the board's middle.
Scoreboard AddScoreboard(Node& parent) {
  auto board = parent.Add("Scoreboard").At(0, 250);
  board.Add<Picture>("Board", "games/soccer/scoreboard");
  const auto score = [&board](const char* name, float x) {
    return kit::Line(board, name, {}, kit::LearningText(110), 160).At(x, 4);
  };
  return {board, score("Player", -135), score("Enemy", 135)};
}

}  // namespace lyrabee::Soccer
