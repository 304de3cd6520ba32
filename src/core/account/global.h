#pragma once

#include <array>
#include <cstdint>
#include <numeric>
#include <string>

namespace lyrabee {

/// An activity. Its value is the number at the front of the activity's scene name.
enum class ActCode : std::int32_t {
  PhonemeIntro = 1,
  WordRecog = 2,
  StoryApp = 3,
  StoryBook = 4,
  ListenPreform = 5,
  SongPreform = 6,
  Game_Underwater = 11,
  Game_Dino = 12,
  Game_Train = 13,
  Game_Rainy = 21,
  Game_Ski_Jump = 22,
  Game_Ice_Island = 23,
  Game_Soccer = 31,
  Game_Racing = 32,
  Game_Space = 33,
  StoryFolio = 90,
  PhonemeIntro_Test = 94,
  RecogTest = 95,
  FModTest = 96,
  ARTest = 97,
};

/// The position of an activity in its lesson. Positions travel as plain ints, so the names convert to int.
/// The server counts them from 1.
struct ActivityIndex {
  enum : int { Sound, Word, Story, Game, Audiobook, Song, Perfomance };
};

/// The shape of the course, and the names that the whole app shares.
namespace GLOBAL {

inline constexpr int MAX_STEP_COUNT = 3;
/// Lessons of each step; the index is step - 1.
inline constexpr std::array<int, MAX_STEP_COUNT> MAX_LESSON_COUNT = {26, 33, 33};
inline constexpr int MAX_LESSON_ACT_COUNT = 7;
/// Cleared lessons that levels 1 to 5 need.
inline constexpr std::array NEED_LESSON_COUNT = {5, 15, 30, 50, 77};
inline constexpr int GAME_STAGE_COUNT = 3;
inline constexpr int BASE_SCREEN_WIDTH = 1920;
inline constexpr int BASE_SCREEN_HEIGHT = 1080;

inline constexpr const char* SCENE_EMPTY = "EmptyScene";
inline constexpr const char* SCENE_START = "StartScene";
inline constexpr const char* SCENE_LOGIN = "AuthScene_Global";
inline constexpr const char* SCENE_LOAD = "LoadScene";
inline constexpr const char* SCENE_AVATAR = "MakeAvatarScene";
inline constexpr const char* SCENE_LOADING = "LoadingScene";
inline constexpr const char* SCENE_CONTAINER_MAIN = "Container_Global";

inline constexpr const char* RESOURCE_LANGUAGE_PATH = "Language/Language_Data";

// Preferences of the device.
inline constexpr const char* SAVE_VIEW_SPLASH = "View_Splash";
inline constexpr const char* SAVE_AUTO_LOGIN = "Auto_Login";
inline constexpr const char* SAVE_PUSH_AGREE = "Push_Agree";
inline constexpr const char* SAVE_PERMISSION_AGREE = "Permission_Agree";
inline constexpr const char* SAVE_LANGUAGE = "Language";

// Preferences of an account: see AccountManager::PreferenceKey.
inline constexpr const char* SAVE_TUTORIAL_MAIN = "Main_Tutorial";
inline constexpr const char* SAVE_TUTORIAL_LESSON = "Lesson_Tutorial";
inline constexpr const char* SAVE_TUTORIAL_ACT = "Activity_Tutorial";
inline constexpr const char* SAVE_TUTORIAL_LISTEN_PREFORM = "ListenPreform_Tutorial";
inline constexpr const char* SAVE_TUTORIAL_SONG_PREFORM = "SongPreform_Tutorial";
inline constexpr const char* SAVE_TUTORIAL_STORY_FOLIO = "StoryFolio_Tutorial";
inline constexpr const char* SAVE_STUDY_TYPE_SETTING = "StudyType_Setting";
inline constexpr const char* SAVE_STUDY_TYPE_LESSON = "StudyType_Lesson";
/// The same flag on purpose: the activity map's notice counts as having seen the settings page.
inline constexpr const char* SAVE_STUDY_TYPE_ACT = SAVE_STUDY_TYPE_SETTING;

// Files and folders of an unpacked lesson.
inline constexpr const char* JSON_PATH_WORD = "word.json";
inline constexpr const char* JSON_PATH_SENTENCE = "sentence.json";
inline constexpr const char* JSON_PATH_STORY_INFO = "storyInfo.json";
inline constexpr const char* JSON_PATH_STORY = "story.json";
inline constexpr const char* JSON_PATH_SONG = "song.json";
inline constexpr const char* DATA_PATH_SENTENCE_SOUND = "sentence/sound/";
inline constexpr const char* DATA_PATH_STORY_SOUND = "story/sound/";
inline constexpr const char* DATA_PATH_STORY_TITLE_SOUND = "story/sound/title.mp3";
inline constexpr const char* DATA_PATH_STORY_VIDEO = "story/video/story.mp4";
inline constexpr const char* DATA_PATH_STORY_CAPTION = "story/video/story.smi";
inline constexpr const char* DATA_PATH_STORY_PAGE = "story/page/";
inline constexpr const char* DATA_PATH_STORY_CHAR = "story/character/";
inline constexpr const char* DATA_PATH_SONG_SOUND = "song/sound/";
inline constexpr const char* DATA_PATH_SONG_LYRICE = "song/lyrics/";

// Folders below the app's data folder.
inline constexpr const char* SAVE_PAHT_PROFILE = "/Profile/";
inline constexpr const char* SAVE_PAHT_PROFILE_NAME = "Profile_{0}_{1}.png";
inline constexpr const char* SAVE_PAHT_STORYBOOK = "/Storybook/";
inline constexpr const char* SAVE_PAHT_SONGFOLIO = "/SongFolio/";
inline constexpr const char* SAVE_PAHT_CASH = "/CashData/";

inline constexpr const char* YOUTUBE_SHARE_COMMENT = "#Lyrabee #Lyrabee";

constexpr int GetAllLessonCount() {
  return std::accumulate(MAX_LESSON_COUNT.begin(), MAX_LESSON_COUNT.end(), 0);
}

/// Lessons of a step; 0 for a step outside the course.
constexpr int LessonCount(int step) {
  return step >= 1 && step <= MAX_STEP_COUNT ? MAX_LESSON_COUNT[step - 1] : 0;
}

constexpr bool IsInCourse(int step, int lesson) { return lesson >= 1 && lesson <= LessonCount(step); }

/// Each step has three games, which take turns from lesson to lesson.
constexpr ActCode GameOfLesson(int step, int lesson) {
  return static_cast<ActCode>(step * 10 + (lesson - 1) % 3 + 1);
}

constexpr bool IsGame(ActCode code) {
  return code >= ActCode::Game_Underwater && code <= ActCode::Game_Space;
}

/// The display name; "EmptyScene" for a code that has none.
std::string ActName(ActCode code);
/// The scene's name; "EmptyScene" for a code that has none.
std::string ActSceneName(ActCode code);

}  // namespace GLOBAL

namespace Container {

/// One activity of a lesson, as the lesson flow hands it to the shell.
struct ActData {
  ActData() = default;
  explicit ActData(ActCode code) : ActName(GLOBAL::ActName(code)), Code(code) {}

  std::string ActName;
  ActCode Code{};
};

}  // namespace Container
}  // namespace lyrabee
