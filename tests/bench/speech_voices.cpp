/*
 * Finds how often the scorer refuses a line's own text and how often it accepts another's, on
 * recordings and on altered copies of them. Voices reads the list of lines and loads their clips,
 * WrongTexts picks the other texts, ScoreVoices scores both kinds, and VoiceRows turns the scores
 * into percentages with limits. Scores are held by position, in the order of the lines and of
 * kVoiceCopies, so VoiceRows must get the same voices that were scored.
 */
#include "bench/speech_voices.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"

namespace lyrabee::bench {
namespace {

/// A line counts as accepted from here: the score that earns a child three stars.
constexpr float kAccepted = 0.5F;

/// Each copy's folder, as scripts/speech-voices makes it, and its words in a row's name.
struct CopyNames {
  VoiceCopy copy;
  std::string_view folder;
  std::string_view description;
};
// The size comes from kVoiceCopies: an entry too many does not compile, but one too few leaves an
// entry with empty names at the end.
constexpr std::array<CopyNames, kVoiceCopies.size()> kCopyNames = {{
    {VoiceCopy::kRecorded, "recorded", "as recorded"},
    {VoiceCopy::kUp4, "up4", "up 4 semitones"},
    {VoiceCopy::kUp7, "up7", "up 7 semitones"},
    {VoiceCopy::kUp4Noise, "up4-noise", "up 4, in room noise"},
    {VoiceCopy::kUp7Noise, "up7-noise", "up 7, in room noise"},
}};

// Every copy needs its entry in kCopyNames, as the result of the search is used as it stands.
const CopyNames& NamesOf(VoiceCopy copy) { return *std::ranges::find(kCopyNames, copy, &CopyNames::copy); }

// Nothing out of nothing is 0%, so a set without one-word lines still gives a number. 3 of 40 is
// 7.5.
double Percent(std::size_t part, std::size_t whole) {
  return whole == 0 ? 0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

// The view points to a string literal in the table and stays valid as long as the program runs.
std::string_view Describe(VoiceCopy copy) { return NamesOf(copy).description; }

Voices::Voices(std::string folder) : folder_(std::move(folder)) {
  const auto table = files::Read(folder_ + "/lines.tsv");
  // The file "made" lies beside the voices' folder, not in it. A table without it still counts as
  // no voices.
  if (!files::IsFile(files::Parent(folder_) + "/made") || !table) {
    throw std::runtime_error("no voices in " + folder_ + ": build the target speech_voices");
  }
  // Without the trim, a newline at the end of the file would give an empty last row, which fails
  // the check for three cells.
  for (const std::string& row : text::Split(text::Trim(*table), '\n')) {
    const auto cells = text::Split(row, '\t');
    if (cells.size() != 3)
      throw std::runtime_error("a row of " + folder_ + "/lines.tsv is not speaker, name, text");
    lines_.push_back({cells[0], cells[1], cells[2]});
  }
}

// For the copy kUp7, a speaker "ann" and a name "12", the path is folder/up7/ann/12.wav.
AudioClip Voices::Clip(const VoiceLine& line, VoiceCopy copy) const {
  return AudioClip::Load(
      fmt::format("{}/{}/{}/{}.wav", folder_, NamesOf(copy).folder, line.speaker, line.name));
}

// Lower-case words of letters, digits and apostrophes: "Don't stop, Mia!" gives don't, stop and
// mia. The last word in the list is the one being built, and a separator opens a new one only if
// that has letters, so a run of separators leaves no empty words.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words(1);
  for (const char c : text) {
    // The cast matters: a negative char, as in UTF-8 text, is not a valid argument for isalnum.
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'') {
      words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  // A separator at the end, or a text without words, leaves one empty word to take off.
  if (words.back().empty()) words.pop_back();
  return words;
}

// For each line, the positions in lines of up to count others that have no word in common with it.
// A line gets fewer when fewer are unlike it, even none.
std::vector<std::vector<std::size_t>> WrongTexts(const std::vector<VoiceLine>& lines, std::size_t count) {
  std::vector<std::set<std::string>> words;
  for (const VoiceLine& line : lines) {
    const auto list = Words(line.text);
    words.emplace_back(list.begin(), list.end());
  }
  std::vector<std::vector<std::size_t>> wrong(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::size_t> unlike;
    for (std::size_t j = 0; j < lines.size(); ++j) {
      // A line shares its words with itself, so it is not picked as its own wrong text as long as
      // it has a word.
      if (std::ranges::none_of(words[j], [&](const std::string& word) { return words[i].contains(word); }))
        unlike.push_back(j);
    }
    // Evenly over the list, from a place that moves with the line, so that every speaker and kind of line
    // is met.
    const std::size_t take = std::min(count, unlike.size());
    for (std::size_t k = 0; k < take; ++k) {
      wrong[i].push_back(unlike[(i * 7 + k * unlike.size() / take) % unlike.size()]);
    }
  }
  return wrong;
}

// The right text is scored on every copy, the wrong ones only on the recording and on the copy up
// 7 semitones. This keeps the number of calls down, since each wrong text costs a whole scoring.
VoiceScores ScoreVoices(platform::SpeechScorer& scorer, const Voices& voices, std::size_t wrong_per_line) {
  const auto& lines = voices.Lines();
  const auto wrong_texts = WrongTexts(lines, wrong_per_line);
  VoiceScores scores;
  scores.right.resize(lines.size());
  scores.wrong.resize(lines.size());
  scores.wrong_up7.resize(lines.size());
  // Right and wrong texts go through here alike, so the timings cover every call.
  const auto score = [&](const AudioClip& clip, const std::string& text) {
    float result = 0;
    // A line that the scorer cannot judge earns nothing.
    scores.timings.Time([&] { result = scorer.Score(clip, text).value_or(0); });
    return result;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t c = 0; c < kVoiceCopies.size(); ++c) {
      // Loaded once for the right text and all the wrong ones, and outside the timed call.
      const AudioClip clip = voices.Clip(lines[i], kVoiceCopies[c]);
      scores.right[i][c] = score(clip, lines[i].text);
      // Stays null for the copies that get no wrong texts.
      std::vector<float>* wrong = nullptr;
      if (kVoiceCopies[c] == VoiceCopy::kRecorded) wrong = &scores.wrong[i];
      if (kVoiceCopies[c] == VoiceCopy::kUp7) wrong = &scores.wrong_up7[i];
      if (wrong == nullptr) continue;
      for (const std::size_t j : wrong_texts[i]) wrong->push_back(score(clip, lines[j].text));
    }
  }
  return scores;
}

// Only reads the scores. Nothing is scored here, so the limits can change without a new way of
// scoring.
Rows VoiceRows(std::string_view set, const Voices& voices, const VoiceScores& scores) {
  // The first four limits are percentages, the last is in milliseconds.
  constexpr double kRecordedMisses = 5;
  constexpr double kChildLikeMisses = 10;
  constexpr double kWrongAccepted = 2;
  constexpr double kWrongAboveZero = 10;
  constexpr double kWorstMilliseconds = 1000;
  const auto& lines = voices.Lines();
  Rows rows = {{fmt::format("{}: lines", set), static_cast<double>(lines.size()), ""}};
  for (std::size_t c = 0; c < kVoiceCopies.size(); ++c) {
    // Goes down one column: the score of every line for copy c.
    const auto misses =
        std::ranges::count_if(scores.right, [&](const auto& line) { return line[c] < kAccepted; });
    rows.push_back({fmt::format("{}: right lines below 0.5, {}", set, Describe(kVoiceCopies[c])),
                    Percent(misses, lines.size()), "%",
                    kVoiceCopies[c] == VoiceCopy::kRecorded ? kRecordedMisses : kChildLikeMisses});
  }

  const auto wrong_rows = [&](const std::vector<std::vector<float>>& wrong, std::string_view copy,
                              std::optional<double> accepted_limit, std::optional<double> above_zero_limit) {
    // Counted, not worked out from the number of lines, because a line may have fewer wrong texts
    // than were asked for.
    std::size_t pairs = 0;
    std::size_t accepted = 0;
    std::size_t above_zero = 0;
    for (const auto& line : wrong) {
      pairs += line.size();
      accepted += std::ranges::count_if(line, [](float score) { return score >= kAccepted; });
      above_zero += std::ranges::count_if(line, [](float score) { return score > 0; });
    }
    rows.push_back({fmt::format("{}: wrong lines scored, {}", set, copy), static_cast<double>(pairs), ""});
    rows.push_back({fmt::format("{}: wrong lines at 0.5 or more, {}", set, copy), Percent(accepted, pairs),
                    "%", accepted_limit});
    rows.push_back({fmt::format("{}: wrong lines above 0, {}", set, copy), Percent(above_zero, pairs), "%",
                    above_zero_limit});
  };
  wrong_rows(scores.wrong, Describe(VoiceCopy::kRecorded), kWrongAccepted, kWrongAboveZero);
  // The limits are set for the recordings as they are; this shows what a child's pitch does to them.
  wrong_rows(scores.wrong_up7, Describe(VoiceCopy::kUp7), std::nullopt, std::nullopt);

  // Lines of a single word, where the scorer has least to go on.
  std::size_t words = 0;
  std::size_t recorded_misses = 0;
  std::size_t child_like_misses = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Words(lines[i].text).size() != 1) continue;
    ++words;
    // Column 0 is read as the recording and all later ones as child-like, so kVoiceCopies has to
    // begin with kRecorded.
    recorded_misses += scores.right[i][0] < kAccepted;
    for (std::size_t c = 1; c < kVoiceCopies.size(); ++c) child_like_misses += scores.right[i][c] < kAccepted;
  }
  rows.push_back(
      {fmt::format("{}: one-word lines below 0.5, as recorded", set), Percent(recorded_misses, words), "%"});
  // A line counts once for each child-like copy: with five copies, 20 such lines give 4 * 20 = 80
  // scores, and 8 misses are 10%.
  rows.push_back({fmt::format("{}: one-word lines below 0.5, child-like", set),
                  Percent(child_like_misses, (kVoiceCopies.size() - 1) * words), "%"});
  rows.push_back(
      {fmt::format("{}: score a line, worst", set), scores.timings.Worst(), "ms", kWorstMilliseconds});
  return rows;
}

}  // namespace lyrabee::bench
