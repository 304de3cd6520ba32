/*
 * Turns a lesson's TOML source into a Lesson and finds the sources in a course's folder.
 * Course::Read makes a LessonReader for one file, which walks the table key by key and gathers
 * what is wrong in one Faults object, so that a writer sees many faults from one run. The order of
 * reading counts: sounds and pronunciations come before the song, whose lyrics look them up, and
 * guests come before the script that lets them speak. Art and tunes are read once by Course and
 * shared by its readers.
 */
#include "authoring/lesson/course.h"

#include <algorithm>
#include <cctype>

#include "base/files.h"
#include "base/text.h"

namespace lyrabee::authoring {
namespace {

std::string Without(std::string whole, std::string_view marks) {
  std::erase_if(whole, [marks](char c) { return marks.find(c) != std::string_view::npos; });
  return whole;
}

class LessonReader {
 public:
  LessonReader(const Course& course, LessonId id)
      : course_(course), faults_(LessonFile(course.Folder(), id)) {
    lesson_.id = id;
    lesson_.file = faults_.File();
  }

  Lesson Read() && {
    const SourceTable root(faults_);
    lesson_.title = root.Text("title").text;
    for (const Located& sound : root.Texts("sound")) ReadSound(sound);
    if (root.Has("sound") && (lesson_.sounds.empty() || lesson_.sounds.size() > 2)) {
      faults_.Add(root.Line(), "a lesson teaches one sound or two");
    }
    if (root.Has("say")) {
      for (const Located& entry : root.Texts("say")) lesson_.said.insert(ReadPhones(entry));
    }
    for (const Located& word : root.Texts("words")) ReadWord(word);
    for (const Located& sentence : root.Texts("sentences")) ReadSentence(sentence);
    if (const auto story = root.Table("story")) ReadStory(*story);
    if (const auto song = root.Table("song")) ReadSong(*song);
    root.RejectUnreadKeys();
    faults_.ThrowIfAny();
    return std::move(lesson_);
  }

 private:
  /// Reads "bow: b ow".
  std::pair<std::string, Phones> ReadPhones(const Located& entry) {
    // Without a colon both halves are empty, which the check below turns into a fault.
    const auto [spelling, spoken] = SplitOnce(entry.text, ':').value_or(std::pair{"", ""});
    const Phones phones = WordsOf(spoken);
    if (spelling.empty() || phones.empty())
      faults_.Add(entry.line, "write the letters, a colon and the phones: \"sh: sh\"");
    for (const std::string& phone : phones) {
      // A 1 marks stress and may stand on a vowel alone: "b1" is bare "b", which differs from the
      // phone and is no vowel, so it is a fault.
      const std::string bare = Without(phone, "1");
      if (!IsPhone(bare) || (bare != phone && !IsVowel(bare)))
        faults_.Add(entry.line, "there is no phone '{}'", phone);
    }
    return {text::ToLower(spelling), phones};
  }

  void ReadSound(const Located& entry) {
    auto [letters, phones] = ReadPhones(entry);
    for (std::string& phone : phones) phone = Without(phone, "1");
    lesson_.sounds.push_back({letters, phones});
  }

  void ReadWord(const Located& entry) {
    const std::vector<std::string> pieces = WordsOf(entry.text);
    if (pieces.size() > 2)
      faults_.Add(entry.line, "write the word and, if need be, its picture: \"[a]pple red-apple\"");
    // "[a]pple red-apple" gives the spelling "apple" and the picture "red-apple"; without a second
    // piece the spelling names the picture too.
    const std::string spelling = Without(pieces[0], "[]");
    lesson_.words.push_back({entry.line, spelling, pieces[0], pieces.size() > 1 ? pieces[1] : spelling});
  }

  void ReadSentence(const Located& entry) {
    // With a slash a tile can hold several words: "the cat / sat" gives the tiles "the cat" and
    // "sat". Trimming takes off the spaces beside the slash, which would otherwise pile up in the
    // joined text.
    std::vector<std::string> tiles =
        text::Contains(entry.text, "/") ? text::Split(entry.text, '/') : WordsOf(entry.text);
    for (std::string& tile : tiles) tile = text::Trim(tile);
    lesson_.sentences.push_back({entry.line, text::Join(tiles, " "), tiles});
  }

  void ReadStory(const SourceTable& table) {
    Story& story = lesson_.story;
    story.title = table.Text("title");
    if (table.Has("guests")) {
      for (const Located& guest : table.Texts("guests")) ReadGuest(guest);
    }
    for (const Located& line : table.Texts("script")) {
      if (line.text.starts_with('@')) {
        story.pages.push_back({ReadStaging({line.text.substr(1), line.line}, course_.GetArt(), faults_)});
      } else if (story.pages.empty()) {
        faults_.Add(line.line, "the script starts with a page: \"@ garden: meg wave 30\"");
      } else {
        story.pages.back().lines.push_back(ReadStoryLine(line));
      }
    }
    table.RejectUnreadKeys();
  }

  /// Reads "Ant: ant girl".
  void ReadGuest(const Located& entry) {
    const auto [name, rest] = SplitOnce(entry.text, ':').value_or(std::pair{"", ""});
    const std::vector<std::string> pieces = WordsOf(rest);
    // The count is tested first, so pieces[1] is there when read; a missing colon leaves no pieces
    // and ends in the same fault.
    const auto voice = pieces.size() == 2 ? VoiceNamed(pieces[1]) : std::nullopt;
    if (!voice)
      return faults_.Add(entry.line,
                         "write a name, a picture and a voice (man, woman, girl or boy): \"Ant: ant girl\"");
    guests_.push_back({name, pieces[0], *voice});
  }

  StoryLine ReadStoryLine(const Located& source) {
    const auto [english, korean] = SplitOnce(source.text, '|').value_or(std::pair{source.text, ""});
    const auto spoken = SplitOnce(english, ':');
    // A colon makes speech only after a single word. "Then she said: go" has spaces before it and
    // stays narration, colon included.
    if (!spoken || text::Contains(spoken->first, " ")) return {source.line, std::nullopt, english, korean};

    // The lower-case name is the first guess at the figure, so "Meg" is sought in the cast as
    // "meg". Guests are looked up first and win over a cast member of the same name.
    Character speaker{spoken->first, text::ToLower(spoken->first)};
    if (const auto guest = std::ranges::find(guests_, speaker.name, &Character::name);
        guest != guests_.end()) {
      speaker = *guest;
    } else if (const Art::CastMember* member = course_.GetArt().Member(speaker.figure)) {
      speaker.voice = member->voice;
    } else {
      faults_.Add(source.line, "'{}' is neither of the cast nor among the guests", speaker.name);
    }
    std::vector<Character>& speakers = lesson_.story.speakers;
    if (std::ranges::find(speakers, speaker.name, &Character::name) == speakers.end())
      speakers.push_back(speaker);
    return {source.line, speaker, spoken->second, korean};
  }

  void ReadSong(const SourceTable& table) {
    Song& song = lesson_.song;
    song.title = table.Text("title");
    const Located tune = table.Text("tune");
    if (course_.GetTunes().contains(tune.text)) {
      song.tune = course_.GetTunes().at(tune.text);
    } else {
      faults_.Add(tune.line, "there is no tune '{}'", tune.text);
    }
    const Located genres = table.Text("genres");
    for (const std::string& name : WordsOf(genres.text)) {
      const Genre* genre = GenreNamed(name);
      if (genre == nullptr || std::ranges::count(song.genres, genre) > 0) {
        faults_.Add(genres.line, "'{}' is no genre, or is named twice", name);
      }
      // An unknown genre is pushed as a null pointer too. The fault added above keeps it from
      // leaving the reader.
      song.genres.push_back(genre);
    }
    for (const Located& line : table.Texts("lyrics")) {
      song.lyrics.push_back(ReadLyric(line));
      song.lyric_lines.push_back(line.line);
    }
    table.RejectUnreadKeys();
  }

  /// Between slashes stands one of the lesson's sounds, or a capital for the letter's name. The singer gets
  /// a made-up word for it, along with how to say that.
  Lyric ReadLyric(const Located& source) {
    Lyric lyric{.shown = Without(source.text, "/2"), .words = WordsOf(source.text), .said = lesson_.said};
    for (std::size_t i = 0; i < lyric.words.size(); ++i) {
      // Two slashes give three pieces: "/sh/," splits into "", "sh" and ",", and the comma is put
      // back at the end.
      const std::vector<std::string> pieces = text::Split(lyric.words[i], '/');
      if (pieces.size() != 3) continue;
      const std::string& written = pieces[1];
      const std::string made_up = fmt::format("sound{:c}", 'a' + i % 26);
      if (written.size() == 1 && std::isupper(static_cast<unsigned char>(written[0])) != 0) {
        lyric.words[i] = written + pieces[2];
        if (written != "A") continue;
        lyric.said[made_up] = {"ey"};  // on its own it would be read as the article
      } else if (const Sound* sound = SoundWritten(written)) {
        lesson_.song.sings_sound = true;
        // Refers to the line's own copy of the pronunciations, so the vowel added below does not
        // reach the lesson's sound. A sound of consonants alone, such as sh, becomes sh ah and its
        // position is noted.
        Phones& phones = lyric.said[made_up] = sound->phones;
        if (std::ranges::none_of(phones, IsVowel)) {
          phones.emplace_back("ah");
          lyric.consonants.insert(static_cast<int>(i));
        }
      } else {
        faults_.Add(source.line, "/{}/ is not a sound of this lesson", written);
      }
      lyric.words[i] = made_up + pieces[2];
    }
    return lyric;
  }

  const Sound* SoundWritten(const std::string& written) const {
    // Two sounds may share their letters. With "ow" taught twice, "ow2" is the second and plain
    // "ow" finds the first. The pointer is into lesson_.sounds, which no longer changes once the
    // song is read.
    if (lesson_.sounds.size() == 2 && written == lesson_.sounds[1].letters + '2') return &lesson_.sounds[1];
    // Lyrics write the gap in "a_e" as a hyphen, "a-e".
    const auto found = std::ranges::find_if(lesson_.sounds, [&](const Sound& sound) {
      return text::ReplaceAll(sound.letters, "_", "-") == written;
    });
    return found == lesson_.sounds.end() ? nullptr : &*found;
  }

  const Course& course_;
  Faults faults_;
  Lesson lesson_;
  std::vector<Character> guests_;
};

}  // namespace

// Art and tunes are read from folder_, not from the parameter, which has been moved from. That
// works because folder_ is declared first and so is set first.
Course::Course(std::string folder) : folder_(std::move(folder)), art_(folder_), tunes_(ReadTunes(folder_)) {}

std::vector<LessonId> Course::Lessons() const {
  std::vector<LessonId> lessons;
  for (int step = 1; step <= std::ssize(kLessonsInStep); ++step) {
    for (int lesson = 1; lesson <= kLessonsInStep[step - 1]; ++lesson) {
      if (files::IsFile(LessonFile(folder_, {step, lesson}))) lessons.push_back({step, lesson});
    }
  }
  return lessons;
}

Lesson Course::Read(LessonId id) const { return LessonReader(*this, id).Read(); }

// Step 1, lesson 3 of "course" is "course/step1/03.toml".
std::string LessonFile(const std::string& course, LessonId id) {
  return fmt::format("{}/step{}/{:02}.toml", course, id.step, id.lesson);
}

}  // namespace lyrabee::authoring
