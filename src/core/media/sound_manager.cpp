/*
 * Each clip plays on a SoundObject node of its own, and the manager lists the live ones, oldest
 * first. A sound ends by a stop call or when its polling routine finds the clip over; both lead
 * through StopSound, which destroys the node and takes it off the list. The end action runs from
 * OnDestroy. Music is an ordinary looped sound that CurBGM also points to.
 */
#include "core/media/sound_manager.h"

#include <array>

#include "core/account/setting_manager.h"
#include "engine/random.h"
#include "engine/sounds.h"
#include "engine/time.h"

namespace lyrabee::Container {
namespace {

constexpr double kEndCheckSeconds = 0.1;
constexpr float kMusicVolume = 0.15F;
constexpr std::array kMusic = {"common/music-map", "common/music-play", "common/music-story",
                               "common/music-calm"};

}  // namespace

void SoundObject::Play(float delay, Action<> callback) {
  m_isPause = false;
  EndCallback = std::move(callback);
  m_AudioSource->Play(delay);
  // A looped sound gets no watcher, so it plays until something stops it.
  if (!m_AudioSource->loop) StartRoutine(CoWatchEnd());
}

void SoundObject::Stop(bool IsCallback) {
  // OnDestroy runs whatever is left in EndCallback, so it is emptied before the node goes.
  if (!IsCallback) EndCallback = {};
  SoundManager::Instance().StopSound(this);
}

void SoundObject::Pause() {
  m_isPause = true;
  m_AudioSource->Pause();
}

void SoundObject::Reaume() {
  m_isPause = false;
  m_AudioSource->Play();
}

Routine SoundObject::CoWatchEnd() {
  while (m_AudioSource->IsPlaying() || m_isPause) co_await Seconds(kEndCheckSeconds);
  Stop(true);
}

Ref<SoundObject> SoundManager::Play(const AudioClip& ac, bool bLoop, float delay, float volume,
                                    Action<> callback) {
  if (!ac) return nullptr;
  SoundObject& sound = GetNode().Add<SoundObject>(ac.Name());
  AudioSource& source = *sound.m_AudioSource;
  source.clip = ac;
  // Set before SoundObject::Play, which reads it to decide whether to watch for the end.
  source.loop = bLoop;
  // At pitch 0, under a popup that has stopped the game time, the sound would never end.
  source.pitch = Time::Scale() > 0 ? Time::Scale() : 1;
  source.SetVolume(volume);
  m_PlaySoundList.emplace_back(sound);
  sound.Play(delay, std::move(callback));
  return sound;
}

Ref<SoundObject> SoundManager::Play(const AudioClip& ac, float delay, Action<> callback) {
  return Play(ac, false, delay, 1, std::move(callback));
}

Ref<SoundObject> SoundManager::Play(const AudioClip& ac, Action<> callback) {
  return Play(ac, 0, std::move(callback));
}

Ref<SoundObject> SoundManager::PlayByMaxCount(const AudioClip& ac, int Count, float delay) {
  // Walks a copy, newest first, because StopSound erases from the list. With Count 2 and three
  // copies playing, the newest lowers Count to 1 and stays, the next two bring it to 0 and -1 and
  // are stopped; the new sound makes two.
  for (const auto& sound : std::vector(m_PlaySoundList.rbegin(), m_PlaySoundList.rend())) {
    if (sound->m_AudioSource->clip == ac && --Count < 1) StopSound(sound);
  }
  return Play(ac, delay);
}

void SoundManager::StopSound(Ref<SoundObject> sound) {
  if (!sound.IsAlive()) return;
  sound->GetNode().Destroy();
  std::erase(m_PlaySoundList, sound);
}

void SoundManager::StopSoundByName(const std::string& soundName, bool AllClear) {
  for (const auto& sound : std::vector(m_PlaySoundList)) {
    if (sound->m_AudioSource->clip.Name() != soundName) continue;
    StopSound(sound);
    if (!AllClear) return;
  }
}

void SoundManager::StopAllSound() {
  for (const auto& sound : std::vector(m_PlaySoundList)) StopSound(sound);
}

void SoundManager::PlayBGM(BGM_Type bgm_type) {
  if (bgm_type >= BGM_Type::End || !SettingManager::Instance().Info.IsPlayBGM) return;
  if (arBGM.empty()) {
    for (const char* name : kMusic) arBGM.push_back(Sound(name));
  }
  const auto index = static_cast<std::size_t>(bgm_type);
  // arBGM may hold fewer tracks when it was filled elsewhere; the current music then plays on.
  if (index >= arBGM.size()) return;
  StopBGM();
  CurBGM = Play(arBGM[index], true, 0, kMusicVolume);
}

void SoundManager::PlayRandomBGM() {
  PlayBGM(static_cast<BGM_Type>(Random::Range(0, static_cast<int>(BGM_Type::End))));
}

void SoundManager::StopBGM() { StopSound(std::exchange(CurBGM, nullptr)); }

}  // namespace lyrabee::Container
