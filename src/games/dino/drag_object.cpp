/*
 * Makes a bubble grow and show its background while it is held, and slides it home when a stage
 * turns the drop down.
 */
#include "games/dino/drag_object.h"

#include "core/media/sound_manager.h"

namespace lyrabee::gameDino {
namespace {

constexpr Vec2 kOriSize{388, 388};
constexpr Vec2 kDragSize{444, 444};
constexpr double kSlideBackSeconds = 0.2;

}  // namespace

void dragObjectScript::SetHeld(bool held) {
  for (Node* node : {&GetNode(), ui.img_bubble.Get()}) node->SetSize(held ? kDragSize : kOriSize);
  ui.img_bubble_bg->SetActive(held);
}

void dragObjectScript::SlideBack() { tween::Move(GetNode(), {}, kSlideBackSeconds); }

void dragObjectScript::OnPress() {
  Container::SoundManager::Instance().Play(ui.dropEnd);
  // The parent is raised because each bubble has a place node of its own, and those are the
  // siblings that overlap.
  GetNode().Parent()->BringToFront();
  SetHeld(true);
}

void dragObjectScript::OnDragStart() {
  // A bubble caught while sliding back would otherwise still be pulled home by the tween.
  tween::Cancel(GetNode());
  DragItem::OnDragStart();
}

}  // namespace lyrabee::gameDino
