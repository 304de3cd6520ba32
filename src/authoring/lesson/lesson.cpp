/*
 * Judges how words relate to the sounds and words that a lesson teaches. SoundOf compares a word's
 * marked letters and its phones with those of the lesson's sounds, while IsLessonWord and
 * MarkLessonWords find lesson words in running text by way of BareWord. Nothing here changes the
 * lesson.
 */
#include "authoring/lesson/lesson.h"

#include <algorithm>

#include "authoring/voice/phonics.h"
#include "base/text.h"

namespace lyrabee::authoring {
namespace {

constexpr std::string_view kPunctuation = ".,!?;:\"'";

/// "c[a]k[e]" gives "a_e".
std::string MarkedLetters(const std::string& marked) {
  // "c[a]k[e]" splits into "c", "a]k" and "e]". The first run stands before the first mark and is
  // dropped; the others end at their bracket. A word without marks gives an empty string.
  std::vector<std::string> runs = text::Split(marked, '[');
  runs.erase(runs.begin());
  for (std::string& run : runs) run = run.substr(0, run.find(']'));
  return text::Join(runs, "_");
}

/// Joins the vowels that a first reader is taught as one: those of "cup" and "sofa", and of "pot" and "dog".
Phones Broadly(Phones phones) {
  std::ranges::replace(phones, "ax", "ah");
  std::ranges::replace(phones, "ao", "aa");
  return phones;
}

}  // namespace

// Needs at least one sound.
std::string PhonemeLabel(const Lesson& lesson) {
  const std::string& first = lesson.sounds.front().letters;
  const std::string& last = lesson.sounds.back().letters;
  if (lesson.sounds.size() == 1) return first;
  return first == last ? first + '/' : first + ' ' + last + '/';
}

std::optional<std::size_t> SoundOf(const Word& word, const Lesson& lesson) {
  const Phones spoken = Broadly(PhonesOfWord(word.spelling, lesson.said));
  for (std::size_t i = 0; i < lesson.sounds.size(); ++i) {
    const Sound& sound = lesson.sounds[i];
    // Letters alone do not settle it, as two sounds can share them. The sound's phones must also
    // stand in a row in the word, after both went through Broadly.
    if (sound.letters == MarkedLetters(word.marked) &&
        !std::ranges::search(spoken, Broadly(sound.phones)).empty())
      return i;
  }
  return std::nullopt;
}

std::string BareWord(std::string_view token) {
  const std::size_t first = token.find_first_not_of(kPunctuation);
  if (first == std::string_view::npos) return {};
  return text::ToLower(token.substr(first, token.find_last_not_of(kPunctuation) + 1 - first));
}

bool IsLessonWord(std::string_view token, const Lesson& lesson) {
  const std::string bare = BareWord(token);
  return std::ranges::any_of(lesson.words, [&bare](const Word& word) {
    const std::string& base = word.spelling;
    if (bare == base || bare == base + 's' || bare == base + "es" || bare == base + "'s" ||
        bare + 's' == base)
      return true;
    // "bake" loses its e for "baked" and "baking"; "run" doubles its last letter for "running".
    // The spelling must not be empty, since back() reads its last letter.
    const std::string stem = base.ends_with('e') ? base.substr(0, base.size() - 1) : base;
    return std::ranges::any_of(std::array{"ed", "ing"}, [&](const char* ending) {
      return bare == stem + ending || bare == base + base.back() + ending;
    });
  });
}

std::string MarkLessonWords(const std::string& line, const Lesson& lesson, std::string_view open,
                            std::string_view close) {
  std::vector<std::string> tokens = WordsOf(line);
  for (std::string& token : tokens) {
    if (!IsLessonWord(token, lesson)) continue;
    // "Cat!" with round brackets as open and close becomes "(Cat)!".
    token.insert(token.find_last_not_of(kPunctuation) + 1, close);
    token.insert(token.find_first_not_of(kPunctuation), open);
  }
  return text::Join(tokens, " ");
}

}  // namespace lyrabee::authoring
