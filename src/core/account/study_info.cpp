/*
 * Holds an account's study progress as a table of activities by step, lesson and position, filled
 * from the server's answers. UpdateByRemote clears the table and reads the records into it; the
 * queries then derive from it which activities, lessons and steps are cleared and which lessons
 * are open. Steps and lessons count from 1 and positions from 0, and the accessors check them
 * before they index. Guide stages and story book notices are kept beside the table and are not
 * read from the answer.
 */
#include "core/account/study_info.h"

#include <algorithm>
#include <limits>

#include "core/account/account_manager.h"

namespace lyrabee::Container {
namespace {

using GLOBAL::IsInCourse;
using GLOBAL::LessonCount;

bool IsActivity(int step, int lesson, int position) {
  return IsInCourse(step, lesson) && position >= 0 && position < GLOBAL::MAX_LESSON_ACT_COUNT;
}

/// The server counts the tries after the first.
int ClearCountOf(const Json& record) { return AddCapped(record["sumRetry"].AsInt(), 1); }

int StageAfter(const Json& record) { return AddCapped(record["stage"].AsInt(), 1); }

}  // namespace

// The sum is made in 64 bits, where two ints cannot overflow, and then limited: the largest int
// plus 1 stays the largest int.
int AddCapped(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

void ActStudyInfo::Init(const Json& record) {
  sumRetry = ClearCountOf(record);
  sumLpoint = record["sumLpoint"].AsInt();
  sumDurSec = record["sumDurSec"].AsInt();
  stage = StageAfter(record);
}

// Gives each step a blank entry for each of its lessons, which the lookups by step and lesson rely
// on. Points and login totals are left alone; UpdateByRemote overwrites them.
void StudyInfo::Clear() {
  LastStep = LastLesosn = LastAct = BeforeStep = BeforeLesson = 0;
  for (int step = 1; step <= GLOBAL::MAX_STEP_COUNT; ++step) {
    arActInfo[step - 1].assign(LessonCount(step), {});
  }
  dicGameGuide.clear();
  ClearNotyStoryBook();
}

// Clearing first matters because ReadRecords adds to a game's points and time, so a second answer
// would otherwise count on top of the first. It also drops the guide stages and story book
// notices.
void StudyInfo::UpdateByRemote(const Json& answer) {
  Clear();
  updatedDate = answer["updatedDate"].AsString();
  LastStep = answer["currentStep"].AsInt();
  LastLesosn = answer["currentLesson"].AsInt();
  LastAct = answer["currentAct"].AsInt();
  BeforeStep = answer["preStep"].AsInt();
  BeforeLesson = answer["preLesson"].AsInt();
  UpdatePoint_ByRemote(answer);
  sumLoginCount = answer["sumLoginCount"].AsInt();
  sumAttandDay = answer["sumAttandDay"].AsInt();
  sumStudyDurSec = answer["sumStudyDurSec"].AsInt();
  weeklyLpoint = answer["weeklyLpoint"].AsInt();
  ReadRecords(answer["playerStudyRecords"].Items());
}

void StudyInfo::UpdatePoint_ByRemote(const Json& answer) {
  sumEpoint = answer["sumEpoint"].AsInt();
  sumPpoint = answer["sumPpoint"].AsInt();
  sumLpoint = answer["sumLpoint"].AsInt();
  sumUpoint = answer["sumUpoint"].AsInt();
}

void StudyInfo::ReadRecords(const std::vector<Json>& records) {
  // The pointers stay valid because nothing resizes the table while the records are read.
  std::vector<std::pair<ActStudyInfo*, int>> finished_games;
  for (const Json& record : records) {
    // actCode counts from 1, positions from 0. A missing or odd code falls outside the lesson, and
    // FindAct then returns null.
    const int position = AddCapped(record["actCode"].AsInt(), -1);
    ActStudyInfo* act = FindAct(record["step"].AsInt(), record["lesson"].AsInt(), position);
    if (act == nullptr) continue;
    if (position != ActivityIndex::Game) {
      act->Init(record);
      continue;
    }
    // A game is listed once for each stage played; the last record says where it resumes.
    act->sumLpoint = AddCapped(act->sumLpoint, record["sumLpoint"].AsInt());
    act->sumDurSec = AddCapped(act->sumDurSec, record["sumDurSec"].AsInt());
    // With three stages, a record of stage 1 resumes at 2, and one of stage 3 gives 4 % 4 = 0, so
    // the game begins anew.
    act->stage = StageAfter(record) % (GLOBAL::GAME_STAGE_COUNT + 1);
    if (record["stage"].AsInt() == GLOBAL::GAME_STAGE_COUNT) {
      finished_games.emplace_back(act, ClearCountOf(record));
    }
  }
  // Only now are the points of all its stages known, and a game that earned none is not cleared.
  for (const auto& [game, clear_count] : finished_games) {
    if (game->sumLpoint > 0) game->sumRetry = clear_count;
  }
}

ActStudyInfo* StudyInfo::FindAct(int step, int lesson, int position) {
  return IsActivity(step, lesson, position) ? &arActInfo[step - 1][lesson - 1][position] : nullptr;
}

// Outside the course this gives a blank entry where FindAct gives null, so queries need no check
// of their own.
ActStudyInfo StudyInfo::GetAct(int step, int lesson, int position) const {
  return IsActivity(step, lesson, position) ? arActInfo[step - 1][lesson - 1][position] : ActStudyInfo{};
}

bool StudyInfo::IsLessonClear(int step, int lesson) const {
  return GetClearActCount(step, lesson) == GLOBAL::MAX_LESSON_ACT_COUNT;
}

// GetCurStudyLesson stops at the first lesson that is not cleared, or at the last one. That lesson
// is cleared only if all of the step's lessons are, so one check is enough.
bool StudyInfo::IsStepClear(int step) const { return IsLessonClear(step, GetCurStudyLesson(step)); }

int StudyInfo::GetClearActCount(int step, int lesson) const {
  if (!IsInCourse(step, lesson)) return 0;
  return static_cast<int>(std::ranges::count_if(arActInfo[step - 1][lesson - 1], &ActStudyInfo::IsCleared));
}

int StudyInfo::GetClearLessonCount() const {
  int count = 0;
  for (int step = 1; step <= GLOBAL::MAX_STEP_COUNT; ++step) {
    for (int lesson = 1; lesson <= LessonCount(step); ++lesson) count += IsLessonClear(step, lesson) ? 1 : 0;
  }
  return count;
}

int StudyInfo::GetCurStudyLesson(int step) const {
  int lesson = 1;
  while (lesson < LessonCount(step) && IsLessonClear(step, lesson)) ++lesson;
  return lesson;
}

// Ends at the first activity that is not cleared. When all are cleared, the blank entry that
// GetAct gives past the end stops the loop, and the result is MAX_LESSON_ACT_COUNT, which is not a
// valid position.
int StudyInfo::GetCurStudyInLesson(int step, int lesson) const {
  int position = 0;
  while (GetAct(step, lesson, position).IsCleared()) ++position;
  return position;
}

bool StudyInfo::IsOpenLesson(int step, int lesson) const {
  if (AccountManager::Instance().IsLessonFreeStudy) return true;
  // With lessons 1 to 3 cleared, lesson 4 is open and 5 is not. Step 1 has no step before it to
  // clear.
  return lesson <= GetCurStudyLesson(step) && (step == 1 || IsStepClear(step - 1));
}

// A code without a record shows its guide at any stage; otherwise the guide shows from the
// recorded stage upwards.
bool StudyInfo::IsShowGuide(ActCode code, int stage) const {
  const auto record = dicGameGuide.find(code);
  return record == dicGameGuide.end() || stage >= record->second;
}

// The record only rises: setting 3 and then 2 leaves 3.
void StudyInfo::SetGuideStage(ActCode code, int stage) {
  int& record = dicGameGuide.try_emplace(code, stage).first->second;
  record = std::max(record, stage);
}

void StudyInfo::SetStage(int step, int lesson, int position, int stage) {
  if (ActStudyInfo* act = FindAct(step, lesson, position)) act->stage = stage;
}

void StudyInfo::SetNotyStoryBook(int step, int lesson) {
  if (IsInCourse(step, lesson)) arNotyStoryBook[step - 1].insert(lesson);
}

void StudyInfo::RemoveNotyStoryBook(int step, int lesson) {
  if (IsInCourse(step, lesson)) arNotyStoryBook[step - 1].erase(lesson);
}

bool StudyInfo::IsNotyStoryBook(int step, int lesson) const {
  return IsInCourse(step, lesson) && arNotyStoryBook[step - 1].contains(lesson);
}

// The lesson count is asked first so that a step without lessons never reaches the index.
int StudyInfo::GetNotyStoryBookCount(int step) const {
  return LessonCount(step) > 0 ? static_cast<int>(arNotyStoryBook[step - 1].size()) : 0;
}

}  // namespace lyrabee::Container
