#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "authoring/music/genres.h"
#include "authoring/music/tune.h"
#include "authoring/source_table.h"
#include "authoring/story/staging.h"
#include "authoring/voice/singing.h"

/// A lesson's source as docs/writing-a-lesson.md describes it.
namespace lyrabee::authoring {

constexpr std::array<int, 3> kLessonsInStep{26, 33, 33};

/// Both numbers count from 1.
struct LessonId {
  int step = 1;
  int lesson = 1;
};

struct Sound {
  std::string letters;  ///< "sh", "a_e"
  Phones phones;
};

struct Word {
  int line = 0;
  std::string spelling;
  std::string marked;  ///< "c[a]t"
  std::string picture;
};

struct Sentence {
  int line = 0;
  std::string text;
  std::vector<std::string> tiles;
};

struct Character {
  std::string name;
  std::string figure;  ///< a member of the cast, or a picture
  Voice voice = Voice::kMan;
};

struct StoryLine {
  int line = 0;
  std::optional<Character> speaker;  ///< none in narration
  std::string english;
  std::string korean;
};

struct Page {
  Staging staging;
  std::vector<StoryLine> lines;
};

struct Story {
  Located title;
  std::vector<Page> pages;
  std::vector<Character> speakers;  ///< empty in narration
};

struct Song {
  Located title;
  Tune tune;
  std::vector<const Genre*> genres;  ///< the first is the one it starts in
  std::vector<Lyric> lyrics;
  std::vector<int> lyric_lines;
  bool sings_sound = false;  ///< some line sings one of the lesson's sounds on its own
};

struct Lesson {
  LessonId id;
  std::string file;
  std::string title;
  std::vector<Sound> sounds;  ///< one or two
  Pronunciations said;
  std::vector<Word> words;
  std::vector<Sentence> sentences;
  Story story;
  Song song;
};

constexpr Delivery kSentenceDelivery{.voice = Voice::kMan, .pace = 0.95};

/// The lesson's phoneme as the app's table has it: "a"; "i/" or "ap ag/" when there is a second sound.
std::string PhonemeLabel(const Lesson& lesson);

/// Which of the lesson's sounds the word teaches, by its marked letters and how it is spoken.
std::optional<std::size_t> SoundOf(const Word& word, const Lesson& lesson);

/// `token` in lower case, without the punctuation around it.
std::string BareWord(std::string_view token);

/// Whether the token is one of the lesson's words, perhaps with an ending: "Cats!" or "running".
bool IsLessonWord(std::string_view token, const Lesson& lesson);

/// `line` with `open` and `close` around each of the lesson's words.
std::string MarkLessonWords(const std::string& line, const Lesson& lesson, std::string_view open,
                            std::string_view close);

}  // namespace lyrabee::authoring
