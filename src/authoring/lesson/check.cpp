/*
 * Checks lessons against the limits on their words, sentences, story and song. Checker runs the
 * four parts in turn, and each adds to one shared Faults object; only the end of Run throws, so a
 * fault in one part does not hide those in another. ReadChecked reads and checks a single lesson,
 * while CheckLessons does so for many as jobs and returns the messages in the order the lessons
 * were given.
 */
#include "authoring/lesson/check.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

#include "authoring/music/song.h"
#include "authoring/parallel.h"
#include "authoring/voice/phonics.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/text_layout.h"

namespace lyrabee::authoring {
namespace {

// Both ends are allowed, so {5, 5} means exactly five.
struct Range {
  std::size_t least;
  std::size_t most;
};

constexpr Range kWords{5, 5};  // three games need five, and the space game has room for no more
constexpr Range kSentences{3, 3};
constexpr Range kTiles{3, 6};
constexpr Range kPages{3, 4};
constexpr Range kStoryLines{6, 8};
constexpr Range kLinesOnPage{1, 3};
constexpr Range kWordsInLine{3, 10};
constexpr Range kSpeakers{2, 3};
constexpr Range kLinesOfSpeaker{2, 6};
constexpr Range kGenres{3, 8};
constexpr double kLongestWord = 2;
constexpr double kLongestSentence = 3.5;
constexpr float kTileWidth = 269;
constexpr float kSmallestTileText = 44;

constexpr std::string_view kLowerCase = "abcdefghijklmnopqrstuvwxyz";
// The two literals are joined at compile time, so the macro must expand to a quoted string.
constexpr const char* kDictionary = LYRABEE_SPEECH_MODEL_FOLDER "/cmudict-en-us.dict";

/// Whether the scorer knows the word, or each part of a hyphenated one.
bool IsInDictionary(const std::string& word) {
  // The entries below are views into this text, so it must live as long as they do. Both are
  // static and built on the first call, which the language makes safe when several jobs arrive at
  // once.
  static const std::string kText = ReadOrThrow(kDictionary);
  static const auto kEntries = [] {
    const std::string_view all = kText;
    std::unordered_set<std::string_view> entries;
    // An entry is what stands before the first space of a line. At a last line without a line
    // break, the search finds nothing; without the minimum, adding 1 would wrap to 0 and the loop
    // would start over.
    for (std::size_t at = 0; at < all.size(); at = std::min(all.find('\n', at), all.size()) + 1) {
      entries.insert(all.substr(at, all.find(' ', at) - at));
    }
    return entries;
  }();
  // "ice-cream" passes when both "ice" and "cream" are entries, even if the whole is not.
  return std::ranges::all_of(text::Split(word, '-'),
                             [](const std::string& part) { return kEntries.contains(part); });
}

/// Brackets that pair up, hold something, and leave a plain letter outside and between them.
bool IsWellMarked(const std::string& marked) {
  std::string brackets = marked;
  std::erase_if(brackets, [](char c) { return c != '[' && c != ']'; });
  const bool all_marked = brackets == "[]" && marked.starts_with('[') && marked.ends_with(']');
  // "[b]at" and "[sh]o[p]" pass. "[bat]" fails as wholly marked, "b[a][t]" for having no letter
  // between the pairs, and "b[]at" for an empty pair.
  return (brackets == "[]" || brackets == "[][]") && !all_marked && !text::Contains(marked, "[]") &&
         !text::Contains(marked, "][");
}

class Checker {
 public:
  Checker(const Course& course, const Lesson& lesson)
      : course_(course), lesson_(lesson), faults_(lesson.file) {}

  void Run() {
    CheckWords();
    CheckSentences();
    CheckStory();
    CheckSong();
    faults_.ThrowIfAny();
  }

 private:
  void Count(int line, std::string_view what, std::size_t count, Range range) {
    if (count >= range.least && count <= range.most) return;
    const std::string wanted = range.least == range.most ? std::to_string(range.most)
                                                         : fmt::format("{} to {}", range.least, range.most);
    faults_.Add(line, "{}: there are {}, and there must be {}", what, count, wanted);
  }

  /// Also keeps out the signs that have a meaning in a package's files.
  void CheckEnglish(int line, const std::vector<std::string>& tokens, const Pronunciations& exempt = {}) {
    for (const std::string& token : tokens) {
      // The bare word is looked up, while the fault quotes the token as it was written. Exempt
      // words are those that come with a pronunciation of their own.
      const std::string word = BareWord(token);
      if (!IsInDictionary(word) && !exempt.contains(word))
        faults_.Add(line, "'{}' is not in the scorer's dictionary", token);
    }
  }

  bool UsesLessonWord(const std::string& line) const {
    return std::ranges::any_of(WordsOf(line),
                               [this](const std::string& token) { return IsLessonWord(token, lesson_); });
  }

  std::vector<Word> WordsOfLessonBefore() const {
    const auto [step, lesson] = lesson_.id;
    if (step == 1 && lesson == 1) return {};
    // The first lesson of a step follows the last of the step before. The array starts at step 1,
    // so for step 2 the count is at index 0.
    const LessonId before =
        lesson > 1 ? LessonId{step, lesson - 1} : LessonId{step - 1, kLessonsInStep[step - 2]};
    // A lesson before that is not there yet counts as having no words, so nothing can clash with
    // it.
    if (!files::IsFile(LessonFile(course_.Folder(), before))) return {};
    try {
      // Read and not ReadChecked, which would go on to check each earlier lesson in turn.
      return course_.Read(before).words;
    } catch (const SourceError&) {
      return {};  // its faults are reported with that lesson
    }
  }

  void CheckWords() {
    const int first_line = lesson_.words.empty() ? 1 : lesson_.words[0].line;
    Count(first_line, "words", lesson_.words.size(), kWords);
    const std::vector<Word> before = WordsOfLessonBefore();
    std::set<std::string> spellings;
    std::set<std::string> pictures;
    // The different sounds of the lesson that its words' highlights have matched so far.
    std::set<std::size_t> taught;
    for (const Word& word : lesson_.words) {
      const auto fault = [&](std::string_view reason) {
        faults_.Add(word.line, "'{}' {}", word.spelling, reason);
      };
      if (word.spelling.find_first_not_of(std::string(kLowerCase) + '-') != std::string::npos)
        fault("must be in lower-case letters");
      CheckEnglish(word.line, {word.spelling});
      // A word that repeats both its spelling and its picture still gets one fault, not two.
      if (!spellings.insert(word.spelling).second || !pictures.insert(word.picture).second)
        fault("or its picture is there twice");
      if (std::ranges::count(before, word.spelling, &Word::spelling) > 0)
        fault("is a word of the lesson before");
      if (!course_.GetArt().Picture(word.picture)) fault(fmt::format("has no picture '{}'", word.picture));
      // Measured on the articulated word, with the lesson's own pronunciations, and not guessed
      // from its spelling.
      if (Seconds(ArticulateWord(word.spelling, lesson_.said)) > kLongestWord) fault("takes too long to say");
      // The order matters: SoundOf is asked only about a word whose brackets are well formed.
      if (!IsWellMarked(word.marked)) {
        fault("needs one or two highlights in brackets, with a plain letter outside and between them");
      } else if (const auto sound = SoundOf(word, lesson_)) {
        taught.insert(*sound);
      } else {
        fault(fmt::format("is said \"{}\": its highlight is not the lesson's sound",
                          text::Join(PhonesOfWord(word.spelling, lesson_.said), " ")));
      }
    }
    // With no sound matched at all, the word count or each word's own fault has already told the
    // writer, so only exactly one is reported here.
    if (taught.size() == 1 && lesson_.sounds.size() == 2)
      faults_.Add(first_line, "one of the two sounds has no word");
  }

  void CheckSentences() {
    Count(lesson_.sentences.empty() ? 1 : lesson_.sentences[0].line, "sentences", lesson_.sentences.size(),
          kSentences);
    // No two sentences may have the same number of tiles: 3, 4 and 6 pass, while in 3, 4 and 4 the
    // last one gets a fault.
    std::set<std::size_t> lengths;
    // The names bind by position, so reordering the sentence's members would change what they mean
    // here.
    for (const auto& [line, whole, tiles] : lesson_.sentences) {
      Count(line, "tiles", tiles.size(), kTiles);
      CheckEnglish(line, WordsOf(whole));
      if (!lengths.insert(tiles.size()).second)
        faults_.Add(line, "another sentence has {} tiles too", tiles.size());
      if (!UsesLessonWord(whole)) faults_.Add(line, "the sentence uses none of the lesson's words");
      // Timed as articulated in the sentence delivery, so a change to that delivery can push a
      // sentence over the limit.
      const double seconds = Seconds(Articulate(whole, kSentenceDelivery, lesson_.said));
      if (seconds > kLongestSentence)
        faults_.Add(line, "the sentence takes {:.1f} s; the most is {}", seconds, kLongestSentence);
      std::map<std::string, int> seen;
      for (const std::string& tile : tiles) {
        // Laid out only to be measured: the label's width in the learning font, at size 44, must
        // not pass 269.
        const platform::TextLayout label(tile,
                                         {.font = platform::Font::kLearning, .size = kSmallestTileText});
        if (tile.empty()) faults_.Add(line, "a tile is empty");
        if (label.Size().x > kTileWidth) faults_.Add(line, "'{}' does not fit on a tile", tile);
        if (++seen[tile] == 2)  // once, however often the tile comes again
          faults_.Add(line, "two tiles read '{}', so there is more than one right order", tile);
      }
    }
  }

  void CheckStory() {
    const Story& story = lesson_.story;
    CheckEnglish(story.title.line, WordsOf(story.title.text));
    Count(story.title.line, "pages", story.pages.size(), kPages);
    std::size_t lines = 0;
    bool uses_words = false;
    // Counts lines by speaker's name. The map is sorted, so the faults below come in the same
    // order on every run.
    std::map<std::string, std::size_t> parts;
    for (const Page& page : story.pages) {
      Count(page.staging.line, "lines on the page", page.lines.size(), kLinesOnPage);
      for (const StoryLine& line : page.lines) {
        CheckStoryLine(line, page.staging);
        ++lines;
        // Stays true once a line has used a lesson word, so one such line is enough for the whole
        // story.
        uses_words = uses_words || UsesLessonWord(line.english);
        if (line.speaker) ++parts[line.speaker->name];
      }
    }
    Count(story.title.line, "story lines", lines, kStoryLines);
    if (!uses_words) faults_.Add(story.title.line, "the story uses none of the lesson's words");
    // A story in which no line has a speaker is plain narration and skips the limits on speakers.
    if (!parts.empty()) Count(story.title.line, "speakers", parts.size(), kSpeakers);
    // Seven lines shared as 4 and 3 pass; shared as 6 and 1, the speaker with a single line gets a
    // fault.
    for (const auto& [name, count] : parts)
      Count(story.title.line, "lines of " + name, count, kLinesOfSpeaker);
  }

  void CheckStoryLine(const StoryLine& line, const Staging& staging) {
    const std::vector<std::string> tokens = WordsOf(line.english);
    Count(line.line, "words in the line", tokens.size(), kWordsInLine);
    CheckEnglish(line.line, tokens);
    // One Hangul character is enough, so Latin letters may stand beside it, but an empty caption
    // fails.
    if (!text::HasHangul(line.korean) || line.korean.find_first_of("<>&|") != std::string::npos) {
      faults_.Add(line.line, "the line needs its Korean caption, in plain text, after a '|'");
    }
    // Returns in either case, as the checks below read the speaker. A missing one is a fault only
    // when the story declares speakers.
    if (!line.speaker) {
      if (!lesson_.story.speakers.empty()) faults_.Add(line.line, "in a dialog every line has a speaker");
      return;
    }
    CheckEnglish(line.line, {line.speaker->name});
    // Compares the speaker's figure and not the name, so the two may differ.
    if (std::ranges::count(staging.figures, line.speaker->figure, &Figure::name) == 0) {
      faults_.Add(line.line, "{} speaks but is not on the page", line.speaker->name);
    }
  }

  void CheckSong() {
    const Song& song = lesson_.song;
    CheckEnglish(song.title.line, WordsOf(song.title.text));
    // The first lesson of every step needs all eight genres, as its range becomes 8 to 8; the
    // others need three to eight.
    Count(song.title.line, "genres", song.genres.size(),
          {lesson_.id.lesson == 1 ? kGenres.most : kGenres.least, kGenres.most});
    Count(song.title.line, "lines of lyrics", song.lyrics.size(), {kSongLines, kSongLines});
    for (std::size_t i = 0; i < song.lyrics.size(); ++i) {
      const Lyric& lyric = song.lyrics[i];
      // The line numbers are kept in a list parallel to the lyrics, so both must have the same
      // length. Words whose pronunciation the lyric gives itself need no dictionary entry.
      CheckEnglish(song.lyric_lines[i], lyric.words, lyric.said);
      // Counted in the articulated line, so a pronunciation given in the lyric changes the count.
      Count(song.lyric_lines[i], "syllables in the line",
            SyllablesOf(lyric, Articulate(lyric, Voice::kMan)).size(), {kFewestSyllables, kMostSyllables});
    }
    if (std::ranges::none_of(song.lyrics,
                             [this](const Lyric& lyric) { return UsesLessonWord(lyric.shown); })) {
      faults_.Add(song.title.line, "the song uses none of the lesson's words");
    }
    if (!song.sings_sound)
      faults_.Add(song.title.line, "the song never sings the lesson's sound, as \"/b/\"");
  }

  // References, so a Checker must not outlive the course and the lesson; ReadChecked uses it as a
  // temporary.
  const Course& course_;
  const Lesson& lesson_;
  Faults faults_;
};

}  // namespace

Lesson ReadChecked(const Course& course, LessonId id) {
  Lesson lesson = course.Read(id);
  Checker(course, lesson).Run();
  return lesson;
}

std::vector<std::string> CheckLessons(const Course& course, const std::vector<LessonId>& lessons) {
  // One slot for each lesson, sized before the jobs start, so each job writes to its own string
  // and needs no lock.
  std::vector<std::string> faults(lessons.size());
  Jobs jobs;
  for (std::size_t i = 0; i < lessons.size(); ++i) {
    // The index is copied because the loop goes on changing it, while the rest is shared by
    // reference and outlives the jobs.
    jobs.emplace_back([&, i] {
      try {
        // The lesson itself is dropped; only the faults matter here. Errors that are not a
        // SourceError, such as an unreadable dictionary, are not caught and leave the job.
        ReadChecked(course, lessons[i]);
      } catch (const SourceError& error) {
        faults[i] = error.what();
      }
    });
  }
  RunAll(jobs);
  // An empty string marks a lesson without faults. After this the list no longer lines up with the
  // lessons by index, but each message names its file.
  std::erase(faults, "");
  return faults;
}

}  // namespace lyrabee::authoring
