#pragma once

#include <optional>
#include <span>

#include "engine/node.h"

namespace lyrabee::UnderWater {

/// The place of one word. Its node has a pale `Picture`.
class UnderWater_Question_Item : public Component {
 public:
  void Init(std::string word, int width);

  bool IsCheckAnswer() const { return AnswerWord == sWord; }
  bool HasAnswerWord() const { return AnswerWord.has_value(); }
  /// Whether it would take a tile that is let go at that world position.
  bool IsCheckNear(Vec2 item_pos) const;
  void SetAnswerWord(std::optional<std::string> word) { AnswerWord = std::move(word); }
  void SetSelectColor() const;
  void SetNormalColor() const;

 private:
  std::string sWord;
  /// Nothing while the slot is free; a tile takes it whatever its text.
  std::optional<std::string> AnswerWord;
};

/// The row in which a sentence is put together. Words are compared by their text, so tiles that read the
/// same can stand in for each other.
class UnderWater_Questions : public Component {
 public:
  struct Setup {
    std::vector<Ref<UnderWater_Question_Item>> arQuestion_Item;
  };
  explicit UnderWater_Questions(Setup setup) : ui_(std::move(setup)) {}

  void Init(const std::vector<std::string>& arWords, int width);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  bool IsCheckAnswer() const;
  /// Lights the slot that would take a tile at that world position, and no other.
  bool IsCheckNear(Vec2 item_pos) const;
  /// That slot, or null.
  UnderWater_Question_Item* GetNearArea(Vec2 item_pos) const;
  void SetAllNoramlColor() const;
  void CheckDone();

  /// Every slot has held a tile at once. Only `Init` takes it back.
  bool IsDone = false;

 private:
  std::span<const Ref<UnderWater_Question_Item>> InUse() const {
    return std::span(ui_.arQuestion_Item).first(ItemCount);
  }

  Setup ui_;
  int ItemCount = 0;
};

}  // namespace lyrabee::UnderWater
