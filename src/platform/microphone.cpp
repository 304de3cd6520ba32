/*
 * Records by making a silent clip of the full length and writing into it on each `Advance` until
 * it is full. The base class keeps the clip, the position and the elapsed time; the desktop and
 * simulated devices supply `Open`, `Capture` and `Close`. Without a device the same path runs on
 * zeros, so callers see the recording progress and end as usual.
 */
#include "platform/microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/log.h"
#include "platform/openal_log.h"

namespace lyrabee::platform {
namespace {

// How long the main loop may stall before the device's ring loses samples.
constexpr int kRingSeconds = 2;
constexpr int kProbeFrequency = 16000;

class OpenAlMicrophone final : public Microphone {
 public:
  ~OpenAlMicrophone() override { Close(); }

 private:
  bool Open(int frequency) override {
    SilenceOpenAl();
    device_ = alcCaptureOpenDevice(nullptr, static_cast<ALCuint>(frequency), AL_FORMAT_MONO16,
                                   frequency * kRingSeconds);
    if (device_ != nullptr) alcCaptureStart(device_);
    return device_ != nullptr;
  }

  // Takes all that the device has ready and ignores `due`, so the position follows the device's
  // own pace, not the frame times.
  std::vector<float> Capture(std::size_t /*due*/) override {
    ALCint count = 0;
    alcGetIntegerv(device_, ALC_CAPTURE_SAMPLES, 1, &count);
    if (count <= 0) return {};
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(count));
    alcCaptureSamples(device_, pcm.data(), count);
    std::vector<float> samples(pcm.size());
    std::ranges::transform(pcm, samples.begin(), [](std::int16_t value) {
      return static_cast<float>(value) / std::numeric_limits<std::int16_t>::max();
    });
    return samples;
  }

  void Close() override {
    // The handle is cleared as it is closed, so the destructor's call does nothing after a `Stop`.
    if (device_ != nullptr) alcCaptureCloseDevice(std::exchange(device_, nullptr));
  }

  ALCdevice* device_ = nullptr;
};

}  // namespace

AudioClip Microphone::Start(int seconds, int frequency) {
  Stop();
  // A negative length would become a huge unsigned one, so it counts as zero.
  const auto length = static_cast<std::size_t>(std::max(seconds, 0)) * static_cast<std::size_t>(frequency);
  clip_ = AudioClip::FromSamples("Microphone", std::vector<float>(length), 1, frequency);
  live_ = Open(frequency);
  // The exchange runs only when opening failed, so the warning comes once for each microphone.
  if (!live_ && !std::exchange(absence_logged_, true))
    log::Warning("No microphone was found; recording silence");
  return clip_;
}

void Microphone::Stop() {
  if (live_) Close();
  live_ = false;
  clip_ = {};
  position_ = 0;
  elapsed_ = 0;
}

bool Microphone::IsPresent() {
  // The device is already open while recording, so the answer is known without opening it again.
  if (IsRecording()) return live_;
  if (!Open(kProbeFrequency)) return false;
  Close();
  return true;
}

void Microphone::Advance(double seconds) {
  if (!clip_) return;
  const std::int64_t before = std::llround(elapsed_ * clip_.Frequency());
  elapsed_ += seconds;
  // The difference of rounded totals carries the fractions along: at 16000 Hz and 60 frames a
  // second, `due` runs 267, 266, 267, which makes 800 in three frames.
  const auto due = static_cast<std::size_t>(std::llround(elapsed_ * clip_.Frequency()) - before);
  const std::vector<float> heard = live_ ? Capture(due) : std::vector<float>(due);
  clip_.Write(static_cast<std::size_t>(position_), heard);
  position_ += std::ssize(heard);
  if (position_ >= clip_.SampleCount()) Stop();
}

std::unique_ptr<Microphone> MakeDesktopMicrophone() { return std::make_unique<OpenAlMicrophone>(); }

void SimulatedMicrophone::Feed(const AudioClip& sound) {
  plugged_ = true;
  fed_ = sound;
}

bool SimulatedMicrophone::Open(int frequency) {
  frequency_ = frequency;
  return plugged_;
}

std::vector<float> SimulatedMicrophone::Capture(std::size_t due) {
  // What was fed is taken once and replaces what was being heard. It is converted here because the
  // recording's frequency is not known when it is fed.
  if (const AudioClip sound = std::exchange(fed_, {})) {
    heard_ = AudioClip::FromSamples({}, sound.MonoSamples(frequency_), 1, frequency_).OpenReader();
  }
  // Starts as zeros, so it stays silent when nothing was fed.
  std::vector<float> samples(due);
  if (heard_) heard_->Read(samples);
  return samples;
}

}  // namespace lyrabee::platform
