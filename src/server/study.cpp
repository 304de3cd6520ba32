/*
 * Keeps an account's place in the course and the plays it makes. StartStudy moves the place and
 * opens a row in `plays`; EndStudy closes that row with points and time; ListStudy adds up the
 * rows for the app. A play is open as long as its `ended_day` is NULL.
 */
#include "server/endpoints.h"
#include "server/study_records.h"

namespace lyrabee::server {
namespace {

constexpr int kInOrder = 1;
constexpr int kFreeOrder = 2;

/// Far above what any activity gives, and low enough that no total outgrows the app's 32 bits.
constexpr int kMaxPointsPerPlay = 10'000;

}  // namespace

Record ListStudy(Call& call) {
  const int account = call.session.account;
  Record answer = call.db
                      .Rows(
                          "SELECT lesson_order AS studyTypeLesson, activity_order AS studyTypeActivity,"
                          " step AS currentStep, lesson AS currentLesson, act AS currentAct,"
                          " step_before AS preStep, lesson_before AS preLesson, logins AS sumLoginCount"
                          " FROM accounts WHERE id = ?",
                          account)
                      .at(0);
  answer.update(PointTotals(call));

  const int monday = call.now.WeekStart();
  // BETWEEN includes both ends, hence the minus one: a week starting on day 100 runs to day 106.
  // Open plays have no day and drop out.
  answer["weeklyLpoint"] =
      call.db.Int("SELECT SUM(points) FROM plays WHERE account = ? AND ended_day BETWEEN ? AND ?", account,
                  monday, monday + kDaysPerWeek - 1);
  answer["sumAttandDay"] = call.db.Int("SELECT COUNT(*) FROM attendance WHERE account = ?", account);
  answer["sumStudyDurSec"] = call.db.Int("SELECT SUM(seconds) FROM plays WHERE account = ?", account);
  answer["updatedDate"] = DayText(call.now.day);
  answer["playerStudyRecords"] = StudyRecords(call.db, account);
  return answer;
}

Record StartStudy(Call& call) {
  const int account = call.session.account;
  const LessonId id = call.Lesson();
  const int act = call.Int("act", 1, kActivitiesPerLesson);

  // This must run before the next update overwrites the place. Going from lesson 4 to 5 records 4
  // as the one before; starting 5 again changes nothing, so 4 is kept.
  call.db.Run(
      "UPDATE accounts SET step_before = step, lesson_before = lesson"
      " WHERE id = ? AND (step != ? OR lesson != ?)",
      account, id.step, id.lesson);
  call.db.Run("UPDATE accounts SET step = ?, lesson = ?, act = ? WHERE id = ?", id.step, id.lesson, act,
              account);
  const int play = call.db.Insert(
      "INSERT INTO plays (account, step, lesson, act, stage, started) VALUES (?, ?, ?, ?, ?, ?)", account,
      id.step, id.lesson, act, call.Int("stage", 0, kLastStage), call.now.seconds);
  // The server reads this after answering and prepares the following lesson.
  call.lesson_in_play = id;
  return {{"playIdx", play}};
}

Record EndStudy(Call& call) {
  // The conditions let a play end once and by its own account; otherwise no row changes and the
  // call is refused. MAX covers a clock set back: started at 100 and ended at 90 gives 0 seconds.
  const int ended = call.db.Run(
      "UPDATE plays SET ended_day = ?, seconds = MAX(? - started, 0), points = ?, next_stage = ?"
      " WHERE id = ? AND account = ? AND ended_day IS NULL",
      call.now.day, call.now.seconds, call.Int("lpoint", 0, kMaxPointsPerPlay),
      call.Int("nextStage", 0, kLastStage), call.Int("playIdx"), call.session.account);
  Require(ended == 1, Result::kPlayNotOpen);
  return {};
}

Record ChangeStudyType(Call& call) {
  call.db.Run("UPDATE accounts SET lesson_order = ?, activity_order = ? WHERE id = ?",
              call.Int("studyTypeLesson", kInOrder, kFreeOrder),
              call.Int("studyTypeActivity", kInOrder, kFreeOrder), call.session.account);
  return {};
}

}  // namespace lyrabee::server
