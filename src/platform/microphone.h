#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio_clip.h"

namespace lyrabee::platform {

/// Records mono clips of a fixed length. Without a device it records silence at the normal pace.
class Microphone {
 public:
  virtual ~Microphone() = default;

  /// Returns a silent clip that fills as time passes. A recording still running ends first.
  AudioClip Start(int seconds, int frequency);
  void Stop();

  bool IsRecording() const { return static_cast<bool>(clip_); }
  /// Whether there is a device.
  bool IsPresent();
  /// How many samples of the running recording are filled.
  std::int64_t Position() const { return position_; }

  /// Moves what the device has heard into the clip; call it once a frame.
  void Advance(double seconds);

 protected:
  /// False when there is no device.
  virtual bool Open(int frequency) = 0;
  /// The samples heard since the last call, in which time `due` of them should have come.
  virtual std::vector<float> Capture(std::size_t due) = 0;
  virtual void Close() = 0;

 private:
  AudioClip clip_;
  bool live_ = false;
  bool absence_logged_ = false;
  std::int64_t position_ = 0;
  double elapsed_ = 0;
};

/// The machine's default input device, opened only while recording.
std::unique_ptr<Microphone> MakeDesktopMicrophone();

/// Hears what it was fed, and silence otherwise.
class SimulatedMicrophone final : public Microphone {
 public:
  /// What the running recording hears from now on or, when none runs, the next one. Plugs it in again.
  void Feed(const AudioClip& sound);
  void Unplug() { plugged_ = false; }

 private:
  bool Open(int frequency) override;
  std::vector<float> Capture(std::size_t due) override;
  void Close() override { heard_ = nullptr; }

  bool plugged_ = true;
  int frequency_ = 0;
  AudioClip fed_;
  std::unique_ptr<SampleReader> heard_;
};

}  // namespace lyrabee::platform
