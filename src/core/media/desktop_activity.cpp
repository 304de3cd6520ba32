/*
 * Carries out the bridge's requests on a desktop. Call picks a handler by method name and argument
 * types; speech scoring, voice effects and the scorer's start and release run as background jobs,
 * while dialogs and toasts are opened directly. The jobs hold the scorer through shared pointers
 * of their own, and answers go back through copies of send_, so a finished job needs no member of
 * this object.
 */
#include "core/media/desktop_activity.h"

#include "base/files.h"
#include "base/log.h"
#include "core/media/record_manager.h"
#include "core/media/sav_wav.h"
#include "core/media/toast.h"
#include "platform/machine.h"
#include "platform/speech_scorer.h"
#include "platform/voice_effects.h"

namespace lyrabee::Container {
namespace {

using Text = std::string;

// The size is compared first, so the index stays in range, and the fold stops at the first
// mismatch. Are<Text, int> accepts a string followed by a number, but not the reverse.
template <class... Types>
bool Are(const JavaValues& values) {
  std::size_t i = 0;
  return values.size() == sizeof...(Types) && (std::holds_alternative<Types>(values[i++]) && ...);
}

}  // namespace

void DesktopActivity::Call(std::string_view method, const JavaValues& values) {
  // std::get throws for a value of the other type, so this is for use once Are has matched.
  const auto text = [&](std::size_t i) { return std::get<Text>(values[i]); };
  if (method == "engineStart" && Are<int, int>(values)) {
    StartEngine();
  } else if (method == "EnginEnd") {
    ReleaseScorer();
  } else if (method == "WavRecog" && Are<Text, Text>(values)) {
    Score(text(0), text(1));
  } else if (method == "WavFilter" && Are<Text, int>(values)) {
    Filter(text(0), std::get<int>(values[1]));
  } else if (method == "shareVideo" && Are<Text, Text, Text>(values)) {
    // A desktop has no share sheet: the video is saved where the user chooses.
    log::Info("Sharing \"{}\" {}", text(0), text(1));
    App::Machine().dialogs->SaveCopy(text(2), [](const auto& /*copy*/) {});
  } else if (method == "GetAlbumImg") {
    PickPicture();
  } else if (method == "ShowToast" && Are<Text>(values)) {
    ShowToastMessage(text(0));
  } else {
    log::Warning("The device has no method \"{}\" with these arguments", method);
  }
}

// Makes the scorer on first use, and anew after ReleaseScorer. The jobs call it in their captures,
// which run before the job is queued, so scorer_ itself is not touched from another thread.
const std::shared_ptr<platform::SpeechScorer>& DesktopActivity::Scorer() {
  if (!scorer_) scorer_ = std::make_shared<platform::SpeechScorer>();
  return scorer_;
}

void DesktopActivity::StartEngine() {
  App::Machine().work.Submit(
      [scorer = Scorer()]() mutable {
        scorer->Prepare();
        scorer = nullptr;  // Should it be the last, its models are freed here, off the main loop.
      },
      {});
}

void DesktopActivity::ReleaseScorer() {
  // The move leaves scorer_ empty, so a second call queues nothing. A job still at work keeps its
  // own share, and the last holder frees the models.
  if (scorer_) App::Machine().work.Submit([scorer = std::move(scorer_)]() mutable { scorer = nullptr; }, {});
}

void DesktopActivity::Score(const std::string& wav_path, const std::string& line) {
  static constexpr const char* kFailure = "fail";
  const auto answer = [send = send_](const std::string& score) {
    send(score == kFailure ? "onRecogFail" : "onResultScore", score);
  };
  platform::Machine& machine = App::Machine();
  // A queued answer replaces the whole scoring: no audio is loaded, and a queued "fail" is
  // reported as a failure too.
  if (const auto queued = machine.answers.Take(platform::QueuedAnswers::Kind::kScore)) {
    machine.work.Post([answer, score = *queued] { answer(score); });
    return;
  }
  machine.work.Compute(
      [scorer = Scorer(), wav_path, line]() mutable -> std::string {
        const std::optional<float> score = scorer->Score(AudioClip::Load(wav_path), line);
        scorer = nullptr;  // As in StartEngine.
        return score ? fmt::format("{:.3f}", *score) : kFailure;
      },
      answer);
}

void DesktopActivity::Filter(const std::string& wav_path, int effect) {
  // The number rises before the job is queued, so overlapping jobs write to different files:
  // voice-1.wav, then voice-2.wav.
  const std::string filtered_path =
      fmt::format("{}/voice-{}.wav", RecordManager::Instance().TempFolderPath, ++files_filtered_);
  App::Machine().work.Compute(
      [wav_path, effect, filtered_path] {
        // Checked before the cast, since the number comes from across the bridge. One out of range
        // ends in onVoiceChangeFileError, like a failed write.
        if (effect < 0 || effect >= platform::kVoiceEffectCount) return false;
        const AudioClip voice =
            ApplyVoiceEffect(AudioClip::Load(wav_path), static_cast<platform::VoiceEffect>(effect));
        return voice && files::Write(filtered_path, SavWav::Encode(voice), files::Durability::kCached);
      },
      [send = send_, wav_path, effect, filtered_path](bool written) {
        if (written) {
          send("onVoiceChangeFileSuccess", filtered_path);
        } else {
          send("onVoiceChangeFileError", fmt::format("Cannot put effect {} on {}", effect, wav_path));
        }
      });
}

void DesktopActivity::PickPicture() const {
  // When no path comes back, the bridge still gets its answer, as an empty text.
  App::Machine().dialogs->PickPicture(
      [send = send_](const std::optional<std::string>& path) { send("onResultImgPath", path.value_or("")); });
}

}  // namespace lyrabee::Container
