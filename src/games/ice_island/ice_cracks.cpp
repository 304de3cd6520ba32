/*
 * Shows, fades and hides cracks that are made of a thin part and a wide part. Open is a routine
 * that runs through the list, while Mend starts its fades and returns at once, so a caller must
 * let them end before it opens the same cracks again.
 */
#include "games/ice_island/ice_cracks.h"

#include "games/stage_template/action_sound_manager.h"

namespace lyrabee::IceLand {
namespace {

constexpr double kMendSeconds = 0.3;

void HidePart(Node& part) {
  part.SetActive(false);
  // Open doesn't set the alpha, so a part that has faded to 0 must get it back here to be seen
  // next time.
  part.SetAlpha(1);
}

void fn_fadeOutImg(Node& part, double seconds) {
  tween::Fade(part, 0, seconds, {.then = {&part, [&part] { HidePart(part); }}});
}

}  // namespace

// Three cracks take 3 * 0.5 s and two pauses of 1 s. The last one is still widening for 0.25 s
// when the routine ends. It reads the list through `this`, so the IceCracks must outlive it.
Routine IceCracks::Open(Ref<ActionSoundManager> sounds) const {
  for (const auto& crack : objCrackList) {
    if (&crack != &objCrackList.front()) co_await Seconds(1);
    crack[0]->SetActive(true);
    co_await Seconds(0.5);
    sounds->PlaySound(kCrackSound);
    crack[1]->SetActive(true);
    crack[1]->SetScale({0.2F, 1});
    tween::Scale(*crack[1], 1, 0.25, {.ease = Ease::kOutBack});
  }
}

void IceCracks::Mend(int crack) const {
  // `at` throws for a number outside the list. Both parts fade, as the thin line stays on under
  // the wide one.
  for (const auto& part : objCrackList.at(crack)) fn_fadeOutImg(*part, kMendSeconds);
}

void IceCracks::MendAll() const {
  for (int crack = 0; crack < std::ssize(objCrackList); ++crack) Mend(crack);
}

void IceCracks::Hide() const {
  for (const auto& crack : objCrackList) {
    for (const auto& part : crack) HidePart(*part);
  }
}

}  // namespace lyrabee::IceLand
