#include "platform/speech_scorer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <limits>
#include <mutex>

#include "base/log.h"
#include "platform/pooled_threads.h"
#include "platform/pronouncer.h"
#include "platform/speech_trimmer.h"
#include "platform/voice_pitch.h"
#include "platform/word_aligner.h"

namespace lyrabee::platform {
namespace {

// The model was trained on adults. A child's voice is higher, and so are the resonances of its shorter vocal
// tract. Each listener hears the recording slowed down by one of these factors, which lowers both alike, and
// the best score counts. Warping the model's scale of frequencies instead leaves a child's pitch as high as
// it was, and the model hears that badly.
// The slowed sound is cut into fewer frames a second, as many as the recording would have given: its phones
// then last as long as the model expects, and the search costs no more than the recording's.
// Slowed too far, a voice comes out deeper than any the model learned from, and it takes that for nearly any
// line: so a slowed listener hears only voices that its slowing leaves at the deepest pitch or above. A man's
// voice, at about 100 Hz, is heard as it is; a woman's by the next two listeners, and so is a child's. Only
// the highest voices, a child's or a woman's at 200 Hz or more, are slowed by 1.6: lower ones, slowed so,
// matched other lines too. A voice below the deepest the model hears badly even as it is: a listener that
// quickens the recording (a factor below 1) hears it raised. It hears no other voice, for a voice raised so
// matches other lines too.
constexpr float kDeepestVoice = 87;  // In Hz.
constexpr float kHighVoice = 200;

/// How a listener hears the recording, and which voices: those pitched from `lowest` up to `highest`, in Hz.
/// A voice whose pitch is not known is heard by all that have no upper bound.
struct Listening {
  double slowing = 1;
  float lowest = 0;
  float highest = std::numeric_limits<float>::infinity();

  [[nodiscard]] bool HearsAll() const { return lowest == 0 && std::isinf(highest); }
  [[nodiscard]] bool Hears(float pitch) const {
    return pitch == 0 ? std::isinf(highest) : lowest <= pitch && pitch < highest;
  }
};
constexpr std::array kListenings = {
    Listening{.slowing = 1},
    Listening{.slowing = 1.2, .lowest = 1.2F * kDeepestVoice},
    Listening{.slowing = 1.4, .lowest = 1.4F * kDeepestVoice},
    Listening{.slowing = 1.6, .lowest = kHighVoice},
    Listening{.slowing = 0.85, .highest = kDeepestVoice},
};
constexpr double kFramesASecond = 100;

// The search grows with the recording's length and with the square of the line's.
constexpr float kLongestSeconds = 120;
constexpr std::size_t kMostWords = 80;

// A word is judged by how much worse, in nats a frame, the line's phones explain its frames than the phones
// that the model hears there with no line to follow. A voice, microphone or room that the model hears badly
// raises both alike. A word said clearly fits about as well as the free phones or better; one that was not
// said fits worse by the second figure or more.
constexpr double kClearWordGap = 0;
constexpr double kWrongWordGap = 10;
// A child's voice can leave every word of a line that far behind, but not one word alone: a word that fits
// much worse than the line's middle word was not said ("ten of hearts" read as "ten of clubs"). Up to the
// first figure worse it counts in full, from the second on not at all.
constexpr double kOddWordSlack = 2.5;
constexpr double kOddWordGap = 4.5;
// Where the line's silence explains frames this much worse than the free phones do, somebody spoke there.
constexpr double kSpeechInSilenceGap = 3;

// A word said on its own takes its time over each phone. One heard as the whole line in a few frames a phone
// is another word whose sounds the model found in part of it ("balloons" in "paint"). Up to the first
// figure it counts for nothing, from the second on in full.
constexpr double kRushedFramesAPhone = 4;
constexpr double kUnhurriedFramesAPhone = 6;

// Another line matches a short word or two by chance, and any score above 0 earns a point. A line of one
// word is all of such a match.
constexpr double kChanceMatchOfAWord = 0.5;
constexpr double kChanceMatchOfALine = 0.4;
constexpr double kPerfectMatch = 0.75;

using Words = std::vector<std::vector<Pronunciation>>;

/// Where `value` lies on the way from `zero` to `one`.
double Ramp(double value, double zero, double one) {
  return std::clamp((value - zero) / (one - zero), 0.0, 1.0);
}

/// Of the middle two when there are two; 0 when there are none.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::ranges::nth_element(values, middle);
  if (values.size() % 2 == 1) return *middle;
  return (*middle + *std::ranges::max_element(values.begin(), middle)) / 2;
}

/// The share of the line that was heard, times the share of the speech that belonged to the line.
double Match(const std::vector<HeardSpan>& spans, const Words& words) {
  const auto phones_of = [](const auto& ways) { return static_cast<double>(ways.front().size()); };
  double line_phones = 0;
  for (const auto& ways : words) line_phones += phones_of(ways);

  const auto gap_of = [](const HeardSpan& span) { return (span.cost - span.free_cost) / span.frames; };
  std::vector<double> word_gaps;
  for (const HeardSpan& span : spans) {
    if (span.kind == HeardSpan::Kind::kWord) word_gaps.push_back(gap_of(span));
  }
  const double middle_gap = Median(word_gaps);

  double heard_phones = 0;
  double heard_frames = 0;
  double speech_frames = 0;
  for (const HeardSpan& span : spans) {
    const double gap = gap_of(span);
    if (span.kind != HeardSpan::Kind::kSilence || gap > kSpeechInSilenceGap) speech_frames += span.frames;
    if (span.kind != HeardSpan::Kind::kWord) continue;
    double clarity =
        Ramp(gap, kWrongWordGap, kClearWordGap) * Ramp(gap - middle_gap, kOddWordGap, kOddWordSlack);
    if (words.size() == 1) {
      clarity *= Ramp(span.frames / phones_of(words[span.word]), kRushedFramesAPhone, kUnhurriedFramesAPhone);
    }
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
    for (const Listening& listening : kListenings) {
      const auto frames_a_second = static_cast<int>(std::lround(kFramesASecond / listening.slowing));
      if (auto aligner = WordAligner::Make(LYRABEE_SPEECH_MODEL_FOLDER "/en-us", frames_a_second)) {
        listeners.push_back({listening, std::move(aligner)});
      }
    }
    if (listeners.empty()) log::Error("No speech model in {}", LYRABEE_SPEECH_MODEL_FOLDER);
  }

  std::mutex mutex;
  std::optional<Pronouncer> pronouncer;
  struct Listener {
    Listening listening;
    std::unique_ptr<WordAligner> aligner;
  };
  std::vector<Listener> listeners;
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
  const auto listen = [&](const State::Listener& listener) {
    matches.push_back(RunPooled(
        [&] {
          // Taken at a higher rate and heard at the listener's, the voice comes out slower and lower (and
          // taken at a lower rate, quicker and higher).
          const auto rate =
              static_cast<int>(std::lround(WordAligner::kFrequency * listener.listening.slowing));
          const auto speech = TrimToSpeech(recording.MonoSamples(rate), WordAligner::kFrequency);
          return speech.empty() ? 0 : Match(listener.aligner->Align(speech, words), words);
        },
        Priority::kBehind));
  };
  // The pitch decides only whether the other listeners hear the voice, so the one that hears every voice
  // starts meanwhile.
  for (const State::Listener& listener : state_->listeners) {
    if (listener.listening.HearsAll()) listen(listener);
  }
  // 0 for an unvoiced recording, which has no pitch to go by.
  const float pitch = VoicePitch(recording.MonoSamples(WordAligner::kFrequency), WordAligner::kFrequency);
  for (const State::Listener& listener : state_->listeners) {
    if (!listener.listening.HearsAll() && listener.listening.Hears(pitch)) listen(listener);
  }
  double best = 0;
  for (auto& match : matches) best = std::max(best, match.get());
  const double chance = words.size() == 1 ? kChanceMatchOfAWord : kChanceMatchOfALine;
  return static_cast<float>(Ramp(best, chance, kPerfectMatch));
}

}  // namespace lyrabee::platform
