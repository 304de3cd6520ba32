/*
 * Shows one word's picture in a bubble and reports taps on it by index. The owner calls Init to
 * set the word and the action, then Show; after a pop or a Hide, the next Show restores the bubble
 * for another word.
 */
#include "games/underwater/bubble_item.h"

#include "core/media/sound_manager.h"
#include "engine/animation/particles.h"
#include "engine/widgets/button.h"
#include "engine/widgets/picture.h"

namespace lyrabee::UnderWater {
namespace {

using Container::SoundManager;

constexpr int kDropsInAPop = 22;

}  // namespace

void UnderWater_Bubble_Item::OnAttach() {
  ui_.button->SetOnClick({this, &UnderWater_Bubble_Item::OnSelectBubble});
}

void UnderWater_Bubble_Item::Init(int index, const Container::WordData& data, Action<int> btn_callback) {
  bubble_index = index;
  wordData = data;
  Btn_callback = std::move(btn_callback);
  ui_.spWordImg->SetArt(data.spWordImg);
}

void UnderWater_Bubble_Item::Show() {
  // The scale drops to 0 before the node is shown, so it never flashes at full size. The skin is
  // switched on again because ShowBubbleMotion may have taken it off.
  GetNode().SetScale(0);
  ui_.spBubble->SetActive(true);
  SetActive(true);
  tween::Scale(GetNode(), 1, 0.5, {.ease = Ease::kOutBack});
  SoundManager::Instance().Play(ui_.acBlub);
}

void UnderWater_Bubble_Item::Hide(bool IsShowMotion) {
  if (!IsShowMotion) return SetActive(false);
  // The node stays active for the half second of shrinking, and is switched off only at the end.
  tween::Scale(GetNode(), 0, 0.5, {.ease = Ease::kInBack, .then = {this, &Component::SetActive, false}});
}

void UnderWater_Bubble_Item::SetEnableButton(bool enable) const { ui_.button->SetEnabled(enable); }

void UnderWater_Bubble_Item::OnSelectBubble() const {
  SoundManager::Instance().Play(ui_.acBlub);
  Btn_callback(bubble_index);
}

void UnderWater_Bubble_Item::ShowBubbleMotion() const {
  ui_.spBubble->SetActive(false);
  ui_.ptcBubble->Burst(kDropsInAPop);
  SoundManager::Instance().Play(ui_.acPop);
}

}  // namespace lyrabee::UnderWater
