#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "engine/node.h"

namespace lyrabee {

class Label;
class Picture;

/// The pieces of a sentence, and the blanks that the child drags them into.
class SentenceDrag : public Component {
 public:
  struct Piece {
    /// Its node is what moves, and is made to take presses.
    Ref<Picture> image;
    Ref<Label> label;
  };

  struct Setup {
    /// Six of each. A sentence uses the first so many, and the rest are hidden.
    std::vector<Piece> pieces;
    std::vector<Ref<Picture>> blanks;
    /// Places and sizes that many pieces and blanks. Where it puts a piece is that piece's home.
    std::function<void(int count)> arrange;
    /// The tint of a blank with no piece over it.
    Color blank_color = kWhite;
  };

  explicit SentenceDrag(Setup setup) : ui_(std::move(setup)) {}

  /// Lays out a sentence with its pieces mixed, which may happen to leave them in order.
  void MixSentence(const std::vector<std::string>& slices);
  /// Pieces can be picked up only while in play. One that is held when play ends goes home.
  void SetInPlay(bool in_play);
  /// Every blank holds the right text. Pieces of the same text can stand in for each other.
  bool IsRight() const;

  /// Fades the pieces in.
  void ShowEffect();
  /// Sends every piece home, without its text.
  void Clear();
  /// Hides all pieces and blanks, until the next sentence.
  void HideAll();

  /// Those of the present sentence, for a stage's own effects.
  std::vector<Piece> Pieces() const { return {ui_.pieces.begin(), ui_.pieces.begin() + Count()}; }
  std::vector<Ref<Picture>> Blanks() const { return {ui_.blanks.begin(), ui_.blanks.begin() + Count()}; }

  /// A held piece was let go, and has or has not landed in a blank.
  Action<bool> on_drop;
  /// The last blank has been filled.
  Action<> on_filled;

 protected:
  void OnAttach() override;
  void OnUpdate() override { DragDrop(); }

 private:
  int Count() const { return static_cast<int>(answerSentences.size()); }
  Node& PieceNode(int num) const;
  bool IsOver(int num, int slot) const;

  void Lift(int num);
  void DragDrop();
  void OnPointUpDelegate(int num);
  /// Ends the hold, and takes the piece out of the blank that it came from.
  void LetGo();
  Routine CoImageShowEffect();

  Setup ui_;
  /// By blank: the right text, and the piece that stands there.
  std::vector<std::string> answerSentences;
  std::vector<std::optional<int>> selectAnswer;
  /// By piece: its text, and its home in its parent's space.
  std::vector<std::string> answerSplitSentence;
  std::vector<Vec2> btnInitPoint;
  /// The held piece, and its place among its siblings before it was lifted.
  std::optional<int> moveIMG;
  int silbingIndex = 0;
};

}  // namespace lyrabee
