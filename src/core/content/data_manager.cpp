/*
 * Caches the contents of lessons, with one slot for each lesson of the course, and fills them from
 * the lesson folders. RegisterInstance must run first, because it sizes the slots that the other
 * methods index. LoadLessonData fills a slot with phoneme, words and sentences; story and song are
 * added later by their own loaders, which load the lesson first if needed. The getters for story,
 * words and song read from the folder when the cache has nothing, and do not store the result.
 */
#include "core/content/data_manager.h"

#include "base/log.h"
#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "platform/machine.h"

namespace lyrabee::Container {
namespace {

template <class Visit>
void ForEachLesson(Visit visit) {
  for (int step = 1; step <= GLOBAL::MAX_STEP_COUNT; ++step) {
    for (int lesson = 1; lesson <= GLOBAL::LessonCount(step); ++lesson) visit(step, lesson);
  }
}

}  // namespace

void DataManager::RegisterInstance() {
  Singleton::RegisterInstance();
  LocalDataPath = App::Machine().folders.data + "/LessonData/";
  // The new slots are null, which stands for a lesson that is not loaded.
  for (int step = 1; step <= GLOBAL::MAX_STEP_COUNT; ++step) StepData[step].resize(GLOBAL::LessonCount(step));
}

std::shared_ptr<LessonData> DataManager::GetLessonData(int step, int lesson) const {
  // The check comes first because both indexes rely on it. Null therefore means either outside the
  // course or not loaded.
  return GLOBAL::IsInCourse(step, lesson) ? StepData.at(step)[lesson - 1] : nullptr;
}

std::shared_ptr<LessonData> DataManager::GetCurLessonData() const {
  const LessonManager& flow = LessonManager::Instance();
  return GetLessonData(flow.CurStep, flow.CurLesson);
}

std::shared_ptr<LessonData> DataManager::GetBeforeLessonData() {
  const StudyInfo& info = AccountManager::Instance().Info;
  const LessonManager& flow = LessonManager::Instance();
  const int step = info.BeforeStep;
  const int lesson = info.BeforeLesson;
  log::Debug("-------- Lesson : ------- {}", lesson);
  // Repeating the same lesson counts as having no lesson before it.
  if (step == flow.CurStep && lesson == flow.CurLesson) return nullptr;
  // The readers never fail: for a lesson that is not on the device they would cache an empty one.
  return IsDownLoadedLesson(step, lesson) ? LoadIfAbsent(step, lesson) : GetLessonData(step, lesson);
}

void DataManager::LoadLessonData(int step, int lesson) {
  if (!GLOBAL::IsInCourse(step, lesson)) return;
  const std::string path = GetLessonPath(step, lesson);
  // Puts a new object into the slot, so a story or song added earlier is gone from the cache.
  // Whoever still holds the old pointer keeps the old contents.
  StepData[step][lesson - 1] = std::make_shared<LessonData>(LessonData{
      .PhonemeInfo = ReadPhonemeData(step, lesson),
      .WordList = ReadJsonData_Word(path),
      .SentenceData = ReadJsonData_Sentence(path),
  });
}

std::shared_ptr<LessonData> DataManager::LoadIfAbsent(int step, int lesson) {
  // Outside the course nothing is loaded and the result is null, which the story and song loaders
  // check for.
  if (!ContaineLessonData(step, lesson)) LoadLessonData(step, lesson);
  return GetLessonData(step, lesson);
}

// A cached story with pages serves both kinds of call; one without pages serves only calls that do
// not ask for sprites, and is read again for the others.
void DataManager::LoadStroyData(int step, int lesson, bool IsLoadSprite) {
  const auto data = LoadIfAbsent(step, lesson);
  if (!data) return;
  // An error that logs out leaves the video's story in the cache, and the story book must not take that
  // one: it would show blank pages and save them over the child's earlier book.
  if (data->StoryInfo && (data->StoryInfo->IsPagesLoaded || !IsLoadSprite)) return;
  data->StoryInfo = ReadJsonData_Story(GetLessonPath(step, lesson), IsLoadSprite);
}

// Unlike the story, the song is read anew on each call and replaces the cached one.
void DataManager::LoadSongData(int step, int lesson) {
  if (const auto data = LoadIfAbsent(step, lesson))
    data->SongInfo = ReadSongData(GetLessonPath(step, lesson));
}

void DataManager::LoadAllDownloadData() {
  ForEachLesson([this](int step, int lesson) {
    // Lessons that are already cached are read again as well.
    if (IsDownLoadedLesson(step, lesson)) LoadLessonData(step, lesson);
  });
}

void DataManager::FreeLesson(int step, int lesson) {
  if (const auto data = GetLessonData(step, lesson)) {
    // Empties the shared object itself before the slot lets go of it, so everyone who still holds
    // this lesson sees it without its contents.
    data->Clear();
    StepData[step][lesson - 1] = nullptr;
  }
}

void DataManager::ClearCurLessonData() {
  const LessonManager& flow = LessonManager::Instance();
  FreeLesson(flow.CurStep, flow.CurLesson);
}

void DataManager::RemoveAnotherDatas(int step, int lesson) {
  ForEachLesson([&](int other_step, int other_lesson) {
    if (other_step != step && other_lesson != lesson) FreeLesson(other_step, other_lesson);
  });
  LoadIfAbsent(step, lesson);
}

void DataManager::LessonData_AllClear() {
  ForEachLesson([this](int step, int lesson) { FreeLesson(step, lesson); });
}

std::shared_ptr<StoryData> DataManager::GetStoryData(int step, int lesson, bool IsLoadSprite) {
  if (!IsDownLoadedLesson(step, lesson)) return nullptr;
  const auto data = GetLessonData(step, lesson);
  if (!data || !data->StoryInfo) return ReadJsonData_Story(GetLessonPath(step, lesson), IsLoadSprite);
  // This acts on the cached story, so other holders of the same pointer are affected too.
  if (!IsLoadSprite) data->StoryInfo->ClearPages();
  return data->StoryInfo;
}

std::optional<std::vector<WordData>> DataManager::GetWordgData(int step, int lesson) const {
  // No value means that the lesson is not on the device, which differs from a list without words.
  if (!IsDownLoadedLesson(step, lesson)) return std::nullopt;
  const auto data = GetLessonData(step, lesson);
  // The caller gets a copy of the cached words, and changing it leaves the cache as it was.
  return data ? data->WordList : ReadJsonData_Word(GetLessonPath(step, lesson));
}

std::shared_ptr<SongData> DataManager::GetSongData(int step, int lesson) const {
  if (!IsDownLoadedLesson(step, lesson)) return nullptr;
  const auto data = GetLessonData(step, lesson);
  // The activity map clears the song that it was given, which may be the cached one.
  if (data && data->SongInfo && !data->SongInfo->SongList.empty()) return data->SongInfo;
  // A cached song with an empty list counts as absent and also ends up here.
  return ReadJustSongData(GetLessonPath(step, lesson));
}

}  // namespace lyrabee::Container
