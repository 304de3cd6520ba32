/*
 * Loads the phoneme, praise and result praise tables with their voice clips, and answers lookups
 * by step and lesson. Each loader empties its container before it reads, so a missing table leaves
 * the lookups with nothing rather than with old rows. Phoneme rows are found strictly by position,
 * while praise starts over when there are fewer rows than lessons.
 */
#include "core/content/built_in_tables.h"

#include "base/log.h"
#include "base/text.h"
#include "core/content/data_manager.h"
#include "core/content/json_paser.h"
#include "core/content/resources.h"
#include "engine/random.h"

namespace lyrabee::Container {
namespace {

template <class Row>
std::vector<Row> ReadTable(std::string_view resource, std::string_view log_name) {
  std::string json;
  // A missing file is logged and gives no rows, so the callers' loops simply do not run.
  if (JsonPaser::ReadJsonFile(ResourcePath(resource, ".json"), json)) return JsonDataList<Row>(json).DataList;
  log::Error("[Error] Not Found {}", log_name);
  return {};
}

/// A phrase in the male voice and in the female voice.
using Voices = std::array<AudioClip, 2>;

Voices LoadVoices(std::string_view folder, std::string_view phrase) {
  const auto load = [&](char voice) {
    // The voice letter is both folder and suffix: "StepSounds", 'M' and "Good" give
    // "Feedback/Audio/StepSounds/M/Good_M".
    const std::string resource = fmt::format("Feedback/Audio/{0}/{1}/{2}_{1}", folder, voice, phrase);
    AudioClip clip = AudioClip::Load(ResourcePath(resource, ".mp3"));
    // A clip that is missing still takes its place, which keeps the male and female positions
    // fixed.
    if (!clip) log::Warning("Clip Null : {}", resource);
    return clip;
  };
  return {load('M'), load('W')};
}

/// The row of a lesson, starting over at the first when the rows run out.
template <class Row>
const Row& RowOfLesson(const std::vector<Row>& rows, int lesson) {
  const auto count = std::ssize(rows);
  // With 5 rows, lesson 5 gives index 4 and lesson 6 gives 0. Adding the count keeps the index
  // from going negative for lesson 0. `rows` must not be empty, as the count is a divisor.
  return rows[(lesson % count - 1 + count) % count];
}

}  // namespace

void DataManager::LoadPhonemeData() {
  PhonemeList = {};
  for (const JsonPhoneme& row : ReadTable<JsonPhoneme>("Phoneme/PhonemeData", "PhonemeData")) {
    // Rows of a step outside the course are skipped, since the step is used as an index.
    if (GLOBAL::LessonCount(row.Step) > 0) PhonemeList[row.Step - 1].push_back(row);
  }
}

void DataManager::LoadFeedbackData() {
  DicFeedback.clear();
  std::map<std::string, Voices> loaded;  // The lessons share a handful of words.
  for (const JsonFeedback& row : ReadTable<JsonFeedback>("Feedback/FeedbackData", "FeedbackData")) {
    FeedbackData data{.Step = row.Step, .arFeedback = text::Split(row.Feedback, '/')};
    for (const std::string& word : data.arFeedback) {
      // A word whose clips are missing is remembered as well, so its warnings are logged once per
      // load.
      if (!loaded.contains(word)) loaded[word] = LoadVoices("StepSounds", word);
      data.arAudioClip.insert(data.arAudioClip.end(), loaded[word].begin(), loaded[word].end());
    }
    // A step gets its entry only together with a row, so GetFeedbackData never passes an empty
    // list to RowOfLesson.
    DicFeedback[row.Step].push_back(std::move(data));
  }
}

void DataManager::LoadResultFeedbackData() {
  ResultFeedbackList.clear();
  for (const auto& row : ReadTable<JsonResultFeedback>("Feedback/ResultFeedbackData", "FeedbackData")) {
    // File names have "_" where the phrase has an apostrophe; the text to show keeps it.
    const std::string phrase = text::ReplaceAll(row.ResultText, "'", "_");
    ResultFeedbackList.push_back({row.ResultText, LoadVoices("ResultFeedback", phrase)});
  }
}

// The pointer leads into PhonemeList and is lost when the table is loaded again, so the callers
// copy what they need at once.
const JsonPhoneme* DataManager::FindPhonemeRow(int step, int lesson) const {
  if (GLOBAL::LessonCount(step) == 0) return nullptr;
  const std::vector<JsonPhoneme>& rows = PhonemeList[step - 1];
  return lesson >= 1 && lesson <= std::ssize(rows) ? &rows[lesson - 1] : nullptr;
}

std::optional<std::string> DataManager::GetPhonemeBylesson(int step, int lesson) const {
  const JsonPhoneme* row = FindPhonemeRow(step, lesson);
  return row != nullptr ? std::optional(row->Phoneme) : std::nullopt;
}

std::optional<std::string> DataManager::GetLessonTitle(int step, int lesson) const {
  const JsonPhoneme* row = FindPhonemeRow(step, lesson);
  return row != nullptr ? std::optional(row->LessonTitle) : std::nullopt;
}

std::optional<FeedbackData> DataManager::GetFeedbackData(int step, int lesson) const {
  const auto rows = DicFeedback.find(step);
  if (rows == DicFeedback.end()) return std::nullopt;
  return RowOfLesson(rows->second, lesson);
}

std::optional<ResultFeedbackData> DataManager::GetResultFeedbackData(int step, int lesson) const {
  if (ResultFeedbackList.empty()) return std::nullopt;
  // In step 1 a lesson gets the same phrase each time; in the others the phrase is random.
  if (step == 1) return RowOfLesson(ResultFeedbackList, lesson);
  return Random::Pick(ResultFeedbackList);
}

}  // namespace lyrabee::Container
