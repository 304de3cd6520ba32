#include "activities/word_recognition/bg.h"

#include "core/media/sound_manager.h"
#include "engine/random.h"

namespace lyrabee::ListenAndChoose {

void BG::init(int stepNum) {
  randNum = Random::Range(0, kVariantCount);
  setup_.build(GetNode(), stepNum, randNum);
}

void BG::OnWake() {
  // It belongs to the activity, and plays whatever the music setting says.
  Container::SoundManager::Instance().Play(setup_._backgroundMusic, /*bLoop=*/true, 0, 1);
}

}  // namespace lyrabee::ListenAndChoose
