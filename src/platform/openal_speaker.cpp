#include "platform/openal_speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <utility>

#include "base/log.h"
#include "platform/openal_log.h"

namespace lyrabee::platform {
namespace {

// A voice keeps 1.5 s decoded ahead, so that the sound plays on through the slowest scene load.
constexpr int kChunksPerSecond = 4;
constexpr std::size_t kChunksAhead = 6;
/// The device rests once nothing has played for this long: by then the last sound has left its buffers,
/// and a pause between two sounds of one exchange does not stop and start it.
constexpr double kSilenceBeforeRest = 0.5;

}  // namespace

struct OpenAlSpeaker::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool in_memory = false;
  bool can_pause = false;

  ~Device() {
    if (context != nullptr) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device != nullptr) alcCloseDevice(device);
  }

  static std::unique_ptr<Device> Open(Output output) {
    // Nobody hears a mix in memory, so it is spared the limiter that keeps loud sounds from clipping,
    // which costs as much as the mixing itself.
    static constexpr std::array<ALCint, 9> kMemoryFormat = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_SHORT_SOFT,           ALC_FREQUENCY,   kOutputFrequency,
        ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    SilenceOpenAl();
    auto opened = std::make_unique<Device>();
    opened->in_memory = output == Output::kMemory;
    opened->device = opened->in_memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (opened->device == nullptr) return nullptr;
    opened->context = alcCreateContext(opened->device, opened->in_memory ? kMemoryFormat.data() : nullptr);
    if (opened->context == nullptr) return nullptr;
    alcMakeContextCurrent(opened->context);
    opened->can_pause =
        !opened->in_memory && alcIsExtensionPresent(opened->device, "ALC_SOFT_pause_device") == ALC_TRUE;
    return opened;
  }

  /// A resting device mixes nothing: one in memory is not rendered, and a real one stops its thread.
  void SetResting(bool resting) {
    if (!can_pause) return;
    resting ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
  }
};

/// A source whose queue of short buffers is refilled from the clip as it plays.
class OpenAlSpeaker::StreamVoice final : public Voice {
 public:
  StreamVoice(OpenAlSpeaker& speaker, const AudioClip& clip, const VoiceOptions& options)
      : speaker_(speaker), clip_(clip), reader_(clip.OpenReader()), loop_(options.loop) {
    alGenSources(1, &source_);
    alSourcef(source_, AL_GAIN, options.volume);
    alSourcef(source_, AL_PITCH, options.pitch);
    speaker_.voices_.push_back(this);
    if (options.start > 0) {
      Seek(options.start);
    } else {
      Refill();
    }
  }

  ~StreamVoice() override {
    std::erase(speaker_.voices_, this);
    DropQueue();
    alDeleteSources(1, &source_);
  }

  void SetPaused(bool paused) override {
    paused_ = paused;
    if (paused) alSourcePause(source_);
    Refill();
  }

  void SetVolume(float volume) override { alSourcef(source_, AL_GAIN, volume); }

  void Seek(double seconds) override {
    DropQueue();
    played_ = std::clamp<std::int64_t>(std::llround(seconds * clip_.Frequency()), 0, clip_.SampleCount());
    reader_->Seek(played_);
    Refill();
  }

  double Position() const override {
    std::int64_t position = played_ + Get(AL_SAMPLE_OFFSET);
    // A source that ran dry reports offset 0 although it has played its whole queue.
    if (Get(AL_SOURCE_STATE) == AL_STOPPED) {
      position = played_;
      for (const Chunk& chunk : queue_) position += chunk.length;
    }
    if (loop_ && clip_.SampleCount() > 0) position %= clip_.SampleCount();
    return static_cast<double>(position) / clip_.Frequency();
  }

  bool HasEnded() const override { return queue_.empty(); }
  bool IsPlaying() const { return !paused_ && !queue_.empty(); }

  void Refill() {
    // Asked first: a source that runs dry a moment later must not start its old buffers again.
    const bool running = Get(AL_SOURCE_STATE) == AL_PLAYING;
    for (int done = Get(AL_BUFFERS_PROCESSED); done > 0; --done) PopChunk();
    if (queue_.empty()) alSourceRewind(source_);
    while (queue_.size() < kChunksAhead && PushChunk()) {
    }
    if (!running && IsPlaying()) {
      speaker_.Wake();  // Before the source starts, so that its first sample is heard.
      alSourcePlay(source_);
    }
  }

 private:
  struct Chunk {
    ALuint buffer = 0;
    std::int64_t length = 0;
  };

  ALint Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
  }

  bool PushChunk() {
    if (source_ == 0) return false;  // The mixer had no source left: the voice ends at once.
    std::vector<float> samples(static_cast<std::size_t>(clip_.Frequency() / kChunksPerSecond) *
                               static_cast<std::size_t>(clip_.Channels()));
    std::size_t count = reader_->Read(samples);
    if (count == 0 && loop_) {
      reader_->Seek(0);
      count = reader_->Read(samples);
    }
    if (count == 0) return false;

    Chunk chunk{.length = static_cast<std::int64_t>(count) / clip_.Channels()};
    alGenBuffers(1, &chunk.buffer);
    alBufferData(chunk.buffer, clip_.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(count * sizeof(float)), clip_.Frequency());
    alSourceQueueBuffers(source_, 1, &chunk.buffer);
    queue_.push_back(chunk);
    return true;
  }

  void PopChunk() {
    alSourceUnqueueBuffers(source_, 1, &queue_.front().buffer);
    alDeleteBuffers(1, &queue_.front().buffer);
    played_ += queue_.front().length;
    queue_.pop_front();
  }

  void DropQueue() {
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, 0);
    for (const Chunk& chunk : queue_) alDeleteBuffers(1, &chunk.buffer);
    queue_.clear();
  }

  OpenAlSpeaker& speaker_;
  AudioClip clip_;
  std::unique_ptr<SampleReader> reader_;
  bool loop_;
  bool paused_ = false;
  ALuint source_ = 0;
  std::deque<Chunk> queue_;
  std::int64_t played_ = 0;  // Samples before the queue's first chunk.
};

OpenAlSpeaker::OpenAlSpeaker(Output output) : device_(Device::Open(output)) {
  if (device_) return;
  log::Warning("No speaker was found; playing on without sound");
  device_ = Device::Open(Output::kMemory);
}

OpenAlSpeaker::~OpenAlSpeaker() = default;

std::unique_ptr<Voice> OpenAlSpeaker::Play(const AudioClip& clip, const VoiceOptions& options) {
  return std::make_unique<StreamVoice>(*this, clip, options);
}

void OpenAlSpeaker::Advance(double seconds) {
  if (device_ && device_->in_memory) {
    const auto count = static_cast<ALCsizei>(std::lround(seconds * kOutputFrequency));
    mix_.resize(static_cast<std::size_t>(count) * kOutputChannels);
    if (resting_) {
      std::ranges::fill(mix_, 0);
    } else {
      alcRenderSamplesSOFT(device_->device, mix_.data(), count);
    }
  }
  for (StreamVoice* voice : voices_) voice->Refill();
  if (std::ranges::any_of(voices_, &StreamVoice::IsPlaying)) {
    silent_for_ = 0;
  } else if (!resting_ && (silent_for_ += seconds) >= kSilenceBeforeRest) {
    resting_ = true;
    if (device_) device_->SetResting(true);
  }
}

void OpenAlSpeaker::Wake() {
  silent_for_ = 0;
  if (!std::exchange(resting_, false)) return;
  if (device_) device_->SetResting(false);
}

}  // namespace lyrabee::platform
