/*
 * Tests how the server's study records become clear counts, points, open lessons and levels.
 * Record and ClearedLessons build the replies, and Read feeds them to the account, replacing what
 * an earlier Read left. Records number activities from 1 to 7, while the lookups count from 0, so
 * act 4, the game, is index 3. The last test goes the other way and adds clears locally.
 */
#include <climits>

#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core_support/core_fixture.h"

namespace lyrabee::Container {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

Json Record(int step, int lesson, int act, int stage = 0, int points = 1, int retries = 0) {
  return Json::Object({{"step", step},
                       {"lesson", lesson},
                       {"actCode", act},
                       {"stage", stage},
                       {"sumLpoint", points},
                       {"sumRetry", retries},
                       {"sumDurSec", 10}});
}

/// The records of the course's first `count` lessons, all cleared.
std::vector<Json> ClearedLessons(int count) {
  std::vector<Json> records;
  // The count drops only for lessons that exist, so it carries over from one step to the next: 27
  // gives the 26 lessons of step 1 and the first of step 2.
  for (int step = 1; step <= GLOBAL::MAX_STEP_COUNT; ++step) {
    for (int lesson = 1; lesson <= GLOBAL::LessonCount(step) && count-- > 0; ++lesson) {
      // The game needs a stage 3 record with points to count as cleared; the default of 1 point
      // provides them.
      for (int act = 1; act <= 7; ++act) records.push_back(Record(step, lesson, act, act == 4 ? 3 : 0));
    }
  }
  return records;
}

class StudyInfoTest : public test::CoreFixture {
 protected:
  // The lesson study type 1 makes lessons open in order; without it they would all be free.
  void Read(std::vector<Json> records) {
    account.UpdateStudyData(
        Json::Object({{"studyTypeLesson", 1}, {"playerStudyRecords", Json::Array(std::move(records))}}));
  }

  AccountManager& account = AccountManager::Instance();
  StudyInfo& info = account.Info;
};

TEST_F(StudyInfoTest, AGameIsSummedOverItsStagesAndClearedOnlyByAThirdStageWithPoints) {
  // In the first case 10 + 0 + 5 points make 15, and stage 3 with 2 retries makes 3 clears. In the
  // third, stage 3 earned nothing, but the 4 points of stage 1 still let it count, and the game
  // resumes at stage 2. The last has won two stages, so it resumes at 3 with no clear.
  const struct {
    std::vector<Json> records;
    int points, stage, clears;
  } cases[] = {
      {{Record(1, 2, 4, 1, 10), Record(1, 2, 4, 2, 0), Record(1, 2, 4, 3, 5, 2)}, 15, 0, 3},
      {{Record(1, 2, 4, 1, 0), Record(1, 2, 4, 3, 0)}, 0, 0, 0},
      {{Record(1, 2, 4, 3, 0), Record(1, 2, 4, 1, 4)}, 4, 2, 1},
      {{Record(1, 2, 4, 1, 4), Record(1, 2, 4, 2, 4)}, 8, 3, 0},
  };
  for (const auto& [records, points, stage, clears] : cases) {
    Read(records);
    const ActStudyInfo game = info.GetAct(1, 2, ActivityIndex::Game);
    EXPECT_THAT(std::tuple(game.sumLpoint, game.stage, game.sumRetry), FieldsAre(points, stage, clears));
    EXPECT_EQ(game.sumDurSec, 10 * std::ssize(records));
  }
}

TEST_F(StudyInfoTest, AnyOtherListedActivityIsClearedAndNonsenseIsSkipped) {
  // The first six entries are out of range or not an object and must be skipped. The rest probe a
  // repeated activity and values at the limit of int.
  Read({Record(0, 1, 1), Record(4, 1, 1), Record(1, 27, 1), Record(1, 1, 8), Record(1, 1, INT_MIN), "text",
        Record(1, 1, 1, 0, 9), Record(1, 1, 1, 0, 0), Record(1, 1, 3, INT_MAX, INT_MAX, INT_MAX),
        Record(1, 1, 4, 1, INT_MAX), Record(1, 1, 4, 2, INT_MAX)});
  EXPECT_EQ(info.GetAct(1, 1, 0).sumLpoint, 0) << "the later record replaces the earlier";
  // Activities 1 and 3 are cleared, but the game has no third stage. The current one is therefore
  // index 1, the first gap.
  EXPECT_EQ(info.GetClearActCount(1, 1), 2);
  EXPECT_EQ(info.GetCurStudyInLesson(1, 1), 1);
  // The sum stops at INT_MAX instead of overflowing.
  EXPECT_EQ(account.GetLessonScore(1, 1), INT_MAX);
  EXPECT_EQ(info.GetStage(1, 1, 7), 0);

  account.UpdateStudyData(
      *Json::Parse(R"({"playerStudyRecords": 7, "sumLpoint": [], "studyTypeActivity": 1})"));
  EXPECT_EQ(info.GetClearActCount(1, 1), 0);
  EXPECT_TRUE(account.IsLessonFreeStudy) << "a missing study type means free order";
  EXPECT_FALSE(account.IsActFreeStudy);
}

TEST_F(StudyInfoTest, LessonsOpenInOrderAndLevelsFollowTheThresholds) {
  Read(ClearedLessons(25));
  EXPECT_TRUE(info.IsOpenLesson(1, 26));
  EXPECT_FALSE(info.IsOpenLesson(2, 1));
  EXPECT_TRUE(LessonManager::IsOpenedLesson(2, 1)) << "the arrows do not ask about the step before";
  EXPECT_FALSE(LessonManager::IsOpenedLesson(2, 2));
  Read(ClearedLessons(26));
  EXPECT_EQ(info.GetCurStudyLesson(1), 26);
  // With all seven cleared, the current index is 7, one past the last activity.
  EXPECT_EQ(info.GetCurStudyInLesson(1, 26), 7);
  EXPECT_TRUE(info.IsOpenLesson(2, 1));
  EXPECT_FALSE(info.IsOpenLesson(2, 2));
  account.IsLessonFreeStudy = true;
  EXPECT_TRUE(info.IsOpenLesson(3, 33));
  EXPECT_FALSE(LessonManager::IsOpenedLesson(1, 27));

  // The pairs 4 and 5, and 76 and 77, stand on either side of a threshold; clearing all 92 stays
  // at level 5.
  for (const auto& [cleared, level] : {std::pair(0, 0), {4, 0}, {5, 1}, {29, 2}, {76, 4}, {77, 5}, {92, 5}}) {
    Read(ClearedLessons(cleared));
    EXPECT_EQ(account.GetCurLesosnLevel(), level) << cleared;
  }
}

TEST_F(StudyInfoTest, OnlyTheClearThatCompletesAStepTellsTheShell) {
  std::vector<Json> records = ClearedLessons(26);
  // Takes away activities 6 and 7 of lesson 26, which are the indices 5 and 6 used below.
  records.resize(records.size() - 2);
  Read(records);
  account.AddClearCount(1, 26, 5);
  account.AddScore(1, 26, 5, 3);
  // Five clears and a total of 0 points: the total comes from a field of its own in the reply,
  // which Read does not send, and not from the records.
  EXPECT_EQ(info.GetClearActCount(1, 26) + info.sumLpoint, 5) << "nothing is credited without an avatar";

  account.CreatePlayer({});
  account.AddClearCount(1, 26, 5);
  EXPECT_THAT(shell->calls, IsEmpty());
  account.AddClearCount(1, 26, 6);
  // Clearing the same activity again must not announce the step a second time.
  account.AddClearCount(1, 26, 6);
  EXPECT_THAT(shell->calls, ElementsAre("SetClearStep 1"));
}

}  // namespace
}  // namespace lyrabee::Container
