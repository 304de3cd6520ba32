/*
 * Keeps the recorded performances of the signed-in account: lists, adds and renames them, with
 * each query tied to the session's account. Movie and thumbnail addresses are turned into their
 * stored form on the way in and back into full addresses on the way out.
 */
#include "server/endpoints.h"

namespace lyrabee::server {

Record ListPerformances(Call& call) {
  Record performances = call.db.Rows(
      "SELECT id AS songmovieIdx, step, lesson, title, date AS regDate, movie AS movieUrl,"
      " thumbnail AS thumbUrl FROM performances WHERE account = ? ORDER BY id",
      call.session.account);
  for (Record& performance : performances) {
    for (const char* key : {"movieUrl", "thumbUrl"})
      performance[key] = call.blobs.ToAddress(performance[key]);
  }
  return {{"playerPerformances", performances}};
}

Record AddPerformance(Call& call) {
  const LessonId id = call.Lesson();
  // The arguments are checked in no fixed order, but all before Insert runs, so a refused value
  // leaves no row.
  call.db.Insert(
      "INSERT INTO performances (account, avatar, step, lesson, title, shared, movie, thumbnail, date)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      call.session.account, OwnAvatar(call), id.step, id.lesson, call.Text("title"),
      call.Int("shareYn", 0, 1), call.blobs.ToStored(call.Text("movieUrl")),
      call.blobs.ToStored(call.Text("thumbUrl")), DayText(call.now.day));
  return {};
}

Record RenamePerformance(Call& call) {
  const int renamed = call.db.Run("UPDATE performances SET title = ? WHERE id = ? AND account = ?",
                                  call.NonEmptyText("title"), call.Int("songmovieIdx"), call.session.account);
  // SQLite counts a matched row even if the title stays the same; 0 means the id is unknown or
  // another account's.
  Require(renamed == 1, Result::kNotYours);
  return {};
}

}  // namespace lyrabee::server
