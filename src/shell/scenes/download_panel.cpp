/*
 * Fills the download screen: one component swaps the friend's drawing, the other resets the
 * figures, shows one of the animations at random and reports progress.
 */
#include "shell/scenes/download_panel.h"

#include "engine/random.h"
#include "shell/overlay/panels.h"

namespace lyrabee::Container {

void Container_DownLoadMotion::OnStart() { ChangeCharacterImg(Random::Range(0, ImageCount())); }

void Container_DownLoadMotion::ChangeCharacterImg(int index) {
  CurIndex = index;
  const Art art = ui_.arImgs.at(index);
  Node& picture = ui_.spCharacter->GetNode();
  // Scales by the old height over the drawing's own, so at height 434 a drawing of 300 by 200
  // becomes 651 by 434.
  picture.SetSize(art.Size() * (picture.Size().y / art.Size().y));
  ui_.spCharacter->SetArt(art);
}

void Container_DownLoadMotion::ChangeRandomCharacter() {
  constexpr int kSparkles = 14;
  // A step of 1 to count - 1 round the ring cannot land on the same drawing: of 5, index 4 moved
  // by 3 gives 2.
  ChangeCharacterImg((CurIndex + Random::Range(1, ImageCount())) % ImageCount());
  ui_.partEffect->Burst(kSparkles);
}

void Container_DownLoadPanel::Show() {
  UpdateProgress(0);
  SetStateMessage({});
  ShowOnly(ui_.arAni, Random::Range(0, static_cast<int>(ui_.arAni.size())));
  SetActive(true);
}

void Container_DownLoadPanel::UpdateProgress(float value) const {
  ui_.ProgressBar->SetValue(value);
  // The cast drops the fraction, so 0.999 still reads 99% and 100% waits for the full 1.
  ui_.txtProgress->SetText(std::to_string(static_cast<int>(value * 100)) + "%");
}

}  // namespace lyrabee::Container
