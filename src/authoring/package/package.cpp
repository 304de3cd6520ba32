/*
 * Builds a lesson's zip from its voices, pictures, captions, songs and JSON tables. The story is
 * recorded first on its own; then the Add methods mostly queue jobs, which run together and put
 * their results in the shared, locked archive. What depends on finished jobs, the encoded film and
 * the song's table, is added after they have run. The cached variant does the same work behind a
 * key made of the source texts.
 */
#include "authoring/package/package.h"

#include <algorithm>

#include "authoring/cache.h"
#include "authoring/lesson/check.h"
#include "authoring/music/song.h"
#include "authoring/package/archive.h"
#include "authoring/package/captions.h"
#include "authoring/story/film.h"
#include "authoring/story/stage.h"
#include "authoring/voice/phonics.h"
#include "base/files.h"
#include "base/text.h"

namespace lyrabee::authoring {
namespace {

// The child gets as long to speak as a line's clip lasts, so it is read slowly and ends in silence.
constexpr double kStoryPace = 0.9;
constexpr double kSilenceAfterLine = 1;
// Seconds that a caption stays up after its line has been said.
constexpr double kCaptionLingers = 0.6;
constexpr double kShortestBlank = 0.5;  // any shorter is a flicker
constexpr std::size_t kMostPortraits = 3;

/// Those who are seen on the most pages of a narrated story, for its title card.
std::vector<std::string> StarsOf(const Story& story, const Art& art) {
  std::vector<std::string> stars;
  std::map<std::string, int> billing;
  for (const Page& page : story.pages) {
    for (const Figure& figure : page.staging.figures) {
      if (!billing.contains(figure.name)) stars.push_back(figure.name);
      // Cast members weigh more: one seen twice scores 6, level with another figure seen three
      // times.
      billing[figure.name] += art.Member(figure.name) != nullptr ? 3 : 2;
    }
  }
  // Stable, so that equals keep the order in which they first appear.
  std::ranges::stable_sort(stars, std::greater(), [&](const std::string& name) { return billing[name]; });
  stars.resize(std::min(stars.size(), kMostPortraits));
  return stars;
}

// Good for one Build. The queued jobs hold `this` and references into `lesson_`, so the builder
// must stay in place until they have run.
class PackageBuilder {
 public:
  PackageBuilder(const Course& course, LessonId id)
      : art_(course.GetArt()), lesson_(ReadChecked(course, id)) {}

  std::string Build() {
    // The story's voices come first, as they time the video; and the longest jobs start first.
    RecordStory();
    // The jobs in `jobs_` may use the film, so it has to live until RunAll returns.
    Film film(lesson_.story, art_, title_voice_, line_voices_);
    film.AddShootingJobs(jobs_);
    AddSong();
    AddStory(film);
    AddWords();
    AddPhoneme();
    AddSentences();
    // Blocks until the queue is empty and rethrows a job's failure, so no archive comes out of a
    // failed build.
    RunAll(jobs_);
    archive_.Add("story/video/story.mp4", film.Encode());
    // Reads the measures that the genre jobs have filled in, so it cannot move above RunAll.
    AddSongInfo();
    // Zip reads the entries without taking the lock, so the workers must have ended by now.
    return archive_.Zip();
  }

 private:
  // `make` runs on a worker, later than this call: it may refer to members, but must copy the
  // locals of its caller.
  void AddClip(const std::string& name, std::function<Samples()> make) {
    jobs_.emplace_back(
        [this, name, make = std::move(make)] { archive_.Add(name + ".mp3", EncodeMp3(make())); });
  }

  void AddPicture(const std::string& name, std::function<platform::Image()> draw) {
    jobs_.emplace_back(
        [this, name, draw = std::move(draw)] { archive_.Add(name + ".png", draw().EncodePng()); });
  }

  void AddJson(const std::string& name, const Json& content) {
    archive_.Add(name + ".json", content.Dump(2));
  }

  std::string Caption(const std::string& line) const {
    return MarkLessonWords(line, lesson_, "<font color=\"#FFD84D\">", "</font>");
  }

  void AddPhoneme() {
    // The label is spoken as letters, while the `_syn` clips speak the phones themselves; a second
    // sound gets a clip of its own.
    AddClip("phoneme/phoneme", [this] { return SayLetters(PhonemeLabel(lesson_)); });
    AddClip("phoneme/phoneme_syn", [this] { return SayPhoneme(lesson_.sounds[0].phones); });
    if (lesson_.sounds.size() > 1)
      AddClip("phoneme/phoneme_2_syn", [this] { return SayPhoneme(lesson_.sounds[1].phones); });
  }

  void AddWords() {
    Json rows = Json::Array();
    for (const Word& word : lesson_.words) {
      // A slash after the spelling marks a word for which SoundOf gives 1. Brackets turn into
      // dollar signs: "[c]at" is written "$c$at".
      rows.Push(
          Json::Object({{"Word", word.spelling + (SoundOf(word, lesson_) == 1U ? "/" : "")},
                        {"Highlight", text::ReplaceAll(text::ReplaceAll(word.marked, "[", "$"), "]", "$")}}));
      // `word` is an element of `lesson_`, not a copy in the loop, so the reference is still good
      // when the job runs.
      AddPicture("word/img/" + word.spelling, [&] { return Portrait(word.picture, art_); });
      AddClip("word/sound/" + word.spelling, [&] { return SayWord(word.spelling, lesson_.said); });
      AddClip("word/sound/" + word.spelling + "_syn", [&] { return SoundOut(word.spelling, lesson_.said); });
    }
    AddJson("word", rows);
  }

  void AddSentences() {
    Json rows = Json::Array();
    for (const Sentence& sentence : lesson_.sentences) {
      rows.Push(Json::Object({{"Sentence", sentence.text}, {"SliceInfo", text::Join(sentence.tiles, "/")}}));
      // The row is already pushed, so the clips count from 1. The name is made now; just the
      // speaking waits.
      AddClip(fmt::format("sentence/sound/{}", rows.Items().size()),
              [&] { return Say(sentence.text, kSentenceDelivery, lesson_.said); });
    }
    AddJson("sentence", rows);
  }

  // Runs a queue of its own to the end, because the film and the story clips need the finished
  // voices.
  void RecordStory() {
    Jobs jobs{[this] { title_voice_ = Say(lesson_.story.title.text, {.pace = kStoryPace}, lesson_.said); }};
    for (const Page& page : lesson_.story.pages) {
      for (const StoryLine& line : page.lines) {
        // The job keeps an index, not a reference, since `line_voices_` still grows and may move
        // its elements. Nothing runs before the loops are done, and by then the slots are all
        // there.
        jobs.emplace_back([&, index = line_voices_.size()] {
          line_voices_[index] =
              Say(line.english, {line.speaker ? line.speaker->voice : Voice::kMan, kStoryPace}, lesson_.said);
        });
        line_voices_.emplace_back();
      }
    }
    RunAll(jobs);
  }

  void AddStory(const Film& film) {
    const Story& story = lesson_.story;
    Json rows = Json::Array();
    for (std::size_t page = 0; page < story.pages.size(); ++page) {
      // `page` is copied because the counter moves on before the job runs; the story it indexes
      // belongs to `lesson_`.
      AddPicture(fmt::format("story/page/p{}", page + 1), [&, page] {
        return Stage(story.pages[page].staging, art_)
            .Still(static_cast<int>(kDesignSize.x), static_cast<int>(kDesignSize.y));
      });
      for (const StoryLine& line : story.pages[page].lines) {
        // One row is pushed for each line, so the row count is also the line's index in
        // `line_voices_`, across pages. This works as long as both loops walk the story in the
        // same order. The silence goes onto a copy, so the recording stays as it was.
        Samples voice = line_voices_[rows.Items().size()];
        AppendSilence(voice, kSilenceAfterLine);
        rows.Push(Json::Object({{"Page", std::to_string(page + 1)},
                                {"Character", line.speaker ? line.speaker->name : ""},
                                {"Talk", line.english},
                                {"Highlight", MarkLessonWords(line.english, lesson_, "$", "$")}}));
        // Named after the push, so the first line is s1. The voice is captured by value, as the
        // local ends with this pass.
        AddClip(fmt::format("story/sound/s{}", rows.Items().size()), [voice] { return voice; });
      }
    }
    AddJson("story", rows);
    AddClip("story/sound/title", [this] { return title_voice_; });
    AddCharacters();

    // Begins with one blank cue at 0, so the screen is empty until the first line.
    std::vector<Cue> cues{{}};
    for (const auto& [line, start, end] : film.Timing()) {
      // The last cue is the blank after the previous line. If that line ends at 10, the blank is
      // due at 10.6: a line at 11 removes it, as 11.1 > 11, and one at 11.2 leaves it. This also
      // keeps cues in time order when lines follow closely. The size test protects the opening
      // blank.
      if (cues.size() > 1 && cues.back().start + kShortestBlank > start) cues.pop_back();
      cues.push_back({start, Caption(line->english), line->korean});
      cues.push_back({end + kCaptionLingers});
    }
    archive_.Add("story/video/story.smi", SamiFile(cues));
  }

  void AddCharacters() {
    const Story& story = lesson_.story;
    const auto add_portrait = [this](const std::string& name, const std::string& figure) {
      AddPicture("story/character/" + text::ToLower(name), [this, figure] { return Portrait(figure, art_); });
    };
    std::vector<std::string> names;
    for (const Character& speaker : story.speakers) {
      names.push_back(speaker.name);
      add_portrait(speaker.name, speaker.figure);
    }
    // Without speakers the story is narrated: its stars get portraits, but `names` stays empty,
    // which makes the type "Story" and the character list blank.
    if (names.empty()) {
      for (const std::string& star : StarsOf(story, art_)) add_portrait(star, star);
    }
    AddJson("storyInfo", Json::Object({{"Title", story.title.text},
                                       {"StoryType", names.empty() ? "Story" : "Dialog"},
                                       {"Characters", text::Join(names, "/")}}));
  }

  void AddSong() {
    // Sized before the jobs exist, so each genre writes its own slot without a lock and the vector
    // never moves under them.
    measures_.resize(lesson_.song.genres.size());
    for (std::size_t i = 0; i < measures_.size(); ++i) {
      jobs_.emplace_back([this, i] { measures_[i] = AddGenre(*lesson_.song.genres[i]); });
    }
  }

  /// Answers the genre's measures as song.json has them.
  std::string AddGenre(const Genre& genre) {
    const Song& song = lesson_.song;
    const Recording recording = RecordSong(song.lyrics, song.tune, genre);
    archive_.Add(fmt::format("song/sound/{}.mp3", genre.name), EncodeMp3(recording.sung));
    archive_.Add(fmt::format("song/sound/{}_MR.mp3", genre.name), EncodeMp3(recording.accompaniment));

    // The app counts down to the second cue. A song is shown in English whatever the language.
    std::vector<Cue> cues{{0, song.title.text, song.title.text}};
    // Holds two more entries than there are lines. Ends of 4, 8, 12 and 14 with two lines give
    // "4.000|4.000_first|4.000_second|2.000": lengths, not times, with the words after each line's
    // length.
    const std::vector<double>& ends = recording.measure_ends;
    std::string measures = fmt::format("{:.3f}", ends[0]);
    for (std::size_t i = 0; i < song.lyrics.size(); ++i) {
      const std::string& words = song.lyrics[i].shown;
      cues.push_back({recording.line_starts[i], Caption(words), Caption(words)});
      measures += fmt::format("|{:.3f}_{}", ends[i + 1] - ends[i], words);
    }
    const double last_chord = ends[song.lyrics.size()];
    // Blanks the screen as the last chord begins.
    cues.push_back({last_chord});
    archive_.Add(fmt::format("song/lyrics/{}.smi", genre.name), SamiFile(cues));
    return measures + fmt::format("|{:.3f}", ends.back() - last_chord);
  }

  void AddSongInfo() {
    const Song& song = lesson_.song;
    // The first genre is the main one, so a song needs at least one.
    Json info = Json::Object({{"Title", song.title.text}, {"Main_Genre", song.genres[0]->name}});
    for (std::size_t i = 0; i < measures_.size(); ++i)
      info.Set(fmt::format("Measure_{}", song.genres[i]->name), measures_[i]);
    AddJson("song", info);
  }

  // Borrowed from the course, which must outlive the builder.
  const Art& art_;
  const Lesson lesson_;
  Archive archive_;
  Jobs jobs_;
  Samples title_voice_;
  // One for each story line, numbered straight through the pages.
  std::vector<Samples> line_voices_;
  std::vector<std::string> measures_;
};

/// The text of the lesson and of all that it draws on. A drawing that the lesson does not name is left out.
std::string SourcesOf(const std::string& course, LessonId id) {
  const std::string lesson = ReadOrThrow(LessonFile(course, id));
  std::string sources = lesson + ReadOrThrow(course + "/tunes.toml") + ReadOrThrow(course + "/cast.toml");
  for (const std::string& folder : files::ListFolders(course + "/art")) {
    for (const std::string& file : files::ListFiles(folder)) {
      // Files other than .svg always count. The stem is matched as plain text, so cat.svg also
      // counts when the lesson merely contains "catch".
      if (!file.ends_with(".svg") || text::Contains(lesson, files::Stem(file))) sources += ReadOrThrow(file);
    }
  }
  return sources;
}

}  // namespace

std::string BuildPackage(const Course& course, LessonId id) { return PackageBuilder(course, id).Build(); }

std::string CachedPackage(const std::string& course, LessonId id, const std::string& cache) {
  // The course is loaded inside the callback, so a package that is already there does not pay for
  // it.
  return Cached(fmt::format("{}/packages/{}-{}", cache, id.step, id.lesson), SourcesOf(course, id), ".zip",
                [&] { return BuildPackage(Course(course), id); });
}

std::string PackageName(LessonId id) { return fmt::format("S{0}/S{0}-L{1}.zip", id.step, id.lesson); }

}  // namespace lyrabee::authoring
