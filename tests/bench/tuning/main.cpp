/*
 * Scores a folder of recorded voices, then prints a table of lines, a table of misses for each
 * speaker and the rows that the bench makes of the same scores. Voices supplies the lines,
 * ScoreVoices fills its scores in the order of those lines, and both tables read them by that same
 * index. The process exits early when the options do not parse or ask for help.
 */
#include <CLI/CLI.hpp>
#include <map>

#include <fmt/core.h>

#include "bench/speech_voices.h"

// Prints the speech area's figures on the half of the voices that the scorer may be tuned on, with the lines
// that it gets wrong. The bench reports the same figures on the other half.

int main(int argc, char** argv) {
  using namespace lyrabee;
  using namespace lyrabee::bench;
  std::size_t wrong_per_line = kWrongTextsPerLine;
  bool every_line = false;
  CLI::App options("Scores the tuning half of the speech voices, as the bench scores the other half.");
  options.add_option("--wrong", wrong_per_line, "Other lines' texts to score each line against")
      ->capture_default_str();
  options.add_flag("--lines", every_line, "Print every line's scores, not only those that fall short");
  CLI11_PARSE(options, argc, argv);

  const Voices voices(LYRABEE_VOICES);
  platform::SpeechScorer scorer;
  scorer.Prepare();
  const VoiceScores scores = ScoreVoices(scorer, voices, wrong_per_line);

  const auto& lines = voices.Lines();
  // The k-th wrong score of a line is shown with the k-th text picked here, so the count must
  // equal the one given to ScoreVoices.
  const auto wrong_texts = WrongTexts(lines, wrong_per_line);
  fmt::print("{:<18}{:<30}{}\n", "speaker", "recorded, up 4, up 7, in noise", "line | wrong lines above 0");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& right = scores.right[i];
    // One copy below 0.5 is enough to list a line, as is one wrong text above 0; a right score of
    // exactly 0.5 passes.
    const bool short_of_it = std::ranges::any_of(right, [](float score) { return score < 0.5F; }) ||
                             std::ranges::any_of(scores.wrong[i], [](float score) { return score > 0; });
    if (!every_line && !short_of_it) continue;
    std::string wrong;
    for (std::size_t k = 0; k < scores.wrong[i].size(); ++k) {
      if (every_line || scores.wrong[i][k] > 0)
        wrong += fmt::format(" {:.2f} \"{}\"", scores.wrong[i][k], lines[wrong_texts[i][k]].text);
    }
    fmt::print("{:<18}{:.2f} {:.2f} {:.2f} {:.2f} {:.2f}      {} |{}\n", lines[i].speaker, right[0], right[1],
               right[2], right[3], right[4], lines[i].text, wrong);
  }
  fmt::print("\n{:<18}{:>6}  {}\n", "speaker", "lines",
             "right lines below 0.5: recorded, up 4, up 7, in noise");
  std::map<std::string, std::pair<int, std::array<int, kVoiceCopies.size()>>> speakers;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A speaker's first line inserts an entry with its counts at zero; each comparison below then
    // adds 0 or 1.
    auto& [count, misses] = speakers[lines[i].speaker];
    ++count;
    for (std::size_t c = 0; c < kVoiceCopies.size(); ++c) misses[c] += scores.right[i][c] < 0.5F;
  }
  for (const auto& [speaker, figures] : speakers) {
    const auto& [count, misses] = figures;
    fmt::print("{:<18}{:>6}  {} {} {} {} {}\n", speaker, count, misses[0], misses[1], misses[2], misses[3],
               misses[4]);
  }
  fmt::print("\n");
  for (const Row& row : VoiceRows("tuning voices", voices, scores)) Print(row);
}
