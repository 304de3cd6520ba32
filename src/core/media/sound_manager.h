#pragma once

#include <vector>

#include "core/account/singleton.h"
#include "engine/audio_source.h"

namespace lyrabee::Container {

enum class BGM_Type { Fun, Excited, Urgent, Calm, End };

/// One playing clip, on a node of its own. It is destroyed when the clip ends or is stopped, and its end
/// action runs then, at the end of that frame, in both cases.
class SoundObject : public Component {
 public:
  void Play(float delay, Action<> callback);
  /// The only way to stop a sound without its end action is `Stop(false)`.
  void Stop(bool IsCallback);
  void Pause();
  void Reaume();

  Ref<AudioSource> m_AudioSource;
  bool m_isPause = false;
  Action<> EndCallback;

 protected:
  void OnAttach() override { m_AudioSource = GetNode().Attach<AudioSource>(); }
  void OnDestroy() override { EndCallback.RunOnce(); }

 private:
  Routine CoWatchEnd();
};

/// Plays every effect, voice and piece of music. Sounds outlive scenes.
class SoundManager : public Singleton<SoundManager> {
 public:
  /// Null for a clip that is none, whose `callback` then never runs.
  Ref<SoundObject> Play(const AudioClip& ac, bool bLoop, float delay, float volume, Action<> callback = {});
  Ref<SoundObject> Play(const AudioClip& ac, float delay, Action<> callback = {});
  Ref<SoundObject> Play(const AudioClip& ac, Action<> callback = {});
  /// Stops the oldest copies of the clip, so that no more than `Count` play with the new one.
  Ref<SoundObject> PlayByMaxCount(const AudioClip& ac, int Count, float delay = 0);

  void StopSound(Ref<SoundObject> sound);
  /// Stops the oldest sound whose clip has that name or, with `AllClear`, all of them.
  void StopSoundByName(const std::string& soundName, bool AllClear);
  /// The music too.
  void StopAllSound();

  /// Replaces the background music. With music switched off in the settings, it changes nothing.
  void PlayBGM(BGM_Type bgm_type);
  void PlayRandomBGM();
  void StopBGM();

  /// By `BGM_Type`. Left empty, it is filled with the app's own four tracks when music is first asked for.
  std::vector<AudioClip> arBGM;
  /// Oldest first.
  std::vector<Ref<SoundObject>> m_PlaySoundList;
  Ref<SoundObject> CurBGM;
};

}  // namespace lyrabee::Container
