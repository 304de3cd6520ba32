#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/account/global.h"
#include "core/account/singleton.h"
#include "core/content/built_in_tables.h"
#include "core/content/lesson_data.h"

namespace lyrabee::Container {

/// The content store: downloads lessons, reads them into records, and keeps those in use.
class DataManager : public Singleton<DataManager> {
 public:
  // --- The cache (data_manager.cpp) ---

  bool ContaineLessonData(int step, int lesson) const { return GetLessonData(step, lesson) != nullptr; }
  /// Null when the lesson is not cached.
  std::shared_ptr<LessonData> GetLessonData(int step, int lesson) const;
  /// The lesson that the lesson flow is in; the title step has cached it before an activity's scene loads.
  std::shared_ptr<LessonData> GetCurLessonData() const;
  /// The lesson studied before this one, read if need be; null when there is none on the device.
  std::shared_ptr<LessonData> GetBeforeLessonData();

  /// Reads phoneme, words and sentences afresh. Like the next two, does nothing outside the course.
  void LoadLessonData(int step, int lesson);
  /// Adds the story to the cached lesson, unless it is there with all that is asked for.
  void LoadStroyData(int step, int lesson, bool IsLoadSprite);
  /// Reads the full song afresh into the cached lesson.
  void LoadSongData(int step, int lesson);
  void LoadAllDownloadData();

  void ClearCurLessonData();
  /// Frees the lessons that share neither step nor number with this one, and caches this one.
  void RemoveAnotherDatas(int step, int lesson);
  void LessonData_AllClear();

  // These look into the cache but never fill it, and give nothing for a lesson that is not downloaded.
  std::shared_ptr<StoryData> GetStoryData(int step, int lesson, bool IsLoadSprite);
  std::optional<std::vector<WordData>> GetWordgData(int step, int lesson) const;
  std::shared_ptr<SongData> GetSongData(int step, int lesson) const;

  // --- Guarding the activities (content_check.cpp) ---

  /// Whether the cached current lesson holds the least that an activity needs. Activities take that for
  /// granted, so the title step asks once it has loaded their content.
  bool IsPlayable(ActCode code) const;
  /// Shows an error popup whose OK goes home.
  static void ReportUnusableContent();

  // --- Packages (lesson_download.cpp) ---

  bool IsDownLoadedLesson(int step, int lesson) const;
  /// Asks for consent, downloads and unpacks; `next` runs only when the lesson is then on the device. Ignored
  /// while an earlier call is still at it.
  void DownLoadLesson(int step, int lesson, Action<> next);
  /// Puts a package in the place of the lesson's folder and marks the lesson as downloaded. A package that
  /// cannot be unpacked changes nothing.
  [[nodiscard]] bool DeCompression(std::string_view file_buffer, int step, int lesson);
  void RemoveAllLocalData();

  // --- Lesson files (lesson_files.cpp); `lessonPath` ends in "/" ---

  std::string GetLessonPath(int step, int lesson) const;
  PhonemeData ReadPhonemeData(int step, int lesson) const;
  static std::vector<WordData> ReadJsonData_Word(const std::string& lessonPath);
  static std::vector<SentenceData> ReadJsonData_Sentence(const std::string& lessonPath);
  static std::shared_ptr<StoryData> ReadJsonData_Story(const std::string& lessonPath, bool IsLoadSprite);
  static std::shared_ptr<SongData> ReadSongData(const std::string& lessonPath);
  /// The songs-only form.
  static std::shared_ptr<SongData> ReadJustSongData(const std::string& lessonPath);

  // --- Built-in tables (built_in_tables.cpp) ---

  void LoadPhonemeData();
  void LoadFeedbackData();
  void LoadResultFeedbackData();

  /// With its trailing "/", if it has one.
  std::optional<std::string> GetPhonemeBylesson(int step, int lesson) const;
  std::optional<std::string> GetLessonTitle(int step, int lesson) const;
  /// Nothing when the step has no rows; a lesson beyond them starts over at the first.
  std::optional<FeedbackData> GetFeedbackData(int step, int lesson) const;
  /// Fixed for each lesson of step 1, random in the other steps; nothing when the table is empty.
  std::optional<ResultFeedbackData> GetResultFeedbackData(int step, int lesson) const;

  // --- Markup (highlight.cpp) ---

  /// Colours the "$" spans of a content text and wraps it in a base colour: as "<color=#...>" rich text when
  /// `IsUGUI`, else as "[RRGGBB]" markup. Colours are hexadecimal digits without "#".
  static std::string Convert_Highlight(std::string_view highlight, std::string_view color_hex, bool IsUGUI,
                                       std::string_view base_color_hex);

  /// The phoneme rows of each step, at [step - 1].
  std::array<std::vector<JsonPhoneme>, GLOBAL::MAX_STEP_COUNT> PhonemeList;
  std::vector<ResultFeedbackData> ResultFeedbackList;
  std::map<int, std::vector<FeedbackData>> DicFeedback;
  /// The cache: for each step, lesson l at l - 1.
  std::map<int, std::vector<std::shared_ptr<LessonData>>> StepData;
  std::string LocalDataPath;

 protected:
  void RegisterInstance() override;

 private:
  /// The lesson a download is about, and what follows it.
  struct Download {
    int step;
    int lesson;
    Action<> next;
  };

  std::shared_ptr<LessonData> LoadIfAbsent(int step, int lesson);
  void FreeLesson(int step, int lesson);
  const JsonPhoneme* FindPhonemeRow(int step, int lesson) const;
  std::string MarkerPath(int step, int lesson) const;

  Routine CoFileSize();
  void AskConsent(const std::string& size_text);
  void ShowDownLoadPopup();
  Routine CoLessonDownload();

  std::optional<Download> download_;  ///< Set from the size query to the end of the dialogue.
};

}  // namespace lyrabee::Container
