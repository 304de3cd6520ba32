/*
 * Draws words at random without repeats, by removing each pick from a copy of the word list, and
 * empties a lesson.
 */
#include "core/content/lesson_data.h"

#include "engine/random.h"

namespace lyrabee::Container {

std::optional<WordData> LessonData::GetRandomWord(int except_index) const {
  const std::vector<WordData> drawn = GetRandomWordList(1, except_index);
  return drawn.empty() ? std::nullopt : std::optional(drawn.front());
}

std::vector<WordData> LessonData::GetRandomWordList(int count, int except_index) const {
  std::vector<WordData> left = WordList;
  // An index outside the list, such as -1, excludes nothing.
  if (except_index >= 0 && except_index < std::ssize(left)) left.erase(left.begin() + except_index);

  std::vector<WordData> drawn;
  while (std::ssize(drawn) < count && !left.empty()) {
    const auto pick = left.begin() + Random::Range(0, static_cast<int>(left.size()));
    drawn.push_back(std::move(*pick));
    left.erase(pick);
  }
  return drawn;
}

// Story and song are shared by pointer, so these calls reach their other holders as well.
void LessonData::Clear() {
  if (StoryInfo) StoryInfo->Clear();
  if (SongInfo) SongInfo->Clear();
  *this = {};
}

}  // namespace lyrabee::Container
