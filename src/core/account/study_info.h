#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/json.h"
#include "core/account/global.h"

namespace lyrabee::Container {

/// The progress of one activity of one lesson.
struct ActStudyInfo {
  ActStudyInfo() = default;
  explicit ActStudyInfo(const Json& record) { Init(record); }

  /// Reads a record of the server's study list. Being listed counts as being cleared.
  void Init(const Json& record);
  void Clear() { *this = {}; }
  bool IsCleared() const { return sumRetry > 0; }

  int sumRetry = 0;  ///< How many times the activity was finished.
  int sumLpoint = 0;
  int sumDurSec = 0;
  int stage = 0;  ///< The game stage to resume; 0 to start over.
};

/// An account's progress through the course. Steps and lessons count from 1, positions (ActivityIndex) from
/// 0; what lies outside the course reads as never studied.
class StudyInfo {
 public:
  using LessonRecords = std::array<ActStudyInfo, GLOBAL::MAX_LESSON_ACT_COUNT>;

  StudyInfo() { Clear(); }

  /// Forgets all but the totals and `updatedDate`.
  void Clear();
  /// Rebuilds everything from the answer of "/study/list".
  void UpdateByRemote(const Json& answer);
  void UpdatePoint_ByRemote(const Json& answer);

  /// Null outside the course.
  ActStudyInfo* FindAct(int step, int lesson, int position);
  ActStudyInfo GetAct(int step, int lesson, int position) const;

  bool IsLessonClear(int step, int lesson) const;
  bool IsStepClear(int step) const;
  int GetClearActCount(int step, int lesson) const;
  int GetClearLessonCount() const;
  /// The step's first lesson that is not cleared; its last one when all are.
  int GetCurStudyLesson(int step) const;
  /// The lesson's first position that is not cleared; 7 when all are.
  int GetCurStudyInLesson(int step, int lesson) const;
  bool IsOpenLesson(int step, int lesson) const;

  /// A stage's guide shows until that stage has been won.
  bool IsShowGuide(ActCode code, int stage) const;
  /// Never lowers the record.
  void SetGuideStage(ActCode code, int stage);

  int GetStage(int step, int lesson, int position) const { return GetAct(step, lesson, position).stage; }
  void SetStage(int step, int lesson, int position, int stage);

  // Marks on the story books that were recorded and not yet looked at.
  void SetNotyStoryBook(int step, int lesson);
  void RemoveNotyStoryBook(int step, int lesson);
  bool IsNotyStoryBook(int step, int lesson) const;
  int GetNotyStoryBookCount(int step) const;
  void ClearNotyStoryBook() { arNotyStoryBook = {}; }

  std::string updatedDate;
  int LastStep = 0;
  int LastLesosn = 0;
  int LastAct = 0;  ///< Counted from 1.
  int BeforeStep = 0;
  int BeforeLesson = 0;
  int sumEpoint = 0;
  int sumPpoint = 0;
  int sumLpoint = 0;  ///< The total of the score display.
  int sumUpoint = 0;
  int sumLoginCount = 0;
  int sumAttandDay = 0;
  int sumStudyDurSec = 0;
  int weeklyLpoint = 0;
  /// [step - 1][lesson - 1][position]
  std::array<std::vector<LessonRecords>, GLOBAL::MAX_STEP_COUNT> arActInfo;
  std::map<ActCode, int> dicGameGuide;
  /// Lesson numbers, at [step - 1].
  std::array<std::set<int>, GLOBAL::MAX_STEP_COUNT> arNotyStoryBook;

 private:
  void ReadRecords(const std::vector<Json>& records);
};

/// `a + b`, stopping at the ends of int: the figures come from the server and may be anything.
int AddCapped(int a, int b);

}  // namespace lyrabee::Container
