/*
 * Decides whether the current lesson has the content that an activity needs, and tells the user
 * when content is unusable. IsPlayable looks only at what is already cached, so the lesson, and
 * its story or song where needed, must be loaded before it is asked.
 */
#include <algorithm>

#include "base/files.h"
#include "core/account/language_manager.h"
#include "core/account/lesson_manager.h"
#include "core/account/shell_link.h"
#include "core/content/data_manager.h"

namespace lyrabee::Container {
namespace {

/// The answer and two others to choose from.
constexpr int kFewestWordsForAChoice = 3;
/// It offers only two pictures at a time.
constexpr int kFewestWordsForTheTrain = 2;

// One blank word makes the whole list unfit, however many good ones there are.
bool HasWords(const LessonData& lesson, int fewest) {
  return std::ssize(lesson.WordList) >= fewest &&
         std::ranges::none_of(lesson.WordList, &std::string::empty, &WordData::Word);
}

bool HasSentences(const LessonData& lesson) {
  const auto lacks_tiles = [](const SentenceData& sentence) {
    // Also true for a sentence without any slices, so that one counts as lacking tiles too. Some
    // blank slices among others are accepted.
    return std::ranges::all_of(sentence.SliceInfo, &std::string::empty);
  };
  return !lesson.SentenceData.empty() && std::ranges::none_of(lesson.SentenceData, lacks_tiles);
}

}  // namespace

bool DataManager::IsPlayable(ActCode code) const {
  const auto data = GetCurLessonData();
  // A lesson that is not loaded can play nothing, not even an activity without needs of its own.
  if (!data) return false;
  const LessonManager& flow = LessonManager::Instance();
  const auto& story = data->StoryInfo;
  switch (code) {
    case ActCode::PhonemeIntro:
    case ActCode::WordRecog:  // It offers fewer choices when it must.
      return HasWords(*data, 1);
    case ActCode::StoryApp:
      // The parsed story is not enough here: the video must be on the device as a file.
      return story &&
             files::IsFile(GetLessonPath(flow.CurStep, flow.CurLesson) + GLOBAL::DATA_PATH_STORY_VIDEO);
    case ActCode::StoryBook:
    case ActCode::StoryFolio:
      return story && !story->ScriptList.empty();
    case ActCode::ListenPreform:
    case ActCode::SongPreform:
      return data->SongInfo && !data->SongInfo->SongList.empty();
    case ActCode::Game_Train:
      return HasWords(*data, kFewestWordsForTheTrain) && HasSentences(*data);
    case ActCode::Game_Underwater:  // It shows a picture twice when it must.
      return HasWords(*data, 1) && HasSentences(*data);
    default:
      // Activities that are not games pass once the lesson is loaded. With two words and good
      // sentences the train can be played, but the games that end up here cannot.
      return !GLOBAL::IsGame(code) || (HasWords(*data, kFewestWordsForAChoice) && HasSentences(*data));
  }
}

void DataManager::ReportUnusableContent() {
  // The move to the activity map is handed over as a callback and not made here.
  Shell().ShowErrorMessage(LanguageManager::Instance().GetText("popup_content_error"_key),
                           {&Instance(), [] { Shell().MoveHome(Container_Main_State::ActMap); }});
}

}  // namespace lyrabee::Container
