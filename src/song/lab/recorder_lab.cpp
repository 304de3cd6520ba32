/*
 * Films the app by the clock. Starting creates a recorder and resets the counters, every late
 * update hands over the pictures and samples that have fallen due since the last one, and stopping
 * passes the recorder on to be finished. A recorder that is not null is the sign that filming is
 * on. The last two methods drive the separate recording service and share none of this state.
 */
#include "song/lab/recorder_lab.h"

#include <algorithm>

#include "base/log.h"
#include "core/media/record_manager.h"
#include "engine/canvas.h"
#include "platform/machine.h"

namespace lyrabee {
namespace {

using namespace Container;
using platform::kOutputFrequency;
using platform::Mp4Recorder;

constexpr int kWidth = static_cast<int>(kDesignSize.x);
constexpr int kHeight = static_cast<int>(kDesignSize.y);
// Given to the recorder and also used to number the pictures, so both must use this one value or
// the film would run at the wrong speed.
constexpr int kFrameRate = 60;
constexpr int kBitRate = 5'909'760;
constexpr int kKeyFrameSeconds = 3;
// Limits the service's recording only. The lab's own recorder runs until it is stopped.
constexpr float kServiceRecordSeconds = 10;

}  // namespace

void RecorderTestManager::OnClick_RecordStart() {
  if (recorder) return;
  log::Info("Speaker mode : {}", platform::kOutputChannels == 1 ? "Mono" : "Stereo");
  const platform::Machine& machine = App::Machine();
  recorder = std::make_shared<Mp4Recorder>(
      RecordManager::Instance().GetCurTimeSaveFileName(RecordFileType::Mp4),
      platform::Mp4Settings{.width = kWidth,
                            .height = kHeight,
                            .frame_rate = kFrameRate,
                            .video_bit_rate = kBitRate,
                            .key_frame_seconds = kKeyFrameSeconds,
                            .audio_frequency = kOutputFrequency,
                            .audio_channels = channelCount,
                            .input_frequency = kOutputFrequency},
      machine.real_time ? Mp4Recorder::WhenBusy::kDropPicture : Mp4Recorder::WhenBusy::kWait);
  start_ = machine.clock.Now();
  // Below zero, so that picture 0 counts as new in the first update.
  last_picture_ = -1;
  samples_sent_ = 0;
}

void RecorderTestManager::OnClick_RecordStop() {
  if (!recorder) return;
  // A sound that is still playing would otherwise enter the next film at its old position, not at
  // its present play time.
  audioInput.clear();
  // The exchange empties the member at once, so updates stop feeding this take and a new one can
  // start while it finishes. The lambda keeps the take alive until then.
  App::Machine().work.Compute([take = std::exchange(recorder, nullptr)] { return take->Finish(); },
                              [](const std::optional<std::string>& path) {
                                log::Info("Saved recording to: {}", path.value_or("nowhere"));
                              });
}

void RecorderTestManager::OnLateUpdate() {
  if (!recorder) return;
  const double seconds = std::chrono::duration<double>(App::Machine().clock.Now() - start_).count();
  // The number comes from the clock, not from counting updates, so slow frames leave gaps but keep
  // the film in time. At 0.5 seconds it is picture 30, even if the last one was 27. Updates faster
  // than the frame rate give the same number again and are skipped.
  if (const std::int64_t picture = std::llround(seconds * kFrameRate); picture > last_picture_) {
    last_picture_ = picture;
    recorder->AddPicture(RenderToImage(App::Root(), Rect::Around({}, kDesignSize), kWidth, kHeight), picture);
  }
  // The exchange returns the old total and stores the new one. With 1000 samples sent and 1800
  // due, it asks for 800. Working from totals keeps rounding errors from adding up.
  if (const std::int64_t due = std::llround(seconds * kOutputFrequency); due > samples_sent_)
    recorder->AddSound(Listen(due - std::exchange(samples_sent_, due)));
}

std::vector<float> RecorderTestManager::Listen(std::size_t count) {
  std::erase_if(audioInput, [](const Heard& heard) { return !heard.sound.IsAlive(); });
  for (const Ref<SoundObject>& sound : SoundManager::Instance().m_PlaySoundList) {
    // Each sound is taken in once, with its samples decoded at that moment, and then keeps its own
    // position between calls.
    if (!sound.IsAlive() || std::ranges::count(audioInput, sound, &Heard::sound) > 0) continue;
    const AudioSource& source = *sound->m_AudioSource;
    // A sound that was already playing joins at its present place: half a second in, at 48000
    // samples a second, is position 24000.
    audioInput.push_back({sound, source.clip.MonoSamples(kOutputFrequency),
                          static_cast<std::size_t>(source.PlayTime() * kOutputFrequency)});
  }

  std::vector<float> mix(count);
  for (Heard& heard : audioInput) {
    const AudioSource& source = *heard.sound->m_AudioSource;
    // A paused sound adds nothing and keeps its position, so it goes on from there later.
    if (!source.IsPlaying()) continue;
    for (float& sample : mix) {
      // The wrap comes before the bounds check, which then covers both a sound that has run out
      // and a looping clip with no samples.
      if (source.loop && heard.position >= heard.samples.size()) heard.position = 0;
      if (heard.position < heard.samples.size()) sample += heard.samples[heard.position++] * source.Volume();
    }
  }
  return mix;
}

void RecorderTestManager::OnClicked_Start(Node& recCam) {
  RecordManager::Instance().StartRecord(recCam, {}, kServiceRecordSeconds);
}

void RecorderTestManager::OnClicked_Stop() { RecordManager::Instance().StopRecord({}); }

}  // namespace lyrabee
