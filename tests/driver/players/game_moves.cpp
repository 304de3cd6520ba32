/*
 * Carries out the moves shared by the players: it finds nodes, reads the words and pictures below
 * them, and turns them into taps and drags. Word choices go through the child's aim, and sentences
 * through one function that matches the tiles on screen with the lesson and then spoils the order
 * for a wrong aim. Nothing is remembered here between calls; what has been heard is tracked by the
 * child, which is told to forget it just before a sentence is laid out.
 */
#include "driver/players/game_moves.h"

#include <algorithm>

#include "core/account/global.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::driver {
namespace {

/// Looking at the screen costs more than a frame does, and no child looks sixty times a second.
constexpr double kGlanceSeconds = 0.2;
constexpr double kGuideSeconds = 2.5;
/// A corner in which no game has anything to press.
constexpr Vec2 kEmptyCorner{1910, 300};
constexpr std::string_view kWordPrefix = "word:";

/// The node and all that is visible below it.
std::vector<VisibleNode> Subtree(const VisibleNode& node) {
  std::vector<VisibleNode> nodes = Target(node.path + "//*").FindAll();
  // The node comes first, so its own text or picture is found before that of anything below it.
  nodes.insert(nodes.begin(), node);
  return nodes;
}

std::optional<std::string> TextOn(const VisibleNode& node) {
  for (const VisibleNode& part : Subtree(node)) {
    if (part.text && !part.text->empty()) return part.text;
  }
  return std::nullopt;
}

/// The matches whose names end in a number, by that number: not the "Pieces" that holds the pieces.
std::vector<VisibleNode> Numbered(std::vector<VisibleNode> nodes) {
  // "Piece2" stays and "Pieces" goes.
  std::erase_if(nodes, [](const VisibleNode& node) { return std::isdigit(node.path.back()) == 0; });
  std::ranges::sort(nodes, {}, &VisibleNode::Name);
  return nodes;
}

/// The tiles of the sentence that was heard. With none heard, those of one that has just these tiles.
std::vector<std::string> SentenceOf(const Child& child, const std::vector<std::string>& tiles) {
  // Sounds are forgotten before the first drag, so a call that comes back to a half-sorted row may
  // hear nothing and has to go by the tiles alone.
  const auto heard = child.Heard("sentence:");
  for (const auto& sentence : PlayableSentences(child.Lesson(), /*fewest_tiles=*/1)) {
    // The comparison ignores order but counts repeats: "cat", "the", "the" matches a sentence of
    // "the", "cat", "the", but not one with a single "the".
    if ((!heard || sentence.Sentence == *heard) && std::ranges::is_permutation(sentence.SliceInfo, tiles)) {
      return sentence.SliceInfo;
    }
  }
  return {};
}

}  // namespace

bool LookUp(Child& child) {
  Driver& driver = child.driver;
  driver.Wait(kGlanceSeconds);
  if (driver.Shows("Guide/Close")) {
    driver.Wait(kGuideSeconds);
    driver.Tap("Guide/Close");
    // The caller is to give up this call, so that its next look is at the scene without the guide.
    return false;
  }
  if (driver.Shows("Hint/Layer")) {
    driver.Tap(kEmptyCorner);
    return false;
  }
  return true;
}

int ShownStage(const Child& child) {
  for (int stage = 1; stage <= GLOBAL::GAME_STAGE_COUNT; ++stage) {
    if (child.driver.Shows("Stage" + std::to_string(stage))) return stage;
  }
  return 0;
}

std::vector<VisibleNode> Reachable(const Target& target) {
  std::vector<VisibleNode> nodes = target.FindAll();
  std::erase_if(nodes, [](const VisibleNode& node) { return !node.pressable; });
  return nodes;
}

std::string WordPictured(const VisibleNode& node) {
  for (const VisibleNode& part : Subtree(node)) {
    if (part.picture.starts_with(kWordPrefix)) return part.picture.substr(kWordPrefix.size());
  }
  return {};
}

std::optional<std::string> Read(const Target& target) {
  const auto node = target.Find();
  return node ? TextOn(*node) : std::nullopt;
}

VisibleNode ChoosePicture(const Child& child, const std::vector<VisibleNode>& choices,
                          const std::optional<std::string>& word) {
  // With no word, the comparison fails for each choice: a right aim then finds none and falls back
  // to the first, and a wrong aim takes the first outright.
  const auto is_right = [&word](const VisibleNode& choice) { return WordPictured(choice) == word; };
  return child.Choose(choices, is_right).value_or(choices.front());
}

void TapHeardWord(Child& child, int count, const Target& choices) {
  const std::vector<VisibleNode> reachable = Reachable(choices);
  // Choices may become reachable one after another; picking before enough are there could miss the
  // one that is wanted.
  if (std::ssize(reachable) < count) return;
  child.driver.Tap(ChoosePicture(child, reachable, child.Heard(kWordPrefix)));
}

std::vector<std::string> OrderOfTiles(const Child& child, const std::vector<std::string>& tiles) {
  std::vector<std::string> order = SentenceOf(child, tiles);
  // Moves the first tile to the end: "I", "like", "cats" becomes "like", "cats", "I".
  if (!order.empty() && !child.WantsRight()) std::ranges::rotate(order, order.begin() + 1);
  return order;
}

void BuildHeardSentence(Child& child, const Target& pieces, const Target& blanks) {
  std::vector<VisibleNode> loose = Numbered(Reachable(pieces));
  const std::vector<VisibleNode> places = Numbered(blanks.FindAll());
  if (loose.empty() || loose.size() != places.size()) return;

  std::vector<std::string> texts;
  for (const VisibleNode& piece : loose) texts.push_back(TextOn(piece).value_or(""));
  const std::vector<std::string> order = OrderOfTiles(child, texts);
  if (order.empty()) return;

  // Comes after the order is worked out, which needs the heard sentence, and before the drags, so
  // that a question asked during them counts as new.
  child.ForgetSounds();
  for (std::size_t place = 0; place < places.size(); ++place) {
    const auto text = std::ranges::find(texts, order[place]);
    // By path, since pieces and blanks may have moved since they were seen.
    child.driver.Drag(loose[text - texts.begin()].path, places[place].path);
    // Marks the piece as used, so that a repeated text takes another piece next time: for "the",
    // "cat", "the", the last place gets the second "the".
    text->clear();
  }
}

void SortHeardSentence(Child& child, const std::string& tiles_path, const Target& done) {
  const auto by_x = [&tiles_path] {
    std::vector<VisibleNode> tiles = Reachable(tiles_path);
    std::ranges::sort(tiles, {}, [](const VisibleNode& tile) { return tile.point.x; });
    return tiles;
  };
  std::vector<VisibleNode> tiles = by_x();
  if (tiles.empty() || Reachable(done).empty()) return;
  std::vector<std::string> texts;
  for (const VisibleNode& tile : tiles) texts.push_back(Read(tile.path).value_or(""));
  const std::vector<std::string> order = OrderOfTiles(child, texts);
  if (order.empty()) return;

  child.ForgetSounds();
  for (std::size_t place = 0; place < order.size(); ++place) {
    // Dropping a tile shifts the others, so positions are read afresh for each place.
    tiles = by_x();
    if (tiles.size() != order.size()) return;
    // Places before this one are already right, so the search starts here and cannot pull a
    // repeated word back out of them. For the order a, b, c, a row of c, a, b becomes a, c, b and
    // then a, b, c, and the last place needs no drag.
    auto from = std::find_if(tiles.begin() + static_cast<long>(place), tiles.end(),
                             [&](const VisibleNode& tile) { return Read(tile.path) == order[place]; });
    if (from == tiles.end() || from == tiles.begin() + static_cast<long>(place)) continue;
    child.driver.Drag(from->point, tiles[place].point);
    // Gives the other tiles time to make room before the row is read again.
    child.driver.Wait(0.3);
  }
  child.driver.Tap(done);
}

}  // namespace lyrabee::driver
