/*
 * Adds sound to a scene through a source that starts whenever its node is enabled.
 */
#include "signin/scene_sound.h"

#include "core/account/setting_manager.h"
#include "engine/audio_source.h"
#include "engine/placed.h"
#include "engine/sounds.h"

namespace lyrabee {
namespace {

class PlaysWhenShown : public AudioSource {
 public:
  PlaysWhenShown(std::string_view sound, bool looping, double delay) : delay_(delay) {
    clip = Sound(sound);
    loop = looping;
  }

 protected:
  void OnEnable() override { Play(delay_); }

 private:
  double delay_;
};

}  // namespace

void AddMusic(Node& scene, std::string_view sound) {
  // The setting is read once, while the music is being added.
  if (Container::SettingManager::Instance().Info.IsPlayBGM)
    scene.Add<PlaysWhenShown>("Music", sound, true, 0);
}

void AddSpokenPrompt(Node& page, std::string_view sound) {
  constexpr double kAfterTheTap = 0.3;
  // The source sits on the page's own node, so each showing of the page enables it and speaks
  // again.
  page.Attach<PlaysWhenShown>(sound, false, kAfterTheTap);
}

}  // namespace lyrabee
