/*
 * Keeps a row of word tiles in order while one of them is dragged. `childItem` holds the tiles by
 * slot and `childItemPos` the fixed places, so reordering changes the first and slides the tiles
 * to the second. A drag goes through `Lift`, `fn_isNear` and `Drop`, and `Words` can read the
 * order at any time.
 */
#include "games/ski/tile_row.h"

#include <algorithm>

#include "games/ski/sounds.h"
#include "shell/kit/cards.h"

namespace lyrabee::gameSki {
namespace {

constexpr float kTileGap = 22;
constexpr float kGapReach = 0.2F * kWorldUnit;
constexpr double kSlideSeconds = 0.1;
constexpr int kRestingDepth = 31;
constexpr int kLiftedDepth = 50;

}  // namespace

void exampleControlScript::OnAttach() {
  for (const Tile& tile : ui_.tiles) {
    tile->on_start = {this, &exampleControlScript::Lift, tile};
    tile->on_move = {this, &exampleControlScript::fn_isNear, tile};
    tile->on_drop = {this, &exampleControlScript::Drop, tile};
    tile->GetNode().SetDepth(kRestingDepth);
  }
}

// Needs at least one word, for the last gap is measured from the last slot, and no more words than
// there are tiles. Spare tiles stay hidden.
void exampleControlScript::fn_setExample(const std::vector<std::string>& words) {
  for (const Tile& tile : ui_.tiles) tile->SetActive(false);
  childItem.assign(ui_.tiles.begin(), ui_.tiles.begin() + std::ssize(words));
  childItemPos.clear();
  objMovePoint.clear();

  const float width = ui_.tiles.front()->GetNode().Size().x;
  for (int i = 0; i < std::ssize(words); ++i) {
    // Centres the row on 0. Three tiles 200 wide stand at -222, 0 and 222, with gap points at
    // -322, -100, 122 and 322.
    const Vec2 slot{(i + 0.5F - words.size() / 2.0F) * (width + kTileGap), 0};
    childItemPos.push_back(slot);
    objMovePoint.push_back(slot - Vec2{width / 2, 0});
    childItem[i]->example = words[i];
    Node& tile = childItem[i]->GetNode();
    kit::LabelOn(tile).SetText(words[i]);
    tile.SetPosition(slot);
    tile.SetActive(true);
  }
  objMovePoint.push_back(childItemPos.back() + Vec2{width / 2, 0});
}

std::vector<std::string> exampleControlScript::Words() const {
  std::vector<std::string> words;
  words.reserve(childItem.size());
  for (const Tile& tile : childItem) words.push_back(tile->example);
  return words;
}

void exampleControlScript::EnableTiles(bool flag) {
  for (const Tile& tile : childItem) tile->SetEnabled(flag);
}

void exampleControlScript::resetAllItems() {
  for (const Tile& tile : childItem) resetItem(tile);
}

void exampleControlScript::Lift(Tile tile) {
  // The tile may still be sliding to its slot, and that tween would fight the drag.
  tween::Cancel(tile->GetNode());
  tile->GetNode().SetDepth(kLiftedDepth);
}

void exampleControlScript::fn_isNear(Tile tile) {
  const auto gap = std::ranges::find_if(
      objMovePoint, [&tile](Vec2 point) { return Distance(point, tile->GetNode().Position()) < kGapReach; });
  if (gap != objMovePoint.end()) moveItems(static_cast<int>(gap - objMovePoint.begin()), tile);
}

void exampleControlScript::Drop(Tile tile) {
  tile->GetNode().SetDepth(kRestingDepth);
  PlaySound(SkiSound::kTileDropped);
  // Needed even if the order changed, because `moveItems` leaves the dragged tile where the hand
  // has it.
  resetItem(tile);
}

void exampleControlScript::moveItems(int curOverIndex, const Tile& moveObject) {
  // There is one more gap than there are slots, so the last gap counts as the last slot. In A B C,
  // dragging A to gap 1 gives B A C, and gap 2 or 3 gives B C A.
  const int slot = std::min(curOverIndex, static_cast<int>(childItem.size()) - 1);
  // A tile held near its own slot would otherwise restart the others' slides with every move.
  if (childItem[slot] == moveObject) return;
  std::erase(childItem, moveObject);
  childItem.insert(childItem.begin() + slot, moveObject);
  for (const Tile& tile : childItem) {
    if (tile != moveObject) resetItem(tile);
  }
}

void exampleControlScript::resetItem(const Tile& tile) {
  // The tile must be in the row. For a stranger the index would equal the row's size, and `at`
  // would throw.
  const auto slot = std::ranges::find(childItem, tile) - childItem.begin();
  tween::Cancel(tile->GetNode());
  tween::Move(tile->GetNode(), childItemPos.at(slot), kSlideSeconds);
}

}  // namespace lyrabee::gameSki
