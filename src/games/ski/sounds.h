#pragma once

#include "core/media/sound_manager.h"

namespace lyrabee::gameSki {

enum class SkiSound {
  kRun,
  kTakeOff,
  kCrash,
  kWon,
  kLost,
  kSentencesLost,
  kWrongSentence,
  kRight,
  kTileDropped,
  /// The choices appear.
  kShowExample,
};

Ref<Container::SoundObject> PlaySound(SkiSound sound);
/// The hiss of the skis, until it is stopped.
Ref<Container::SoundObject> LoopRunSound();
void StopSound(Ref<Container::SoundObject> sound);

}  // namespace lyrabee::gameSki
