#pragma once

#include <string>
#include <vector>

#include "core/content/lesson_data.h"
#include "engine/pressable.h"

// What the two games' sentence stages share: the three sentences of a run, and the row of word tiles that
// the child puts in order by dragging, the other tiles making room.
namespace lyrabee {
class Label;
}

namespace lyrabee::Quiz {

/// A sentence stage plays this many sentences, or as many as the lesson has.
inline constexpr int kSentencesPerStage = 3;

/// The sentences of a run: those still to be solved, drawn from a pool of the lesson's.
class SentenceQuestion {
 public:
  /// Refills the pool when it is empty or `refill` is set, then draws up to three sentences. Sentences that
  /// the row has too few tiles for are left out.
  void SetSentenceQuestion(bool refill);
  const std::vector<std::string>& GetSentenceQuestion(int questionNumber) const;
  /// No clip while the list is empty.
  const AudioClip& GetSentenceSound(int questionNumber) const;
  /// The number of the sentence in play: past the end of the list it wraps to the first.
  int Wrapped(int& questionNumber) const;
  void RemoveQuestion(int questionNumber);
  void ClearQuestion();
  int QuestionCount() const { return static_cast<int>(_questionList.size()); }

 private:
  std::vector<Container::SentenceData> _sentenceList;
  std::vector<Container::SentenceData> _questionList;
};

class SentenceTempGrid;

/// One tile of the row. It follows the finger, drawn above the others, while it is dragged.
class SentenceDragItem : public Pressable {
 public:
  struct Setup {
    Ref<SentenceTempGrid> _grid;
    Ref<Label> _label;
    /// Put before the word: a colour, in label markup.
    std::string prefix;
  };
  explicit SentenceDragItem(Setup setup) : ui_(std::move(setup)) {}

  void SetWord(std::string data);
  const std::string& Word() const { return _word; }
  /// How wide the word stands in the tile's text, unshrunk.
  float NaturalWidth() const;
  /// Makes the tile, and the room of its text, this wide.
  void SetWidth(float width, float text_margin);
  float Width() const { return GetNode().Size().x; }

 protected:
  bool TakesDrag(Vec2 /*way*/) const override { return true; }
  void OnDragStart() override;
  void OnDrag(Vec2 world_delta) override;
  void OnDragEnd() override;

 private:
  Setup ui_;
  std::string _word;
  bool dragging_ = false;
};

/// The row: it keeps its tiles in order, each as wide as its word needs, lays them out side by side around
/// its node, and keeps a gap open under a dragged tile.
class SentenceTempGrid : public Component {
 public:
  struct Setup {
    /// A tile is never narrower, however short its word.
    float least_width = 244;
    float spacing = 6;
    /// Between a tile's edge and the room of its text.
    float text_margin = 14;
    /// Kept free on each side of a word that widens its tile, clear of the tile's rim.
    float padding = 34;
    /// The whole row fits in this width: past it, every tile narrows alike and long words shrink.
    float room = 1500;
    /// Asked at a drag's start: false keeps the tile where it is.
    std::function<bool()> takes_drag;
    /// A drag begins and ends.
    Action<> on_lift;
    Action<> on_drop;
  };
  explicit SentenceTempGrid(Setup setup) : ui_(std::move(setup)) {}

  void SetHooks(Action<> on_lift, Action<> on_drop) {
    ui_.on_lift = std::move(on_lift);
    ui_.on_drop = std::move(on_drop);
  }
  /// The tiles, in the order of the children they were made as. Call once.
  void SetItems(std::vector<Ref<SentenceDragItem>> items) { _items = std::move(items); }
  /// Shows the first `words.size()` tiles with these words, in this order, sized to them, and hides the rest.
  void Deal(const std::vector<std::string>& words);
  /// The words as the row reads now, from left to right.
  std::vector<std::string> Words() const;
  int MaxTiles() const { return static_cast<int>(_items.size()); }

 private:
  friend class SentenceDragItem;

  bool Lift(SentenceDragItem& item);
  void Follow(SentenceDragItem& item);
  void Drop(SentenceDragItem& item);
  /// The centres of these tiles laid out side by side, the row centred on the node.
  std::vector<float> Centres(const std::vector<Ref<SentenceDragItem>>& tiles) const;
  /// The place in the row whose cell, were the held tile put there, is nearest to a point of the row.
  int CellAt(float x) const;
  void FitWidths();
  /// Moves every tile but the held one to its cell, leaving the gap free.
  void Arrange(bool glide);

  Setup ui_;
  std::vector<Ref<SentenceDragItem>> _items;
  /// The shown tiles, in the order of the row.
  std::vector<Ref<SentenceDragItem>> order_;
  Ref<SentenceDragItem> held_;
  int gap_ = 0;
};

/// The words read left to right equal the slices; tiles of the same text stand in for each other.
bool CompareSentence(const std::vector<std::string>& row, const std::vector<std::string>& slices);

/// The slices in a new order, which may be the right one: as many swaps of two random places as there are
/// slices.
std::vector<std::string> ShuffledSlices(std::vector<std::string> slices);

}  // namespace lyrabee::Quiz
