/*
 * Draws a run's sentences from the current lesson and runs the row of word tiles. A tile turns its
 * own drag callbacks into `Lift`, `Follow` and `Drop` calls on the grid, which owns the order.
 * While a tile is held it is out of `order_` and stands in `held_`, with `gap_` as the index it
 * would go back to, so `Words()` lacks it until the drop. Widths are settled when the row is
 * dealt, and every later layout is computed from them.
 */
#include "games/quiz/sentence_row.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/content/data_manager.h"
#include "engine/random.h"
#include "engine/widgets/label.h"
#include "engine/widgets/markup.h"
#include "shell/widgets/game_content.h"
#include "shell/widgets/shuffle_utill.h"

namespace lyrabee::Quiz {
namespace {

constexpr double kSettleSeconds = 0.15;
/// A held tile is drawn above the others by this much.
constexpr int kHeldDepth = 20;

}  // namespace

// --- The sentences ---

void SentenceQuestion::SetSentenceQuestion(bool refill) {
  // The pool outlives a call, so without `refill` a later run gets sentences not drawn yet. With
  // no lesson it stays empty and nothing is drawn.
  if (_sentenceList.empty() || refill) {
    const auto lesson = Container::DataManager::Instance().GetCurLessonData();
    _sentenceList = lesson ? PlayableSentences(*lesson) : std::vector<Container::SentenceData>{};
  }
  for (int i = 0; i < kSentencesPerStage && !_sentenceList.empty(); ++i) {
    const auto picked = _sentenceList.begin() + Random::Range(0, static_cast<int>(_sentenceList.size()));
    // Moved out before the erase, which invalidates `picked`. Leaving the pool keeps a sentence
    // from being drawn again before a refill; a pool of two ends the loop after two.
    _questionList.push_back(std::move(*picked));
    _sentenceList.erase(picked);
  }
}

const std::vector<std::string>& SentenceQuestion::GetSentenceQuestion(int questionNumber) const {
  return _questionList.at(questionNumber).SliceInfo;
}

// Returns a reference, so the empty clip is a static that outlives the call. In a list that isn't
// empty, a number out of range throws.
const AudioClip& SentenceQuestion::GetSentenceSound(int questionNumber) const {
  static const AudioClip kNone;
  return _questionList.empty() ? kNone : _questionList.at(questionNumber).acSound;
}

// Changes the caller's number too. After the last of three is removed, number 2 meets a count of 2
// and becomes 0. An empty list also gives 0, which is then no valid index.
int SentenceQuestion::Wrapped(int& questionNumber) const {
  if (questionNumber >= QuestionCount()) questionNumber = 0;
  return questionNumber;
}

// Later questions move down by one, so the same number then means the next question.
void SentenceQuestion::RemoveQuestion(int questionNumber) {
  if (questionNumber >= 0 && questionNumber < QuestionCount()) {
    _questionList.erase(_questionList.begin() + questionNumber);
  }
}

// Emptying the pool as well makes the next `SetSentenceQuestion` refill it, whatever its argument.
void SentenceQuestion::ClearQuestion() {
  _questionList.clear();
  _sentenceList.clear();
}

// --- A tile ---

void SentenceDragItem::SetWord(std::string data) {
  // Kept without the prefix, since `Words()` is compared with the plain slices.
  _word = std::move(data);
  ui_._label->SetText(ui_.prefix + _word);
}

// Measures the text afresh with a copy of the style, so neither the label's own wrap width nor an
// earlier narrowing of the tile counts.
float SentenceDragItem::NaturalWidth() const {
  TextStyle style = ui_._label->Style();
  style.wrap_width = 0;
  return platform::TextLayout(ParseMarkup(ui_._label->Text()), style).Size().x;
}

void SentenceDragItem::SetWidth(float width, float text_margin) {
  GetNode().SetSize({width, GetNode().Size().y});
  Node& text = ui_._label->GetNode();
  text.SetSize({std::max(width - 2 * text_margin, 0.0F), text.Size().y});
}

// When the grid refuses, the flag stays false and the rest of this drag does nothing.
void SentenceDragItem::OnDragStart() { dragging_ = ui_._grid->Lift(*this); }

void SentenceDragItem::OnDrag(Vec2 world_delta) {
  if (!dragging_) return;
  GetNode().SetWorldPosition(GetNode().WorldPosition() + world_delta);
  ui_._grid->Follow(*this);
}

void SentenceDragItem::OnDragEnd() {
  if (std::exchange(dragging_, false)) ui_._grid->Drop(*this);
}

// --- The row ---

void SentenceTempGrid::Deal(const std::vector<std::string>& words) {
  held_ = nullptr;
  order_.clear();
  for (int i = 0; i < MaxTiles(); ++i) {
    const bool shown = i < std::ssize(words);
    _items[i]->SetActive(shown);
    if (!shown) continue;
    _items[i]->SetWord(words[i]);
    order_.push_back(_items[i]);
  }
  // Widths first: `Arrange` places the tiles by them.
  FitWidths();
  Arrange(false);
}

void SentenceTempGrid::FitWidths() {
  const float spacing = ui_.spacing * static_cast<float>(std::max<std::ptrdiff_t>(std::ssize(order_) - 1, 0));
  std::vector<float> widths;
  float tiles = 0;
  for (const auto& item : order_) {
    widths.push_back(std::max(ui_.least_width, item->NaturalWidth() + 2 * ui_.padding));
    tiles += widths.back();
  }
  // Only the tiles shrink, not the spacing. Five tiles of 320 with gaps of 6 need 1624; for a room
  // of 1500 the factor is 1476 / 1600, about 0.92, so each becomes about 295.
  const float narrowing = tiles + spacing > ui_.room && tiles > 0 ? (ui_.room - spacing) / tiles : 1;
  for (int i = 0; i < std::ssize(order_); ++i) order_[i]->SetWidth(widths[i] * narrowing, ui_.text_margin);
}

std::vector<std::string> SentenceTempGrid::Words() const {
  std::vector<std::string> words;
  for (const auto& item : order_) words.push_back(item->Word());
  return words;
}

std::vector<float> SentenceTempGrid::Centres(const std::vector<Ref<SentenceDragItem>>& tiles) const {
  // Starts one spacing short because the loop adds one per tile. Widths 244 and 300 total 550, so
  // the row starts at -275 and the centres are -153 and 125.
  float total = -ui_.spacing;
  for (const auto& tile : tiles) total += tile->Width() + ui_.spacing;
  std::vector<float> centres;
  float left = -std::max(total, 0.0F) / 2;
  for (const auto& tile : tiles) {
    centres.push_back(left + tile->Width() / 2);
    left += tile->Width() + ui_.spacing;
  }
  return centres;
}

// Tries the held tile in every place, since with unequal widths its centre depends on which tiles
// stand before it. With three tiles of 244 its centres would be -250, 0 and 250, so x = 130 gives
// cell 2. A tie goes to the left.
int SentenceTempGrid::CellAt(float x) const {
  int nearest = 0;
  float best = std::numeric_limits<float>::max();
  for (int cell = 0; cell <= std::ssize(order_); ++cell) {
    std::vector<Ref<SentenceDragItem>> tiles = order_;
    tiles.insert(tiles.begin() + cell, held_);
    const float away = std::abs(Centres(tiles)[cell] - x);
    if (away < best) best = away, nearest = cell;
  }
  return nearest;
}

bool SentenceTempGrid::Lift(SentenceDragItem& item) {
  if (held_ || (ui_.takes_drag && !ui_.takes_drag())) return false;
  const auto place = std::ranges::find(order_, Ref<SentenceDragItem>(item));
  if (place == order_.end()) return false;
  held_ = item;
  // Read before the erase, which invalidates `place`. The gap opens where the tile stood, so the
  // others needn't move yet.
  gap_ = static_cast<int>(place - order_.begin());
  order_.erase(place);
  // A glide still running would pull the tile away from the finger.
  tween::Cancel(item.GetNode());
  item.GetNode().SetDepth(kHeldDepth);
  item.GetNode().BringToFront();
  ui_.on_lift();
  return true;
}

void SentenceTempGrid::Follow(SentenceDragItem& item) {
  const int cell = CellAt(GetNode().FromWorld(item.GetNode().WorldPosition()).x);
  // Without this, every small movement would restart the other tiles' glides.
  if (cell == gap_) return;
  gap_ = cell;
  Arrange(true);
}

void SentenceTempGrid::Drop(SentenceDragItem& item) {
  if (held_ != Ref<SentenceDragItem>(item)) return;
  order_.insert(order_.begin() + gap_, item);
  // Cleared before `Arrange`, which skips the held tile and would otherwise leave this one where
  // it was let go.
  held_ = nullptr;
  item.GetNode().SetDepth(0);
  Arrange(true);
  ui_.on_drop();
}

void SentenceTempGrid::Arrange(bool glide) {
  std::vector<Ref<SentenceDragItem>> cells = order_;
  // The held tile counts in the layout, so the gap is as wide as that tile.
  if (held_) cells.insert(cells.begin() + gap_, held_);
  const std::vector<float> centres = Centres(cells);
  for (int i = 0; i < std::ssize(cells); ++i) {
    Node& tile = cells[i]->GetNode();
    if (cells[i] == held_) continue;
    tween::Cancel(tile);
    const Vec2 cell{centres[i], 0};
    if (glide) {
      tween::Move(tile, cell, kSettleSeconds, {.ease = Ease::kOutCubic});
    } else {
      tile.SetPosition(cell);
    }
  }
}

bool CompareSentence(const std::vector<std::string>& row, const std::vector<std::string>& slices) {
  return row == slices;
}

// Works on a copy, so the caller keeps the right order to compare with.
std::vector<std::string> ShuffledSlices(std::vector<std::string> slices) {
  ShuffleUtill::ShuffleList(slices);
  return slices;
}

}  // namespace lyrabee::Quiz
