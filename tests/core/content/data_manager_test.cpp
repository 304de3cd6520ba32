/*
 * Tests the store that keeps lesson content in memory: what it loads, shares, frees and reloads,
 * and how it answers for lessons that aren't there. Load calls put content into the cache, while
 * the lookups for words, songs and stories can also read an installed lesson directly without
 * caching it. Later tests cover random words, the built-in tables that are addressed by row order,
 * and highlight markup.
 */
#include <set>

#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core_support/content_fixture.h"

namespace lyrabee::Container {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using DataManagerTest = test::ContentFixture;

TEST_F(DataManagerTest, AnActivityKeepsTheLessonsThatShareItsStepOrNumber) {
  for (const auto& [step, lesson] : {std::pair(1, 5), {1, 6}, {2, 3}, {3, 7}}) Install(step, lesson);
  store.LoadAllDownloadData();
  // Holding the lesson here keeps the object reachable after the store drops it, so the test can
  // see that its word list was emptied.
  const auto freed = store.GetLessonData(1, 6);
  // A copied word must keep its sound when the list it came from is cleared, or a running game
  // would lose its audio.
  const WordData kept_by_a_game = freed->WordList.at(0);

  // Step 2 or lesson 5 is enough to stay: (1, 5) and (2, 3) remain, while (1, 6) and (3, 7) match
  // neither. Although (2, 5) wasn't installed, it has an entry afterwards.
  store.RemoveAnotherDatas(2, 5);
  EXPECT_TRUE(store.ContaineLessonData(1, 5) && store.ContaineLessonData(2, 3) &&
              store.ContaineLessonData(2, 5));
  EXPECT_FALSE(store.ContaineLessonData(1, 6) || store.ContaineLessonData(3, 7));
  EXPECT_THAT(freed->WordList, IsEmpty());
  EXPECT_TRUE(kept_by_a_game.acSound);

  // Steps 0 and 4 and lessons 0 and 27 must leave no entry behind.
  for (const auto& [step, lesson] : {std::pair(0, 1), {4, 1}, {1, 0}, {1, 27}}) {
    store.LoadStroyData(step, lesson, true);
    store.LoadSongData(step, lesson);
    EXPECT_FALSE(store.GetLessonData(step, lesson));
  }
}

TEST_F(DataManagerTest, TheLessonBeforeIsReadOnlyWhenItIsAnotherAndOnTheDevice) {
  StudyInfo& info = AccountManager::Instance().Info;
  EXPECT_FALSE(store.GetBeforeLessonData());
  info.BeforeStep = 1;
  info.BeforeLesson = 2;
  // The lesson is named but not installed, so nothing is returned, and the attempt must not leave
  // an empty entry in the cache.
  EXPECT_FALSE(store.GetBeforeLessonData());
  EXPECT_FALSE(store.ContaineLessonData(1, 2));
  Install(1, 2);
  EXPECT_THAT(store.GetBeforeLessonData()->WordList, SizeIs(4));
  // Once the lesson before is also the current one, it no longer counts as another and the lookup
  // gives nothing.
  LessonManager::Instance().SetStep(1);
  LessonManager::Instance().SetLesson(2);
  EXPECT_FALSE(store.GetBeforeLessonData());
}

TEST_F(DataManagerTest, TheStoryBookGetsItsPagesEvenAfterTheVideoCachedTheStoryWithout) {
  Install(1, 1);
  const auto first_page = [this] { return store.GetLessonData(1, 1)->StoryInfo->GetScriptPage(0); };
  // Caches the story without page pictures, as the video needs it. Asking for pages through a
  // lookup doesn't add them; an explicit load does.
  store.LoadStroyData(1, 1, false);
  EXPECT_FALSE(store.GetStoryData(1, 1, true)->GetScriptPage(0))
      << "a lookup takes the cached story as it is";
  store.LoadStroyData(1, 1, true);
  const platform::Image page = first_page();
  EXPECT_TRUE(page);
  // Neither a repeated load nor one without pages may replace the pictures already there.
  store.LoadStroyData(1, 1, true);
  store.LoadStroyData(1, 1, false);
  EXPECT_EQ(first_page(), page);

  // A lookup without pages takes the pictures out of the cached story too. The list keeps its
  // three slots, now empty, and a load with pages fills them again.
  EXPECT_THAT(store.GetStoryData(1, 1, false)->PageSpriteList, SizeIs(3));
  EXPECT_FALSE(first_page());
  store.LoadStroyData(1, 1, true);
  EXPECT_TRUE(first_page());
}

TEST_F(DataManagerTest, LookupsNeedTheDownloadAndLeaveTheCacheAlone) {
  EXPECT_FALSE(store.GetWordgData(1, 1) || store.GetSongData(1, 1) || store.GetStoryData(1, 1, true));
  Install(1, 1);
  EXPECT_TRUE(store.GetWordgData(1, 1) && store.GetSongData(1, 1) && store.GetStoryData(1, 1, true));
  EXPECT_FALSE(store.ContaineLessonData(1, 1));
}

TEST_F(DataManagerTest, ACachedSongThatWasClearedIsReadAgain) {
  Install(1, 1);
  store.LoadSongData(1, 1);
  EXPECT_EQ(store.GetSongData(1, 1), store.GetLessonData(1, 1)->SongInfo);
  // The lookup hands out the cached object itself, so clearing it empties the cache entry. The
  // next lookup must notice that and read the two songs again.
  store.GetSongData(1, 1)->Clear();
  EXPECT_THAT(store.GetSongData(1, 1)->SongList, SizeIs(2));
}

TEST_F(DataManagerTest, RandomWordsAreDistinctNeverTheExcludedOneAndNoMoreThanExist) {
  LessonData lesson{.WordList = DataManager::ReadJsonData_Word(Install(1, 1))};
  std::set<int> firsts;
  for (int round = 0; round < 60; ++round) {
    std::multiset<int> drawn;
    // Nine words are asked for, but four exist and index 1 is excluded, so 0, 2 and 3 come back.
    // The multiset would expose a repeated word, which a set would hide.
    for (const WordData& word : lesson.GetRandomWordList(9, 1)) drawn.insert(word.Index);
    EXPECT_THAT(drawn, ElementsAre(0, 2, 3));
    // Excluding -1 matches no word, so all four can come up.
    firsts.insert(lesson.GetRandomWord(-1)->Index);
  }
  EXPECT_THAT(firsts, SizeIs(4));
  EXPECT_THAT(lesson.GetRandomWordList(2, 0), SizeIs(2));
  EXPECT_THAT(lesson.GetRandomWordList(-1, 0), IsEmpty());
  // The one word left has index 0: excluding 2 still returns it, excluding 0 leaves nothing to
  // draw.
  lesson.WordList.resize(1);
  EXPECT_TRUE(lesson.GetRandomWord(2));
  EXPECT_FALSE(lesson.GetRandomWord(0));
}

TEST_F(DataManagerTest, TheBuiltInTablesGoByRowOrderAndAnswerOutsideTheirRange) {
  const auto load = [this] {
    store.LoadPhonemeData();
    store.LoadFeedbackData();
    store.LoadResultFeedbackData();
  };
  load();
  EXPECT_THAT(Log(), HasSubstr("[Error] Not Found PhonemeData"));
  EXPECT_FALSE(store.GetLessonTitle(1, 1) || store.GetFeedbackData(1, 1) ||
               store.GetResultFeedbackData(2, 1));

  test::WriteFiles(
      resources,
      {{"Phoneme/PhonemeData.json",
        R"([{"Step": 2, "Lesson": 2, "Phoneme": "oo/"}, {"Step": 9}, {"Step": 2, "Lesson": 1, "LessonTitle": "T"}])"},
       {"Feedback/FeedbackData.json",
        R"([{"Step": 1, "Feedback": "Great/Good job"}, {"Step": 1, "Feedback": "Wow"}])"},
       {"Feedback/ResultFeedbackData.json", R"([{"ResultText": "Super"}, {"ResultText": "You're great"}])"},
       {"Feedback/Audio/StepSounds/W/Great_W.mp3", test::SilentMp3()},
       {"Feedback/Audio/StepSounds/M/Good job_M.mp3", test::SilentMp3()},
       {"Feedback/Audio/ResultFeedback/W/You_re great_W.mp3", test::SilentMp3()}});
  load();
  // The second load must replace the first. Appended rows would give step 2 a third lesson, which
  // the check for (2, 3) rules out.
  load();
  // The order of rows within a step sets the lesson number, not the Lesson field: the first row of
  // step 2 says 2 but answers for lesson 1.
  EXPECT_EQ(store.GetPhonemeBylesson(2, 1), "oo/");
  EXPECT_EQ(store.GetLessonTitle(2, 2), "T");
  EXPECT_FALSE(store.GetLessonTitle(2, 3) || store.GetLessonTitle(2, 0) || store.GetLessonTitle(9, 1));

  const auto named = [](const char* name) { return testing::Property(&AudioClip::Name, name); };
  // Feedback numbers wrap around the two rows, so 3 gives the first and 0 the last. Clips come as
  // M then W for each phrase, and a missing file keeps its slot with an unnamed clip so the others
  // don't shift.
  EXPECT_THAT(store.GetFeedbackData(1, 3)->arAudioClip,
              ElementsAre(named(""), named("Great_W"), named("Good job_M"), named("")));
  EXPECT_THAT(Log(), HasSubstr("Clip Null : Feedback/Audio/StepSounds/M/Great_M"));
  EXPECT_THAT(store.GetFeedbackData(1, 0)->arFeedback, ElementsAre("Wow"));

  std::set<std::string> step_2_praise;
  for (int round = 0; round < 30; ++round) {
    // The apostrophe of You're becomes an underscore in the file name. For step 1 the number picks
    // the row, while for step 2 the praise varies between both rows.
    EXPECT_EQ(store.GetResultFeedbackData(1, 2)->arSound[1].Name(), "You_re great_W");
    step_2_praise.insert(store.GetResultFeedbackData(2, 2)->ResultText);
  }
  EXPECT_THAT(step_2_praise, SizeIs(2));
}

TEST(Highlight, BecomesEitherMarkup) {
  // Dollar signs switch the highlight colour on and off inside a base colour. A [-] in the content
  // closes the latest open tag, so after [b] it turns into [/b]. Empty content still gets the base
  // colour pair.
  const std::array<const char*, 3> cases[] = {
      {"c$a$t", "[000000]c[FF0000]a[-]t[-]", "<color=#000000>c<color=#FF0000>a</color>t</color>"},
      {"[b]Big[-] $dog$", "[000000][b]Big[/b] [FF0000]dog[-][-]",
       "<color=#000000><b>Big</b> <color=#FF0000>dog</color></color>"},
      {"$a$$b", "[000000][FF0000]a[-][FF0000]b[-]",
       "<color=#000000><color=#FF0000>a</color><color=#FF0000>b</color>"},
      {"", "[000000][-]", "<color=#000000></color>"},
  };
  for (const auto& [content, brackets, rich] : cases) {
    EXPECT_EQ(DataManager::Convert_Highlight(content, "FF0000", false, "000000"), brackets);
    EXPECT_EQ(DataManager::Convert_Highlight(content, "FF0000", true, "000000"), rich);
  }
}

}  // namespace
}  // namespace lyrabee::Container
