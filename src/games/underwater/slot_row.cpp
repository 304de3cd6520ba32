/*
 * Keeps the row of slots in which a sentence is laid out, and decides which slot takes a tile,
 * when the row is full and whether it reads right. `Init` sets how many slots are in use, and the
 * other row methods look at those alone.
 */
#include "games/underwater/slot_row.h"

#include "engine/widgets/picture.h"

namespace lyrabee::UnderWater {
namespace {

constexpr float kReach = 0.2F * kWorldUnit;
constexpr int kSlotGap = 20;
constexpr Color kYellow{1, 0.92F, 0.016F};

}  // namespace

void UnderWater_Question_Item::Init(std::string word, int width) {
  sWord = std::move(word);
  AnswerWord.reset();
  GetNode().SetSize({width, GetNode().Size().y});
}

bool UnderWater_Question_Item::IsCheckNear(Vec2 item_pos) const {
  return !HasAnswerWord() && Distance(GetNode().WorldPosition(), item_pos) < kReach;
}

void UnderWater_Question_Item::SetSelectColor() const { GetNode().Get<Picture>()->SetTint(kYellow); }
void UnderWater_Question_Item::SetNormalColor() const { GetNode().Get<Picture>()->SetTint(kWhite); }

void UnderWater_Questions::Init(const std::vector<std::string>& arWords, int width) {
  IsDone = false;
  // `InUse` depends on this count, so it is set before the loop below; there must be at least as
  // many slots as words.
  ItemCount = static_cast<int>(arWords.size());
  for (const auto& slot : ui_.arQuestion_Item) slot->SetActive(false);
  for (int j = 0; const auto& slot : InUse()) {
    slot->Init(arWords[j], width);
    // Centres the row on its node. Three words of width 355 are 375 apart and land at -375, 0 and
    // 375; dividing by 2.0 keeps the half steps of an even count.
    slot->GetNode().SetPosition({(j - (ItemCount - 1) / 2.0) * (width + kSlotGap), 0});
    slot->SetActive(true);
    ++j;
  }
}

bool UnderWater_Questions::IsCheckAnswer() const {
  return std::ranges::all_of(InUse(), [](const auto& slot) { return slot->IsCheckAnswer(); });
}

bool UnderWater_Questions::IsCheckNear(Vec2 item_pos) const {
  SetAllNoramlColor();
  const UnderWater_Question_Item* slot = GetNearArea(item_pos);
  if (slot) slot->SetSelectColor();
  return slot != nullptr;
}

UnderWater_Question_Item* UnderWater_Questions::GetNearArea(Vec2 item_pos) const {
  // The first free slot within reach wins, not the closest one.
  for (const auto& slot : InUse()) {
    if (slot->IsCheckNear(item_pos)) return slot.Get();
  }
  return nullptr;
}

void UnderWater_Questions::SetAllNoramlColor() const {
  for (const auto& slot : InUse()) slot->SetNormalColor();
}

void UnderWater_Questions::CheckDone() {
  // The flag is set but not cleared here, so lifting a tile afterwards does not undo it.
  if (std::ranges::all_of(InUse(), [](const auto& slot) { return slot->HasAnswerWord(); })) IsDone = true;
}

}  // namespace lyrabee::UnderWater
