#pragma once

#include <vector>

#include "games/stage_template/sentence_drag.h"

// The things that a child picks and drags, as several games lay them out, and their likenesses on how-to
// pages.
namespace lyrabee {

class Animator;
class Button;

/// Empty nodes that mark places.
std::vector<Ref<Node>> AddPoints(Node& parent, const std::string& name, const std::vector<Vec2>& places);

/// The three pictures of a question, each on a ground of its own: a bubble, a cloud.
struct PictureChoices {
  void SetShown(bool shown) const;

  /// On their parent.
  Ref<Animator> animator;
  std::vector<Ref<Button>> buttons;
  std::vector<Ref<Picture>> grounds;
  std::vector<Ref<Picture>> pictures;
};

/// "Choice1" to "Choice3", hidden. The state `appear` pops them up, "Bounce" bounces and "End" shrinks them.
PictureChoices AddPictureChoices(Node& stage, const std::string& appear, const char* ground, float scale);

using TileBuilder = Placed<Picture> (*)(Node& parent, std::string name);

/// "Blank1" to "Blank6" and "Piece1" to "Piece6". The setup still needs its `arrange`.
SentenceDrag::Setup AddSentenceTiles(Node& blanks, TileBuilder add_blank, Node& pieces,
                                     TileBuilder add_piece);
/// Resizes a piece or a blank, and the label "Text" on it.
void SetTileWidth(Node& tile, float width);
/// The kit's slot, as a `TileBuilder`.
Placed<Picture> AddSlot(Node& parent, std::string name);

/// A large bubble with a Noto picture.
Placed<Picture> AddExampleBubble(Node& page, const std::string& icon);

struct ExampleSentence {
  TileBuilder add_blank;
  TileBuilder add_piece;
  Vec2 speaker;
  /// The middles of the two rows.
  Vec2 blanks;
  Vec2 pieces;
};
/// Three pieces out of order, and the hand that puts them into their blanks.
void AddSentenceDemonstration(Node& page, const ExampleSentence& example);

}  // namespace lyrabee
