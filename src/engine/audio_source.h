#pragma once

#include <memory>
#include <optional>

#include "engine/component.h"
#include "platform/speaker.h"

namespace lyrabee {

/// Plays one clip at a time. Sound goes on whatever the time scale, and stops when the node is hidden.
class AudioSource : public Component {
 public:
  // Read when the clip starts.
  AudioClip clip;
  bool loop = false;
  float pitch = 1;

  /// Resumes after a pause. Otherwise starts the clip afresh, after `delay` unscaled seconds.
  void Play(double delay = 0);
  void Pause();
  void Stop();
  /// A clip that waits out its delay counts as playing; a paused one does not.
  bool IsPlaying() const;

  /// Seconds into the clip. Set before the clip starts, it is where it will start.
  float PlayTime() const;
  void SetPlayTime(float seconds);

  float Volume() const { return volume_; }
  void SetVolume(float volume);

 protected:
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  void StartWhenDue();

  std::unique_ptr<platform::Voice> voice_;
  std::optional<double> delay_left_;
  float volume_ = 1;
  float start_time_ = 0;
  bool paused_ = false;
};

}  // namespace lyrabee
