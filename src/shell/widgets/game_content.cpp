/*
 * Draws words, sentences and orders for the games from a lesson's data. The functions work on
 * copies and leave the lesson as it was. They may return fewer entries than asked for, which
 * callers have to allow for.
 */
#include "shell/widgets/game_content.h"

#include <numeric>
#include <set>

#include "base/log.h"
#include "base/text.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"

namespace lyrabee {

using Container::SentenceData;
using Container::WordData;

// Drawing all the numbers amounts to a shuffle: 3 may give 2, 0, 1. `count` sizes a vector, so it
// must not be negative.
std::vector<int> DrawOrder(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return DrawSome(std::move(numbers), count);
}

std::vector<WordData> DrawDistractors(std::vector<WordData> pool, const WordData& answer, int count) {
  // `taken` must not lie inside `pool`, whose entries shift during the erasing. That is why a
  // drawn word is struck by its copy in `drawn`.
  const auto strike = [&pool](const WordData& taken) {
    std::erase_if(pool, [&taken](const WordData& word) { return word.Word == taken.Word; });
  };
  std::vector<WordData> drawn;
  // Striking before each draw removes every duplicate at once. From cat, cat, dog, sun with the
  // answer dog, a count of 3 yields only cat and sun.
  for (strike(answer); std::ssize(drawn) < count && !pool.empty(); strike(drawn.back())) {
    drawn.push_back(Random::Pick(pool));
  }
  return drawn;
}

int CountDifferentWords(const std::vector<WordData>& words) {
  std::set<std::string_view> texts;
  for (const WordData& word : words) texts.insert(word.Word);
  return static_cast<int>(texts.size());
}

std::vector<SentenceData> PlayableSentences(const Container::LessonData& lesson, int fewest_tiles) {
  std::vector<SentenceData> playable;
  // A copy, as the blank tiles are cut out of it. Seven tiles with one blank become six, and the
  // sentence fits.
  for (SentenceData sentence : lesson.SentenceData) {
    auto& tiles = sentence.SliceInfo;
    std::erase_if(tiles, [](const std::string& tile) { return text::Trim(tile).empty(); });
    if (std::ssize(tiles) >= fewest_tiles && std::ssize(tiles) <= kMostTiles) {
      playable.push_back(std::move(sentence));
    } else {
      log::Info("Left out a sentence of {} tiles: {}", tiles.size(), sentence.Sentence);
    }
  }
  return playable;
}

Wait Hear(const AudioClip& clip) {
  Container::SoundManager::Instance().Play(clip);
  return Seconds(clip.Length());
}

std::string Highlighted(const WordData& word, std::string_view color, std::string_view base_color) {
  return Container::DataManager::Convert_Highlight(word.Highlight, color, /*IsUGUI=*/true, base_color);
}

}  // namespace lyrabee
