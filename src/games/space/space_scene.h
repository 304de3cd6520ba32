#pragma once

#include "engine/animation/puppet.h"
#include "engine/widgets/picture.h"
#include "games/quiz/quiz_stage.h"

namespace lyrabee::SpaceInvaders {

/// The space game: catch the ship of the word heard, shoot the ship of the word read, build the star city
/// with the sentence heard.
void BuildScene(Node& scene);

void BuildSoundStage(Node& stage, Quiz::QuizBoard& board, Node& next);
void BuildWordStage(Node& stage, Quiz::QuizBoard& board, Node& next);
void BuildSentenceStage(Node& stage, Quiz::QuizBoard& board);

/// The starry sky behind every stage.
void AddDeepSpace(Node& parent);
/// A ship of the game, with the place for a picture on its dome. Returns the ship's picture.
struct BuiltShip {
  Ref<Node> node;
  Ref<Picture> ship;
  Ref<Picture> picture;
};
BuiltShip AddShip(Node& parent, std::string name, float scale);
/// The boy in his space suit, standing on the node.
Placed<Puppet> AddBoy(Node& parent, std::string state = "BoyIdle");

void BuildSoundPage(Node& page);
void BuildWordPage(Node& page);
void BuildSentencePage(Node& page);

}  // namespace lyrabee::SpaceInvaders
