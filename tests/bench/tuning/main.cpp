#include <CLI/CLI.hpp>

#include <fmt/core.h>

#include "bench/speech_voices.h"

// Prints the speech area's figures on the half of the voices that the scorer may be tuned on, with the lines
// that it gets wrong. The bench reports the same figures on the other half.

int main(int argc, char** argv) {
  using namespace lyrabee;
  using namespace lyrabee::bench;
  std::size_t wrong_per_line = 6;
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
  const auto wrong_texts = WrongTexts(lines, wrong_per_line);
  fmt::print("{:<18}{:<36}{}\n", "speaker", "line",
             "as recorded, up 4, up 7, up 4 in noise, up 7 in noise | wrong");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& right = scores.right[i];
    const bool short_of_it = std::ranges::any_of(right, [](float score) { return score < 0.5F; }) ||
                             std::ranges::any_of(scores.wrong[i], [](float score) { return score > 0; });
    if (!every_line && !short_of_it) continue;
    std::string wrong;
    for (std::size_t k = 0; k < scores.wrong[i].size(); ++k) {
      if (every_line || scores.wrong[i][k] > 0)
        wrong += fmt::format(" {:.2f} \"{}\"", scores.wrong[i][k], lines[wrong_texts[i][k]].text);
    }
    fmt::print("{:<18}{:<36}{:.2f} {:.2f} {:.2f} {:.2f} {:.2f} |{}\n", lines[i].speaker, lines[i].text,
               right[0], right[1], right[2], right[3], right[4], wrong);
  }
  fmt::print("\n");
  for (const Row& row : VoiceRows("tuning voices", voices, scores)) {
    const std::string verdict =
        row.limit ? fmt::format("{} {:g}", row.value <= *row.limit ? "within" : "OVER", *row.limit) : "";
    fmt::print("  {:<60}{:>10.2f} {:<7}{}\n", row.name, row.value, row.unit, verdict);
  }
}
