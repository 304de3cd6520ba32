#include "platform/speech_scorer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <mutex>

#include "base/log.h"
#include "platform/pooled_threads.h"
#include "platform/pronouncer.h"
#include "platform/speech_trimmer.h"
#include "platform/word_aligner.h"

namespace lyrabee::platform {
namespace {

// The model was trained on adults. A child's voice is higher, and so are the resonances of its shorter vocal
// tract. Each listener hears the recording slowed down by one of these factors, which lowers both alike, and
// the best score counts. Warping the model's scale of frequencies instead leaves a child's pitch as high as
// it was, and the model hears that badly.
constexpr std::array kSlowings = {1.0, 1.2, 1.4, 1.6};

// The search grows with the recording's length and with the square of the line's.
constexpr float kLongestSeconds = 120;
constexpr std::size_t kMostWords = 80;

// A word is judged by how much worse, in nats a frame, the line's phones explain its frames than the phones
// that the model hears there with no line to follow. A voice, microphone or room that the model hears badly
// raises both alike. A word said clearly fits about as well as the free phones or better; one that was not
// said fits worse by the second figure or more.
constexpr double kClearWordGap = 0;
constexpr double kWrongWordGap = 4.5;

// Another line matches a short word or two by chance, and any score above 0 earns a point.
constexpr double kChanceMatch = 0.4;
constexpr double kPerfectMatch = 0.85;

using Words = std::vector<std::vector<Pronunciation>>;

/// Where `value` lies on the way from `zero` to `one`.
double Ramp(double value, double zero, double one) {
  return std::clamp((value - zero) / (one - zero), 0.0, 1.0);
}

/// The share of the line that was heard, times the share of the speech that belonged to the line.
double Match(const std::vector<HeardSpan>& spans, const Words& words) {
  const auto phones_of = [](const auto& ways) { return static_cast<double>(ways.front().size()); };
  double line_phones = 0;
  for (const auto& ways : words) line_phones += phones_of(ways);

  double heard_phones = 0;
  double heard_frames = 0;
  double speech_frames = 0;
  for (const HeardSpan& span : spans) {
    if (span.kind != HeardSpan::Kind::kSilence) speech_frames += span.frames;
    if (span.kind != HeardSpan::Kind::kWord) continue;
    const double clarity = Ramp((span.cost - span.free_cost) / span.frames, kWrongWordGap, kClearWordGap);
    heard_phones += clarity * phones_of(words[span.word]);
    heard_frames += clarity * span.frames;
  }
  return speech_frames > 0 ? heard_phones / line_phones * heard_frames / speech_frames : 0;
}

}  // namespace

struct SpeechScorer::State {
  void Load() {
    if (pronouncer) return;
    pronouncer.emplace(LYRABEE_SPEECH_MODEL_FOLDER "/cmudict-en-us.dict");
    // One for each slowing, so that they can listen at once.
    for (std::size_t i = 0; i < kSlowings.size(); ++i) {
      if (auto listener = WordAligner::Make(LYRABEE_SPEECH_MODEL_FOLDER "/en-us")) {
        listeners.push_back(std::move(listener));
      }
    }
    if (listeners.empty()) log::Error("No speech model in {}", LYRABEE_SPEECH_MODEL_FOLDER);
  }

  std::mutex mutex;
  std::optional<Pronouncer> pronouncer;
  std::vector<std::unique_ptr<WordAligner>> listeners;
};

SpeechScorer::SpeechScorer() : state_(std::make_unique<State>()) {}
SpeechScorer::~SpeechScorer() = default;

void SpeechScorer::Prepare() {
  const std::lock_guard lock(state_->mutex);
  state_->Load();
}

std::optional<float> SpeechScorer::Score(const AudioClip& recording, std::string_view line) {
  if (!recording || recording.Length() > kLongestSeconds) return std::nullopt;
  const std::lock_guard lock(state_->mutex);
  state_->Load();
  const Words words = state_->pronouncer->Pronounce(line);
  if (state_->listeners.empty() || words.empty() || words.size() > kMostWords) return std::nullopt;

  std::vector<std::future<double>> matches;
  for (std::size_t i = 0; i < state_->listeners.size(); ++i) {
    matches.push_back(RunPooled(
        [&, i] {
          // Taken at a higher rate and heard at the listener's, the voice comes out slower and lower.
          const auto rate = static_cast<int>(std::lround(WordAligner::kFrequency * kSlowings.at(i)));
          const auto speech = TrimToSpeech(recording.MonoSamples(rate), WordAligner::kFrequency);
          return speech.empty() ? 0 : Match(state_->listeners[i]->Align(speech, words), words);
        },
        Priority::kBehind));
  }
  double best = 0;
  for (auto& match : matches) best = std::max(best, match.get());
  return static_cast<float>(Ramp(best, kChanceMatch, kPerfectMatch));
}

}  // namespace lyrabee::platform
