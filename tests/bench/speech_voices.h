#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench.h"
#include "platform/audio_clip.h"
#include "platform/speech_scorer.h"

// The recorded voices of the speech area (tests/bench/speech_voices.tsv) and the figures that the scorer
// earns on them. scripts/speech-voices makes them into two halves of speakers: one to tune the scorer on, one
// to report on.

namespace lyrabee::bench {

/// A recording as it was made, and the child-like copies of it.
enum class VoiceCopy { kRecorded, kUp4, kUp7, kUp4Noise, kUp7Noise };
inline constexpr std::array kVoiceCopies = {VoiceCopy::kRecorded, VoiceCopy::kUp4, VoiceCopy::kUp7,
                                            VoiceCopy::kUp4Noise, VoiceCopy::kUp7Noise};
/// Such as "up 7, in room noise".
std::string_view Describe(VoiceCopy copy);

struct VoiceLine {
  std::string speaker;
  std::string name;
  std::string text;
};

/// One half of the voices: the folder that scripts/speech-voices made for it.
class Voices {
 public:
  /// Throws when the folder was not made.
  explicit Voices(std::string folder);

  const std::vector<VoiceLine>& Lines() const { return lines_; }
  AudioClip Clip(const VoiceLine& line, VoiceCopy copy) const;

 private:
  std::string folder_;
  std::vector<VoiceLine> lines_;
};

/// The words of a line, lower case, without its punctuation.
std::vector<std::string> Words(std::string_view text);

/// How many other lines' texts each line is scored against, as a wrong line, by default.
inline constexpr std::size_t kWrongTextsPerLine = 6;

/// For each line, the indices of the lines whose texts it is scored against as a wrong line: `count` of those
/// that share no word with it, spread over the whole list.
std::vector<std::vector<std::size_t>> WrongTexts(const std::vector<VoiceLine>& lines, std::size_t count);

/// What the scorer gave each line: its own text in every copy, and the wrong texts on the recording as it is
/// and raised 7 semitones (a scorer that stretches to hear children must not hear them read lines that they
/// did not).
struct VoiceScores {
  std::vector<std::array<float, kVoiceCopies.size()>> right;
  std::vector<std::vector<float>> wrong;
  std::vector<std::vector<float>> wrong_up7;
  Timings timings;
};
VoiceScores ScoreVoices(platform::SpeechScorer& scorer, const Voices& voices, std::size_t wrong_per_line);

/// The rows of the bench, each named after `set`: right lines below 0.5 as recorded and in each copy, wrong
/// lines at 0.5 or more and above 0 (as recorded, then 7 semitones up), lines of one word, and the worst time
/// for a line.
Rows VoiceRows(std::string_view set, const Voices& voices, const VoiceScores& scores);

}  // namespace lyrabee::bench
