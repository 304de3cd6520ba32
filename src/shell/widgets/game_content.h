#pragma once

#include <string>
#include <vector>

#include "core/content/lesson_data.h"
#include "engine/random.h"
#include "engine/routine.h"

// How a game takes its questions from a lesson. Packages come from outside, so nothing here counts on a
// lesson being large or whole: a draw gives what there is, and never loops in search of more.
namespace lyrabee {

/// The sentence stages have room for this many tiles.
inline constexpr int kFewestTiles = 3;
inline constexpr int kMostTiles = 6;

/// `count` different entries of `pool` in random order, or all of them if it has fewer.
template <class T>
std::vector<T> DrawSome(std::vector<T> pool, int count) {
  std::vector<T> drawn;
  while (std::ssize(drawn) < count && !pool.empty()) {
    const auto picked = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
    drawn.push_back(std::move(*picked));
    pool.erase(picked);
  }
  return drawn;
}

/// The numbers from 0 to `count` - 1 in random order.
std::vector<int> DrawOrder(int count);

/// Up to `count` words of `pool` that differ from `answer` and from each other. They are compared by their
/// text, since a word may be in two lessons.
std::vector<Container::WordData> DrawDistractors(std::vector<Container::WordData> pool,
                                                 const Container::WordData& answer, int count);

/// How many different words the list holds.
int CountDifferentWords(const std::vector<Container::WordData>& words);

/// The lesson's sentences without their empty tiles, as far as they then fit a sentence stage.
std::vector<Container::SentenceData> PlayableSentences(const Container::LessonData& lesson,
                                                       int fewest_tiles = kFewestTiles);

/// Plays a clip of the lesson at once, and gives the wait for its end: `co_await Hear(word.acSound)`.
/// A clip that is missing takes one frame.
Wait Hear(const AudioClip& clip);

/// The word for a label, with the letters that are taught in a colour of their own. Colours are "RRGGBB".
std::string Highlighted(const Container::WordData& word, std::string_view color, std::string_view base_color);

}  // namespace lyrabee
