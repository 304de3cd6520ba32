/*
 * Records the microphone into a clip, meters its level meanwhile, and writes clips to temporary
 * WAV files. StartRecordVoice has to come before StartSpectrum, because the meter reads
 * acRecordClip at the microphone's position while the clip fills. StopRecordVoice ends both and
 * replaces the clip with a trimmed one. Metering and saving are routines spread over frames, so
 * they run beside the rest of the app.
 */
#include "core/media/record_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "core/account/time_utility.h"
#include "core/media/sav_wav.h"
#include "engine/time.h"
#include "platform/machine.h"

namespace lyrabee::Container {
namespace {

constexpr float kLevelSeconds = 0.04F;
// The share of the way to the present level that the meter goes in a second.
constexpr float kLevelSpeed = 10;
// The level is taken from a few samples just behind the microphone's position.
constexpr int kLevelLag = 128;
constexpr int kLevelSamples = 64;
constexpr float kLevelGain = 10;

constexpr std::int64_t kSamplesPerFrame = 30'000;

// Indexed by RecordFileType, so the order must match that enum: Wav is 1 and gives ".wav".
constexpr std::array kExtensions = {"", ".wav", ".mp3", ".mp4"};

}  // namespace

void RecordManager::RegisterInstance() {
  Singleton::RegisterInstance();
  TempFolderPath = App::Machine().folders.cache + "/RecordTempData";
  audioSource = GetNode().Attach<AudioSource>();
  audioSource->SetVolume(0);
  // Needs TempFolderPath, set above, and drops whatever an earlier run left there.
  ClearTempFile();
}

void RecordManager::OnDisable() { App::Machine().microphone->Stop(); }

void RecordManager::StartRecordVoice(float _record_time, int Hz) {
  acRecordClip = App::Machine().microphone->Start(static_cast<int>(_record_time), Hz);
  audioSource->clip = acRecordClip;
  audioSource->Play();
}

void RecordManager::StopRecordVoice() {
  // The meter stops before the clip is replaced, since the microphone's position means nothing in
  // a trimmed clip.
  level_meter_.Stop();
  App::Machine().microphone->Stop();
  // With a minimum of 0, just samples of exactly 0 count as silence, so quiet speech is kept.
  acRecordClip = SavWav::TrimSilence(acRecordClip, 0);
}

void RecordManager::StartSpectrum(float _time, Action<float> _onUpdate) {
  if (!App::Machine().microphone->IsPresent()) return;
  OnUpdateSpectrum = std::move(_onUpdate);
  // Stops the meter before, so that two of them do not report to the same action.
  level_meter_.Stop();
  level_meter_ = StartRoutine(CoSpectrum(_time));
}

Routine RecordManager::CoSpectrum(float time) {
  float level = 0;
  for (float elapsed = 0; elapsed < time;) {
    const float step = kLevelSeconds + Time::Delta();
    // With a frame of 0.01 seconds the step is 0.05 and the share 0.5: at a steady input of 0.8
    // the level goes from 0 to 0.4 and then 0.6. The clamp keeps a long frame from overshooting.
    level = Lerp(level, InputLevel(), Clamp01(step * kLevelSpeed));
    elapsed += step;
    OnUpdateSpectrum(level);
    co_await Seconds(kLevelSeconds);
  }
  audioSource->Stop();
}

float RecordManager::InputLevel() const {
  const std::int64_t position = App::Machine().microphone->Position() - kLevelLag;
  // At position 1000 the window is samples 872 to 935. Just after the start, or near the clip's
  // end, it does not fit, and the level is 0.
  if (position < 0 || position + kLevelSamples >= acRecordClip.SampleCount()) return 0;
  float sum = 0;
  for (const float sample : acRecordClip.Samples(position, kLevelSamples)) sum += std::abs(sample);
  // A mean of 0.05 reads as 0.5, and 0.1 or more as 1.
  return Clamp01(sum / kLevelSamples * kLevelGain);
}

void RecordManager::AsyncSaveWav(const std::string& filePath, const AudioClip& clip, Action<> _callback) {
  StartRoutine(CoSaveWav(SavWav::WithExtension(filePath), clip, std::move(_callback)));
}

Routine RecordManager::CoSaveWav(std::string path, AudioClip clip, Action<> callback) {
  log::Debug("Saving audio clip too: {}", path);
  log::Debug("CoConvertWavToClip frequency : {}", clip.Frequency());
  // Copied before the first wait, so that a change to the clip in later frames does not reach the
  // file.
  const std::vector<float> samples = clip.Samples();
  std::string file = SavWav::Header(clip);
  // 80,000 samples take three frames, of 30,000, 30,000 and 20,000. The span points into
  // `samples`, which lives as long as the routine.
  for (std::span rest(samples); !rest.empty();) {
    co_await NextFrame();
    const std::size_t count = std::min<std::size_t>(rest.size(), kSamplesPerFrame);
    SavWav::AppendSamples(file, rest.first(count));
    rest = rest.subspan(count);
  }
  if (!clip || !files::Write(path, file, files::Durability::kCached)) log::Error("{} is not saved", path);
  callback();
}

// The name is exact to the second, so two calls within one second give the same path.
std::string RecordManager::GetCurTimeSaveFileName(RecordFileType fileType) const {
  const auto type = static_cast<std::size_t>(fileType);
  return TempFolderPath + "/" + Content::Common::TimeUtility::getCurrentTime("yyyyMMddHHmmss") +
         (type < kExtensions.size() ? kExtensions[type] : "");
}

void RecordManager::ClearTempFile() const {
  files::Remove(TempFolderPath);
  files::MakeFolders(TempFolderPath);
}

bool RecordManager::IsChangeVolume() const {
  return std::ranges::any_of(VoiceAmplifyList, [](const std::string& model) {
    return text::EqualsIgnoringCase(model, App::Machine().device.model);
  });
}

AudioClip RecordManager::ChangeClipVolume(AudioClip ac, float volume) {
  std::vector<float> samples = ac.Samples();
  // At a volume of 2, 0.3 becomes 0.6, while 0.5 would reach 1 and becomes 0.
  for (float& sample : samples) sample = std::abs(sample * volume) < 1 ? sample * volume : 0;
  ac.Write(0, samples);
  return ac;
}

}  // namespace lyrabee::Container
