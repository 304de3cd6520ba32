#include "platform/speech_scorer.h"

#include <algorithm>
#include <array>
#include <future>
#include <mutex>

#include "base/log.h"
#include "platform/pooled_threads.h"
#include "platform/pronouncer.h"
#include "platform/speech_trimmer.h"
#include "platform/word_aligner.h"

namespace lyrabee::platform {
namespace {

// The model was trained on adults. One listener each for an adult, a child and a small child hears the
// recording, and the best score counts.
constexpr std::array kWarps = {1.0, 1.27, 1.55};

// The search grows with the recording's length and with the square of the line's.
constexpr float kLongestSeconds = 120;
constexpr std::size_t kMostWords = 80;

// The aligner finds a line's words in any speech that is somewhat like them. What tells them apart is the
// cost a frame: nine in ten words that were really said stay below the first figure, and half of those that
// were not lie near or above the second.
constexpr double kClearWordCost = 3.8;
constexpr double kWrongWordCost = 5.2;

// Another line matches a short word or two by chance, and any score above 0 earns a point.
constexpr double kChanceMatch = 0.2;
constexpr double kPerfectMatch = 0.95;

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
    const double clarity = Ramp(span.cost / span.frames, kWrongWordCost, kClearWordCost);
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
    for (const double warp : kWarps) {
      if (auto listener = WordAligner::Make(LYRABEE_SPEECH_MODEL_FOLDER "/en-us", warp)) {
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

  const auto speech = TrimToSpeech(recording.MonoSamples(WordAligner::kFrequency), WordAligner::kFrequency);
  if (speech.empty()) return 0;
  std::vector<std::future<double>> matches;
  for (const auto& listener : state_->listeners) {
    matches.push_back(RunPooled([&] { return Match(listener->Align(speech, words), words); }));
  }
  double best = 0;
  for (auto& match : matches) best = std::max(best, match.get());
  return static_cast<float>(Ramp(best, kChanceMatch, kPerfectMatch));
}

}  // namespace lyrabee::platform
