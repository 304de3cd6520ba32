/*
 * Builds lesson packages and reads them back with the app's DataManager code, then checks the
 * contents and listens to the speech. Package::Open unpacks a zip into the fixture's store and
 * gathers a LessonData, the ExpectWhole overloads check its parts, and Listen adds to two tallies.
 * Story lines are judged by the app's SpeechScorer, and single words by a WordRecogniser that must
 * pick the right one among the lesson's words. ExpectWhole has to come before Listen, which
 * follows the story pointer unchecked. One test builds the small test lesson and allows no misses,
 * while the other goes through the sample course and allows a few.
 */
#include "authoring/package/package.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>

#include "authoring/test_course.h"
#include "base/text.h"
#include "core/content/sami.h"
#include "core_support/content_fixture.h"
#include "platform/speech_scorer.h"
#include "platform/video_file.h"

namespace lyrabee::authoring {
namespace {

using namespace Container;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

constexpr std::size_t kLargestPackage = 10'000'000;

SamiCues CuesIn(const std::string& file) { return ParseSami(ReadOrThrow(file), CaptionMarkup::kToolkit); }

/// Hears which of a few words a clip says.
class WordRecogniser {
 public:
  WordRecogniser() {
    const std::string model = "/usr/share/pocketsphinx/model/en-us/";
    err_set_logfp(nullptr);
    // Batch normalisation takes its mean over the whole utterance, which suits Hear, as it passes
    // each clip in one piece.
    cmd_ln_t* options = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (model + "en-us").c_str(), "-dict",
                                    (model + "cmudict-en-us.dict").c_str(), "-cmn", "batch",
                                    "-remove_silence", "no", "-bestpath", "no", nullptr);
    decoder_.reset(ps_init(options));
    // The decoder holds its own reference to the options, so this one can be released.
    cmd_ln_free_r(options);
  }

  // Gives the recognised word in the spelling of its choice, or an empty string if nothing was
  // recognised.
  std::string Hear(const AudioClip& clip, const std::vector<WordData>& choices) {
    // From state 0 to state 1 by any one word; a hyphenated one passes through a state of its own.
    const std::string search = std::to_string(++searches_);
    // States 0 and 1 are the start and the end, and each choice has one in reserve. With five
    // words there are 7 states, and a hyphenated word of Index 3 goes from 0 through 5 to 1. Index
    // must therefore stay below the number of choices.
    const int states = 2 + static_cast<int>(choices.size());
    fsg_model_t* grammar = fsg_model_init(search.c_str(), ps_get_logmath(decoder_.get()), 6.5F, states);
    grammar->final_state = 1;
    for (const WordData& choice : choices) {
      const std::vector<std::string> parts = text::Split(choice.Word, '-');
      const int middle = parts.size() == 1 ? 1 : 2 + choice.Index;
      fsg_model_trans_add(grammar, 0, middle, 0, fsg_model_word_add(grammar, parts[0].c_str()));
      if (middle != 1)
        fsg_model_trans_add(grammar, middle, 1, 0, fsg_model_word_add(grammar, parts[1].c_str()));
    }
    // The decoder keeps a reference of its own to the grammar, so ours is freed at once. Setting
    // the grammar does not make it the active search; the call by name after it does.
    ps_set_fsg(decoder_.get(), search.c_str(), grammar);
    fsg_model_free(grammar);
    ps_set_search(decoder_.get(), search.c_str());

    // A faint hiss under it, as digital silence is a sound that the model has never heard.
    const std::vector<float> samples = clip.MonoSamples(16000);
    std::vector<std::int16_t> sound;
    // Squares modulo 7 are 0, 1, 2 or 4, so the hiss adds -3, -2, -1 or 1 to a sample. It is
    // computed from the index, not drawn at random, so a clip sounds the same to the recogniser on
    // each run.
    for (std::size_t i = 0; i < samples.size(); ++i)
      sound.push_back(platform::ToPcm16(samples[i]) + i * i % 7 - 3);
    ps_start_utt(decoder_.get());
    ps_process_raw(decoder_.get(), sound.data(), sound.size(), FALSE, TRUE);
    ps_end_utt(decoder_.get());
    const char* heard = ps_get_hyp(decoder_.get(), nullptr);
    // The parts of a hyphenated word come back separated by a space; the hyphen makes them
    // comparable with WordData::Word again.
    return text::ReplaceAll(heard != nullptr ? heard : "", " ", "-");
  }

 private:
  std::unique_ptr<ps_decoder_t, decltype(&ps_free)> decoder_{nullptr, ps_free};
  int searches_ = 0;
};

struct Tally {
  int count = 0;
  std::vector<std::string> misses;

  // One miss in 40 gives 0.975. Something must have been counted first, as 0 / 0 is not a number
  // and fails any minimum.
  double Share() const { return 1 - static_cast<double>(misses.size()) / count; }
};

/// Unpacks and reads packages with the app's own code.
class Package : public test::ContentFixture {
 protected:
  Package() {
    // The link has to exist before LoadPhonemeData looks for the table in the resources folder.
    std::filesystem::create_symlink(files::Resource("Phoneme"), resources + "/Phoneme");
    store.LoadPhonemeData();
  }

  LessonData Open(const std::string& zip, LessonId id) {
    EXPECT_LE(zip.size(), kLargestPackage);
    EXPECT_TRUE(store.DeCompression(zip, id.step, id.lesson));
    const std::string folder = store.GetLessonPath(id.step, id.lesson);
    return {store.ReadPhonemeData(id.step, id.lesson), DataManager::ReadJsonData_Word(folder),
            DataManager::ReadJsonData_Sentence(folder), DataManager::ReadJsonData_Story(folder, true),
            DataManager::ReadSongData(folder)};
  }

  // An ASSERT leaves just the overload it stands in, so callers wrap this in
  // ASSERT_NO_FATAL_FAILURE to stop before they use a lesson with parts missing.
  static void ExpectWhole(const LessonData& lesson) {
    EXPECT_TRUE(lesson.PhonemeInfo.acAlphabet && lesson.PhonemeInfo.acPhoneme);
    EXPECT_EQ(lesson.WordList.size(), 5U);
    for (const WordData& word : lesson.WordList) {
      EXPECT_TRUE(word.spWordImg) << word.Word;
      EXPECT_THAT(word.acSound.Length(), AllOf(Ge(0.3), Le(2))) << word.Word;
      EXPECT_GT(word.acPhoneme.Length(), word.acSound.Length()) << word.Word;
      // A word that belongs to the lesson's second sound needs the clip of that sound.
      EXPECT_TRUE(!word.IsOtherPhoneme || lesson.PhonemeInfo.acPhoneme_2) << word.Word;
    }
    EXPECT_EQ(lesson.SentenceData.size(), 3U);
    for (const SentenceData& sentence : lesson.SentenceData)
      EXPECT_THAT(sentence.acSound.Length(), AllOf(Ge(0.5), Le(3.5)));
    ASSERT_TRUE(lesson.StoryInfo && lesson.SongInfo);
    ExpectWhole(*lesson.StoryInfo);
    EXPECT_NE(lesson.SongInfo->FindGenre(lesson.SongInfo->Main_Genre), nullptr);
    EXPECT_GE(lesson.SongInfo->SongList.size(), 3U);
    for (const auto& [type, genre] : lesson.SongInfo->SongList) ExpectWhole(genre);
  }

  static void ExpectWhole(const StoryData& story) {
    EXPECT_TRUE(story.acTitleSound);
    EXPECT_FALSE(story.CharacterList.empty());
    for (const StoryCharacter& character : story.CharacterList)
      EXPECT_TRUE(character.spImg) << character.Name;
    for (const platform::Image& page : story.PageSpriteList) EXPECT_TRUE(page);
    for (const StoryScript& line : story.ScriptList) {
      EXPECT_GE(line.CharacterIndex, 0);
      // Stops here for a short clip, because the next lines step back one second from its end.
      // That last second must be near silence.
      ASSERT_GT(line.acSound.Length(), 1.5) << line.Talk;
      const int second = line.acSound.Frequency();
      EXPECT_LT(std::ranges::max(line.acSound.Samples(line.acSound.SampleCount() - second, second)), 0.01)
          << line.Talk;
    }
    const auto video = platform::VideoFile::Open(story.MediaPath.substr(std::string_view("file://").size()));
    ASSERT_TRUE(video);
    EXPECT_NEAR(video->Duration(), video->Sound().Length(), 0.15);
    const SamiCues cues = CuesIn(story.CaptionPath);
    // There is at least one cue more than there are spoken lines: six lines need seven cues or
    // more. This also makes back() below valid, as the list cannot be empty. Cue times are in
    // milliseconds and the video's duration is in seconds.
    ASSERT_GT(cues.english.size(), story.ScriptList.size());
    EXPECT_EQ(cues.korean.size(), cues.english.size());
    EXPECT_TRUE(std::ranges::is_sorted(cues.english, {}, &CaptionData::time));
    EXPECT_LT(cues.english.back().time, video->Duration() * 1000);
  }

  static void ExpectWhole(const SongTypeData& song) {
    EXPECT_THAT(song.acSong.Length(), AllOf(Ge(25), Le(40)));
    EXPECT_EQ(song.acMR.SampleCount(), song.acSong.SampleCount());
    float measured = 0;
    for (const SongMeasureInfo& measure : song.MeasureList) measured += measure.fTime;
    // The measures must fill the song without gap or overlap, so their lengths add up to its own.
    EXPECT_NEAR(measured, song.acSong.Length(), 0.002);
    const SamiCues cues = CuesIn(song.strLyricsPath);
    ASSERT_GT(cues.english.size(), 2U);
    EXPECT_GE(cues.english[1].time, 2500);
    // The second cue comes about when the first measure ends. If that measure lasts 3 s, the cue
    // may fall between 2.5 s, the minimum above, and 3.7 s.
    EXPECT_NEAR(cues.english[1].time / 1000.0, song.MeasureList[0].fTime, 0.7);
  }

  // Records misses without failing, so that each test can set its own limit. A line that gets no
  // score counts as 0.
  void Listen(const LessonData& lesson) {
    for (const StoryScript& line : lesson.StoryInfo->ScriptList) {
      const float score = scorer_.Score(line.acSound, line.Talk).value_or(0);
      ++lines.count;
      if (score < 0.8F)
        lines.misses.push_back(fmt::format("{:.2f} {}: {}", score, line.Character, line.Talk));
    }
    for (const WordData& word : lesson.WordList) {
      const std::string heard = recogniser_.Hear(word.acSound, lesson.WordList);
      ++words.count;
      if (heard != word.Word) words.misses.push_back(word.Word + " as " + heard);
    }
  }

  Tally lines;
  Tally words;

 private:
  platform::SpeechScorer scorer_;
  WordRecogniser recogniser_;
};

TEST_F(Package, IsTheSameEachTimeAndTheAppReadsAllOfIt) {
  const TestCourse course;
  const std::string zip = BuildPackage(Course(course.Folder()), kTestLesson);
  // Compared inside EXPECT_TRUE, so a mismatch does not print the bytes of two zips.
  EXPECT_TRUE(zip == BuildPackage(Course(course.Folder()), kTestLesson));

  const LessonData lesson = Open(zip, kTestLesson);
  ASSERT_NO_FATAL_FAILURE(ExpectWhole(lesson));
  // The brackets of the source, "cl[ap]", arrive as dollar signs. Word 3 is "b[ag]", the first
  // with the lesson's second sound.
  EXPECT_EQ(lesson.WordList[2].Highlight, "cl$ap$");
  EXPECT_FALSE(lesson.WordList[2].IsOtherPhoneme);
  EXPECT_TRUE(lesson.WordList[3].IsOtherPhoneme);
  EXPECT_THAT(lesson.SentenceData[0].SliceInfo, ElementsAre("Clap", "for", "the flag!"));

  const StoryData& story = *lesson.StoryInfo;
  EXPECT_EQ(story.eType, StoryType::Dialog);
  EXPECT_EQ(story.ScriptList[2].Highlight, "I like my $caps$!");
  // Pages count from 1 and characters from 0: the fourth line is Cat's, on the second page.
  EXPECT_EQ(story.ScriptList[3].Page, 2);
  EXPECT_EQ(story.ScriptList[3].CharacterIndex, 1);
  EXPECT_EQ(CuesIn(story.CaptionPath).korean[1].text, "여기 내 지도가 있어.");

  // The cat hops within a page, and the last shot is of another place than the first.
  const auto video = platform::VideoFile::Open(store.GetLessonPath(2, 3) + "story/video/story.mp4");
  const auto colour = [&](double time, int x, int y) { return video->PictureAt(time).PixelAt(x, y).ToHex(); };
  EXPECT_NE(video->PictureAt(4).EncodeJpeg(), video->PictureAt(4.3).EncodeJpeg());
  EXPECT_NE(colour(4, 150, 400), colour(video->Duration() - 0.5, 150, 400));

  EXPECT_EQ(lesson.SongInfo->Main_Genre, SongType::Rock);
  // The second line of lyrics is in measure 2, since measure 0 comes before the singing. The
  // slashes around single sounds are gone from the text.
  EXPECT_EQ(lesson.SongInfo->FindGenre(SongType::Hiphop)->MeasureList[2].strLyrics,
            "A and P are in the map.");

  Listen(lesson);
  EXPECT_THAT(lines.misses, testing::IsEmpty());
  EXPECT_THAT(words.misses, testing::IsEmpty());
}

using FullCourse = Package;

// FullCourse is another name for the same fixture, which gives this test a suite name that a
// filter can pick or leave out. The tallies belong to the fixture and so add up over the whole
// course.
TEST_F(FullCourse, EveryPackageIsWholeAndClearlySpoken) {
  const Course course(files::Resource("course"));
  EXPECT_EQ(course.Lessons().size(), 92U);
  for (const LessonId id : course.Lessons()) {
    SCOPED_TRACE(PackageName(id));
    const LessonData lesson =
        Open(ReadOrThrow(CachedPackage(course.Folder(), id, platform::Folders::OfUser().cache)), id);
    ASSERT_NO_FATAL_FAILURE(ExpectWhole(lesson));
    Listen(lesson);
    // Clears the unpacked lesson, so that the next one is not read beside its files.
    store.RemoveAllLocalData();
  }
  for (const auto& [what, tally] :
       {std::pair{"story lines score 0.8 or more", lines}, {"words are recognised", words}}) {
    fmt::print("{:.1f}% of {} {}\n  {}\n", 100 * tally.Share(), tally.count, what,
               text::Join(tally.misses, "\n  "));
    EXPECT_GE(tally.Share(), 0.95) << what;
  }
}

}  // namespace
}  // namespace lyrabee::authoring
