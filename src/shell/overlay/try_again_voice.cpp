/*
 * Plays a random voice and derives the text from the name of that same clip, so that words and
 * sound match.
 */
#include "shell/overlay/try_again_voice.h"

#include "core/media/sound_manager.h"
#include "engine/random.h"

namespace lyrabee::Container {

std::string SayTryAgain(const std::vector<AudioClip>& voices) {
  constexpr std::size_t kSpeakerMarkLength = 2;
  const AudioClip voice = voices.empty() ? AudioClip() : Random::Pick(voices);
  // Nothing plays without a usable clip. The length check also keeps the unsigned subtraction
  // below from wrapping round.
  if (!voice || voice.Name().size() < kSpeakerMarkLength) return {};
  SoundManager::Instance().Play(voice);
  return voice.Name().substr(0, voice.Name().size() - kSpeakerMarkLength) + "!";
}

}  // namespace lyrabee::Container
