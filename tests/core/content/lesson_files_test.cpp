/*
 * Reads lesson packages from disk and checks what becomes of their JSON and media. Install writes
 * a sample package, with chosen files replaced, and returns its path; the DataManager readers then
 * turn that folder into words, sentences, stories and songs. Names on the loaded clips and
 * pictures show which file went into which field. The later tests feed in odd names, damaged media
 * and broken JSON, where the reader must leave fields empty and carry on.
 */
#include "core/account/lesson_manager.h"
#include "core_support/content_fixture.h"

namespace lyrabee::Container {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using LessonFilesTest = test::ContentFixture;

// Collects one value per item. std::invoke lets the field be a data member, a member function or a
// callable, and the decay drops references so that the vector holds copies.
template <class List, class Field>
auto Each(const List& list, Field field) {
  std::vector<std::decay_t<std::invoke_result_t<Field, typename List::value_type>>> values;
  for (const auto& item : list) values.push_back(std::invoke(field, item));
  return values;
}

std::vector<std::string> Pages(const StoryData& story) {
  return Each(story.PageSpriteList, &platform::Image::Name);
}

TEST_F(LessonFilesTest, WordsAndSentencesComeWithMediaNamedForWhatTheySay) {
  test::WriteFiles(resources, {{"Phoneme/PhonemeData.json",
                                R"([{"Step": 1, "Phoneme": "a/"}, {"Step": 1, "Phoneme": "b"}])"}});
  // The phoneme table is loaded before the lessons, which take their phoneme from it: the first
  // row of step 1 belongs to lesson 1, the second to lesson 2.
  store.LoadPhonemeData();
  Install(1, 1);
  Install(1, 2);
  store.LoadAllDownloadData();
  const LessonData& lesson = *store.GetLessonData(1, 1);

  // The table says a/ but the lesson holds a without the slash, and its clip is found under that
  // name. Lesson 2 has no such clip, so the field stays empty.
  EXPECT_EQ(lesson.PhonemeInfo.Phoneme, "a");
  EXPECT_EQ(lesson.PhonemeInfo.acPhoneme_2.Name(), "phoneme2:a");
  EXPECT_FALSE(store.GetLessonData(1, 2)->PhonemeInfo.acPhoneme_2);

  EXPECT_THAT(Each(lesson.WordList, &WordData::IsOtherPhoneme), ElementsAre(false, true, false, false));
  const WordData& ant = lesson.WordList.at(1);
  EXPECT_THAT(std::tuple(ant.Index, ant.Word, ant.Highlight), FieldsAre(1, "ant", "$a$nt"));
  EXPECT_THAT(std::tuple(ant.spWordImg.Name(), ant.acSound.Name(), ant.acPhoneme.Name()),
              FieldsAre("word:ant", "word:ant", "phonics:ant"));
  EXPECT_GT(ant.acSound.Length(), 0.1);

  // An empty slice keeps its place in the list instead of being dropped.
  EXPECT_THAT(lesson.SentenceData.at(0).SliceInfo, ElementsAre("I", "like", "", "cats."));
  EXPECT_EQ(lesson.SentenceData.at(1).acSound.Name(), "sentence:A hat.");
}

TEST_F(LessonFilesTest, ADialogKnowsItsSpeakersAndPages) {
  const std::string path = Install(1, 1);
  const auto story = DataManager::ReadJsonData_Story(path, true);
  EXPECT_EQ(story->MediaPath, "file://" + path + "story/video/story.mp4");
  EXPECT_EQ(story->CharacterList.at(1).spImg.Name(), "character:Anna");
  // The index points into the character list, and -1 marks a line without a listed speaker.
  EXPECT_THAT(Each(story->ScriptList, &StoryScript::CharacterIndex), ElementsAre(0, 1, -1));
  EXPECT_EQ(story->ScriptList.at(2).acSound.Name(), "line:Bye.");
  // A page without a picture keeps an empty slot, so later pages stay at their positions. Reading
  // without pages gives the same three slots, all empty.
  EXPECT_THAT(Pages(*story), ElementsAre("page:1", "", "page:3"));
  EXPECT_EQ(story->GetScriptPage(2).Name(), "page:3");
  EXPECT_FALSE(story->GetScriptPage(3) || story->GetScriptPage(-1));
  EXPECT_THAT(Pages(*DataManager::ReadJsonData_Story(path, false)), ElementsAre("", "", ""));
}

TEST_F(LessonFilesTest, ANarratedStoryNumbersItsPicturesAndBadPagesFollowTheLineBefore) {
  const auto story = DataManager::ReadJsonData_Story(
      Install(1, 1,
              {{"storyInfo.json", "\xEF\xBB\xBF{\"StoryType\": \"dialog\"}"},
               {"story/character/a.txt", ""},
               {"story.json", R"([{"Page": "x", "Character": "Bob"}, {"Page": "2"}, {"Page": "0"}, {},
                                  {"Page": "2000000000"}])"}}),
      true);
  // The type is matched by its exact spelling: dialog in lower case counts as a narrated story.
  // Its characters are then numbered from the pictures in the folder, and the text file there
  // isn't counted.
  EXPECT_EQ(story->eType, StoryType::Story);
  EXPECT_THAT(Each(story->CharacterList, &StoryCharacter::Name), ElementsAre("Character_1", "Character_2"));
  // A bad page takes the page of the line before, or 1 on the first line. So x gives 1, 2 is taken
  // as it is, and 0, a missing page and 2000000000 all repeat 2.
  EXPECT_THAT(Each(story->ScriptList, &StoryScript::Page), ElementsAre(1, 2, 2, 2, 2));
  // Bob isn't among the numbered characters, yet his line falls to the first one rather than to
  // -1.
  EXPECT_EQ(story->ScriptList[0].CharacterIndex, 0);
}

TEST_F(LessonFilesTest, ASongHasTheGenresWhoseFilesAreThere) {
  const std::string path = Install(1, 1);
  const auto song = DataManager::ReadSongData(path);
  // Genres are listed by the files found, not by what the JSON claims.
  EXPECT_THAT(song->SongTypeList, ElementsAre(SongType::Rock, SongType::Hiphop));
  const SongTypeData& hip = *song->FindGenre(song->Main_Genre);
  EXPECT_EQ(hip.acMR.Name(), "backing:Hip");
  EXPECT_EQ(hip.strLyricsPath, path + "song/lyrics/Hip.smi");
  EXPECT_THAT(hip.MeasureList, ElementsAre(FieldsAre(2.5F, true, "A hat"), FieldsAre(1.25F, false, ""),
                                           FieldsAre(3, true, ""), FieldsAre(0, false, "")));
  EXPECT_THAT(song->FindGenre(SongType::Rock)->MeasureList, IsEmpty());

  // The light reading loads the song itself but no backing track, and it leaves the genre list
  // empty.
  const auto light = DataManager::ReadJustSongData(path);
  EXPECT_THAT(light->SongTypeList, IsEmpty());
  EXPECT_TRUE(light->FindGenre(SongType::Hiphop)->acSong && !light->FindGenre(SongType::Hiphop)->acMR);

  // Hiphop isn't a spelling the reader knows, so the main genre falls back to Rock. Jazz is known
  // but has no files here: it stays the main genre, while the song starts with Rock.
  const auto unknown =
      DataManager::ReadSongData(Install(1, 1, {{"song.json", R"({"Main_Genre": "Hiphop"})"}}));
  EXPECT_EQ(unknown->Main_Genre, SongType::Rock);
  const auto absent = DataManager::ReadSongData(Install(1, 1, {{"song.json", R"({"Main_Genre": "Jazz"})"}}));
  EXPECT_EQ(absent->Main_Genre, SongType::Jazz);
  EXPECT_EQ(absent->GetStartGenre(), SongType::Rock);
}

TEST_F(LessonFilesTest, NamesInAPackageCannotReachOutsideItsLesson) {
  // Lesson 2 is installed so that the first name below points at a picture that really exists. Its
  // refusal then comes from leaving the lesson, not from a missing file.
  Install(1, 2);
  const std::string path =
      Install(1, 1,
              {{"word.json", R"([{"Word": "../../../2/word/img/cat"}, {"Word": "../img/cat"}])"},
               {"storyInfo.json", R"({"StoryType": "Dialog", "Characters": "tom.png\u0000"})"}});
  const std::vector<WordData> words = DataManager::ReadJsonData_Word(path);
  EXPECT_FALSE(words.at(0).spWordImg);
  EXPECT_TRUE(words.at(1).spWordImg) << "a detour that stays inside is harmless";
  EXPECT_FALSE(DataManager::ReadJsonData_Story(path, false)->CharacterList.at(0).spImg);
}

TEST_F(LessonFilesTest, BrokenMediaLeaveTheirFieldsEmptyAndTheRestIsRead) {
  const auto words = DataManager::ReadJsonData_Word(Install(1, 1,
                                                            {{"word/img/cat.png", "\x89PNG cut"},
                                                             {"word/sound/cat.mp3", "noise"},
                                                             {"word/sound/cat_syn.mp3", ""}}));
  // All three files of cat are unusable, and each leaves its own field empty. The word itself
  // stays in the list, and the next one loads with its media.
  EXPECT_FALSE(words.at(0).spWordImg || words.at(0).acSound || words.at(0).acPhoneme);
  EXPECT_TRUE(words.at(1).spWordImg && words.at(1).acSound);
}

TEST_F(LessonFilesTest, BrokenJsonMakesTheActivitiesUnplayableAndNothingWorse) {
  // LoadLessonList takes no arguments and goes by the current step and lesson, so both are set
  // first.
  LessonManager::Instance().SetStep(1);
  LessonManager::Instance().SetLesson(1);
  const auto playable = [this] {
    // Clearing first makes every round read the files again; otherwise content cached from a good
    // package would hide the broken one.
    store.LessonData_AllClear();
    store.LoadStroyData(1, 1, true);
    store.LoadSongData(1, 1);
    std::vector<int> codes;
    for (const ActData& activity : LessonManager::Instance().LoadLessonList()) {
      if (store.IsPlayable(activity.Code)) codes.push_back(static_cast<int>(activity.Code));
    }
    return codes;
  };
  // Nothing is installed yet, so no activity can be played and the log names the missing word
  // file.
  EXPECT_THAT(playable(), IsEmpty());
  EXPECT_THAT(Log(), HasSubstr("Not Found File , " + store.GetLessonPath(1, 1) + "word.json"));
  Install(1, 1, {{"story/video/story.mp4", "video"}});
  EXPECT_THAT(playable(), ElementsAre(1, 2, 3, 11, 4, 5, 6));

  // Covers an empty file, a cut one, valid JSON of the wrong shape, bytes that aren't UTF-8 and
  // 100,000 open brackets. The last would exhaust the stack of a parser that recurses without a
  // depth limit.
  for (const std::string& broken : std::vector<std::string>{"", "[{\"Word\": \"ca", "null", "[1, [], null]",
                                                            "\xFF\xFE", std::string(100'000, '[')}) {
    test::FileSet changes;
    for (const std::string name : {"word", "sentence", "storyInfo", "story", "song"}) {
      changes[name + ".json"] = broken;
    }
    Install(1, 1, changes);
    EXPECT_THAT(playable(), IsEmpty()) << broken.substr(0, 20);
  }

  // The user is told through a popup, and closing it leads back home.
  DataManager::ReportUnusableContent();
  shell->Close();
  EXPECT_THAT(shell->calls, ElementsAre("MoveHome 2"));
}

}  // namespace
}  // namespace lyrabee::Container
