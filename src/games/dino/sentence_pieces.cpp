/*
 * Gives logs and slots their behaviour under the finger. A log looks after its moss, depth and
 * tweens and reports moves and drops through callbacks; the stage answers them, tests the slots
 * and records the chosen one in `hitSlot`.
 */
#include "games/dino/sentence_pieces.h"

#include "core/media/sound_manager.h"

namespace lyrabee::gameDino {
namespace {

constexpr float kSlotReach = 0.2F * kWorldUnit;
constexpr Color kOverColor{1, 0.92F, 0.016F, 1};
constexpr int kHeldDepth = 20;
constexpr int kRestingDepth = 13;
constexpr float kFall = 652;
constexpr double kFallSeconds = 1;

}  // namespace

bool sentenceSlotScript::fn_isNear(Vec2 pos) const {
  return Distance(GetNode().WorldPosition(), pos) < kSlotReach;
}

void sentenceSlotScript::fn_setOverColor() { sprite_->SetTint(kOverColor); }
void sentenceSlotScript::fn_setNorColor() { sprite_->SetTint(kWhite); }

void sentenceDragItemScript::fn_setExample(const std::string& word, Vec2 start) {
  ui_.label_example->SetText(word);
  startPos = start;
  fn_setStartPosition(0);
}

// Also frees the slot the log held. The running tween is cancelled first, or a fall or an earlier
// return would go on moving the log.
void sentenceDragItemScript::fn_setStartPosition(double time) {
  hitSlot = nullptr;
  ui_.img_log_bg->SetActive(true);
  tween::Cancel(GetNode());
  if (time == 0) return GetNode().SetWorldPosition(startPos);
  tween::MoveWorld(GetNode(), startPos, time, {.ease = Ease::kInOutQuad});
}

void sentenceDragItemScript::fn_movePosition() {
  ui_.img_log_bg->SetActive(true);
  // The fall is relative to the log's present height, and `hitSlot` stays set until the log is put
  // back at its start.
  tween::MoveY(GetNode(), GetNode().Y() - kFall, kFallSeconds, {.ease = Ease::kOutBounce});
}

void sentenceDragItemScript::OnDragStart() {
  tween::Cancel(GetNode());
  ui_.img_log_bg->SetActive(false);
  GetNode().SetDepth(kHeldDepth);
  // Lifting a log empties its slot, so it can be dropped there again or make room for another.
  hitSlot = nullptr;
  DragItem::OnDragStart();
}

void sentenceDragItemScript::OnDrag(Vec2 world_delta) {
  DragItem::OnDrag(world_delta);
  on_move();
}

void sentenceDragItemScript::OnDrop(Node* /*surface*/) {
  GetNode().SetDepth(kRestingDepth);
  Container::SoundManager::Instance().Play(ui_.acDropEffect);
  on_drop();
}

}  // namespace lyrabee::gameDino
