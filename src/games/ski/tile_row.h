#pragma once

#include <string>
#include <vector>

#include "games/ski/drag_object.h"

namespace lyrabee::gameSki {

/// The row of a sentence's tiles, which makes room wherever a dragged one comes near a gap. The tiles are its
/// children, each with a label.
class exampleControlScript : public Component {
 public:
  struct Setup {
    std::vector<Ref<dragObjectScript>> tiles;
  };
  explicit exampleControlScript(Setup setup) : ui_(std::move(setup)) {}

  /// Lays out a tile for each word, in this order.
  void fn_setExample(const std::vector<std::string>& words);
  /// The words as the row now reads.
  std::vector<std::string> Words() const;
  void EnableTiles(bool flag);
  /// Sends every tile to its slot.
  void resetAllItems();

 protected:
  void OnAttach() override;

 private:
  using Tile = Ref<dragObjectScript>;

  void Lift(Tile tile);
  void fn_isNear(Tile tile);
  void Drop(Tile tile);
  void moveItems(int curOverIndex, const Tile& moveObject);
  /// Sends the tile to the slot that its place in the row has.
  void resetItem(const Tile& tile);

  Setup ui_;
  /// By slot.
  std::vector<Tile> childItem;
  std::vector<Vec2> childItemPos;
  /// The gaps: before each slot, and after the last.
  std::vector<Vec2> objMovePoint;
};

}  // namespace lyrabee::gameSki
