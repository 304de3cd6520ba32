#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/content/song_data.h"
#include "core/content/story_data.h"

// Clips and pictures are shared values, so a record is cheap to copy, and a copy stays whole when the lesson
// that it came from is cleared.

namespace lyrabee::Container {

struct PhonemeData {
  void Clear() { *this = {.Phoneme = Phoneme}; }

  std::string Phoneme;
  AudioClip acAlphabet;   ///< The letter's name.
  AudioClip acPhoneme;    ///< Its sound.
  AudioClip acPhoneme_2;  ///< Its second sound, where it has one.
};

struct WordData {
  void Clear() { *this = {.IsOtherPhoneme = IsOtherPhoneme}; }

  int Index = 0;  ///< Its place in WordList.
  std::string Word;
  std::string Highlight;  ///< The word with "$" around the letters that the lesson teaches.
  platform::Image spWordImg;
  AudioClip acSound;
  AudioClip acPhoneme;          ///< The word sounded out.
  bool IsOtherPhoneme = false;  ///< The word is taught with the phoneme's second sound.
};

struct SentenceData {
  void Clear() { *this = {}; }

  int Index = 0;
  std::string Sentence;
  std::vector<std::string> SliceInfo;  ///< Its word tiles.
  AudioClip acSound;
};

/// The content of one lesson.
struct LessonData {
  /// Any word but the one at `except_index`; nothing when there is no other.
  std::optional<WordData> GetRandomWord(int except_index) const;
  /// `count` different words, none of them the one at `except_index`; fewer when the lesson has too few.
  std::vector<WordData> GetRandomWordList(int count, int except_index) const;
  void Clear();

  PhonemeData PhonemeInfo;
  std::vector<WordData> WordList;
  std::vector<Container::SentenceData> SentenceData;
  std::shared_ptr<StoryData> StoryInfo;  ///< Null until an activity needs it.
  std::shared_ptr<SongData> SongInfo;    ///< Likewise.
};

}  // namespace lyrabee::Container
