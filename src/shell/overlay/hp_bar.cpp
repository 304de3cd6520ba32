/*
 * Draws the hearts from one counter, CurHeart, and shows the score as text.
 */
#include "shell/overlay/hp_bar.h"

#include "core/media/sound_manager.h"
#include "engine/widgets/label.h"

namespace lyrabee::Container {

void CommonUI_HPBar::Show() {
  ResetHeart();
  SetActive(true);
}

void CommonUI_HPBar::ResetHeart() {
  for (const auto& heart : ui_.arHearts) heart->SetActive(true);
  CurHeart = MAX_HEART_COUNT;
}

void CommonUI_HPBar::SubHeart(int subCount) {
  CurHeart -= subCount;
  for (int i = 0; i < MAX_HEART_COUNT; ++i) {
    Node& heart = *ui_.arHearts[i];
    // SubHeart(2) on 6 leaves 4, so the hearts at index 4 and 5 go out. The effect runs first,
    // while the heart is still shown; hearts already out do not set it off again.
    if (heart.IsShown() && i >= CurHeart) ui_.on_heart_lost(heart);
    heart.SetActive(i < CurHeart);
  }
  SoundManager::Instance().Play(ui_.acLoss);
}

void CommonUI_HPBar::SetScoreText(int score) {
  const std::string digits = std::to_string(score);
  if (IsShown() && digits != ui_.txtScore->Text()) ui_.on_score_changed();
  ui_.txtScore->SetText(digits);
}

}  // namespace lyrabee::Container
