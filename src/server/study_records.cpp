#include "server/study_records.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace lyrabee::server {
namespace {

constexpr int kGameAct = 4;

struct Activity {
  int step, lesson, act;
  auto operator<=>(const Activity&) const = default;
};

struct Play {
  int stage, next_stage, points, seconds;
  bool ended;
};

struct Tally {
  int points = 0;
  int seconds = 0;
  int clears = 0;

  void Add(const Play& play, bool cleared) {
    points += play.points;
    seconds += play.seconds;
    if (cleared) ++clears;
  }
};

Record MakeRecord(const Activity& activity, int stage, const Tally& tally) {
  return {{"step", activity.step},
          {"lesson", activity.lesson},
          {"actCode", activity.act},
          {"stage", stage},
          {"sumLpoint", tally.points},
          {"sumDurSec", tally.seconds},
          {"sumRetry", std::max(tally.clears - 1, 0)}};
}

/// The app counts any listed activity as cleared, so one that was never finished gets no record.
void AddActivity(Record& records, const Activity& activity, const std::vector<Play>& plays) {
  Tally tally;
  for (const Play& play : plays) tally.Add(play, play.ended && play.next_stage == 0);
  if (tally.clears > 0) records.push_back(MakeRecord(activity, 0, tally));
}

/// The app sums a game's records, takes its clears from the last stage's, and resumes after the stage of
/// whichever record comes last.
void AddGame(Record& records, const Activity& game, const std::vector<Play>& plays) {
  std::array<Tally, kLastStage> stages;
  int points_so_far = 0;
  for (const Play& play : plays) {
    if (!play.ended) continue;
    const int stage = play.next_stage == 0 ? kLastStage : std::max(play.stage, 1);
    const bool lost = play.next_stage == stage;
    // Losing the last stage counts as a clear too, once the game has earned points.
    stages[stage - 1].Add(play, !lost || (stage == kLastStage && points_so_far > 0));
    points_so_far += play.points;
  }
  for (int stage = 1; stage <= kLastStage; ++stage) {
    if (stages[stage - 1].clears > 0) records.push_back(MakeRecord(game, stage, stages[stage - 1]));
  }

  const Play& latest = plays.back();
  const int resume_stage = std::max(latest.ended ? latest.next_stage : latest.stage, 1);
  records.push_back(MakeRecord(game, resume_stage - 1, {}));
}

}  // namespace

Record StudyRecords(Database& db, int account) {
  std::map<Activity, std::vector<Play>> history;
  for (const Record& row : db.Rows("SELECT step, lesson, act, stage, next_stage, points, seconds, ended_day"
                                   " FROM plays WHERE account = ? ORDER BY id",
                                   account)) {
    history[{row["step"], row["lesson"], row["act"]}].push_back(
        {row["stage"], row["next_stage"], row["points"], row["seconds"], !row["ended_day"].is_null()});
  }

  Record records = Record::array();
  for (const auto& [activity, plays] : history) {
    if (activity.act == kGameAct) {
      AddGame(records, activity, plays);
    } else {
      AddActivity(records, activity, plays);
    }
  }
  return records;
}

}  // namespace lyrabee::server
