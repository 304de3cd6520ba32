#include "games/quiz/sentence_row.h"

#include <algorithm>

#include "core/content/data_manager.h"
#include "engine/random.h"
#include "engine/widgets/label.h"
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
  if (_sentenceList.empty() || refill) {
    const auto lesson = Container::DataManager::Instance().GetCurLessonData();
    _sentenceList = lesson ? PlayableSentences(*lesson) : std::vector<Container::SentenceData>{};
  }
  for (int i = 0; i < kSentencesPerStage && !_sentenceList.empty(); ++i) {
    const auto picked = _sentenceList.begin() + Random::Range(0, static_cast<int>(_sentenceList.size()));
    _questionList.push_back(std::move(*picked));
    _sentenceList.erase(picked);
  }
}

const std::vector<std::string>& SentenceQuestion::GetSentenceQuestion(int questionNumber) const {
  return _questionList.at(questionNumber).SliceInfo;
}

const AudioClip& SentenceQuestion::GetSentenceSound(int questionNumber) const {
  static const AudioClip kNone;
  return _questionList.empty() ? kNone : _questionList.at(questionNumber).acSound;
}

int SentenceQuestion::Wrapped(int& questionNumber) const {
  if (questionNumber >= QuestionCount()) questionNumber = 0;
  return questionNumber;
}

void SentenceQuestion::RemoveQuestion(int questionNumber) {
  if (questionNumber >= 0 && questionNumber < QuestionCount()) {
    _questionList.erase(_questionList.begin() + questionNumber);
  }
}

void SentenceQuestion::ClearQuestion() {
  _questionList.clear();
  _sentenceList.clear();
}

// --- A tile ---

void SentenceDragItem::SetWord(std::string data) {
  _word = std::move(data);
  ui_._label->SetText(ui_.prefix + _word);
}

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
    order_.push_back(&*_items[i]);
  }
  Arrange(false);
}

std::vector<std::string> SentenceTempGrid::Words() const {
  std::vector<std::string> words;
  for (const SentenceDragItem* item : order_) words.push_back(item->Word());
  return words;
}

void SentenceTempGrid::SetDraggable(bool draggable) {
  for (const auto& item : _items) item->SetEnabled(draggable);
}

float SentenceTempGrid::CellX(int index) const {
  return (static_cast<float>(index) - (static_cast<float>(order_.size()) - 1) / 2) * ui_.cell;
}

int SentenceTempGrid::CellAt(float x) const {
  const float first = CellX(0);
  const int cell = static_cast<int>(std::lround((x - first) / ui_.cell));
  return std::clamp(cell, 0, static_cast<int>(order_.size()) - 1);
}

bool SentenceTempGrid::Lift(SentenceDragItem& item) {
  if (held_ || (ui_.takes_drag && !ui_.takes_drag())) return false;
  const auto place = std::ranges::find(order_, &item);
  if (place == order_.end()) return false;
  held_ = &item;
  gap_ = static_cast<int>(place - order_.begin());
  order_.erase(place);
  tween::Cancel(item.GetNode());
  item.GetNode().SetDepth(kHeldDepth);
  item.GetNode().BringToFront();
  ui_.on_lift();
  return true;
}

void SentenceTempGrid::Follow(SentenceDragItem& item) {
  // The gap counts as a cell of the row while the tile is away.
  order_.insert(order_.begin() + gap_, &item);
  const int cell = CellAt(GetNode().FromWorld(item.GetNode().WorldPosition()).x);
  order_.erase(order_.begin() + gap_);
  if (cell == gap_) return;
  gap_ = cell;
  Arrange(true);
}

void SentenceTempGrid::Drop(SentenceDragItem& item) {
  if (held_ != &item) return;
  order_.insert(order_.begin() + gap_, &item);
  held_ = nullptr;
  item.GetNode().SetDepth(0);
  Arrange(true);
  ui_.on_drop();
}

void SentenceTempGrid::Arrange(bool glide) {
  std::vector<SentenceDragItem*> cells = order_;
  if (held_) cells.insert(cells.begin() + gap_, held_);
  for (int i = 0; i < std::ssize(cells); ++i) {
    Node& tile = cells[i]->GetNode();
    if (cells[i] == held_) continue;
    tween::Cancel(tile);
    const Vec2 cell{(static_cast<float>(i) - (static_cast<float>(cells.size()) - 1) / 2) * ui_.cell, 0};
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

std::vector<std::string> ShuffledSlices(std::vector<std::string> slices) {
  ShuffleUtill::ShuffleList(slices);
  return slices;
}

}  // namespace lyrabee::Quiz
