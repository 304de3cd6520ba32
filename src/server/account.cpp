/*
 * Answers the requests that check, change, delete or sum up the account in `call.session`. They
 * rely on the caller having checked that this account exists, and on running inside its
 * transaction, so a refusal halfway leaves no trace in the tables. Uploads are not deleted here
 * but listed in `released_uploads`, for the caller to remove after the commit.
 */
#include "server/endpoints.h"
#include "server/secrets.h"

namespace lyrabee::server {

Record CheckPassword(Call& call) {
  const Record account =
      call.db.Rows("SELECT password_hash FROM accounts WHERE id = ?", call.session.account).at(0);
  Require(PasswordMatches(account.at("password_hash"), call.Text("password")), Result::kWrongPassword);
  return {};
}

Record ChangePassword(Call& call) {
  // Its result is not needed: a wrong current password throws, and the update is not reached.
  CheckPassword(call);
  call.db.Run("UPDATE accounts SET password_hash = ? WHERE id = ?",
              HashPassword(call.NonEmptyText("newpassword")), call.session.account);
  return {};
}

Record ChangeKidInfo(Call& call) {
  call.db.Run("UPDATE accounts SET kid_name = ?, kid_age = ?, kid_sex = ? WHERE id = ?", call.Text("kidName"),
              call.Text("kidAge"), call.Text("kidSex"), call.session.account);
  return {};
}

Record Resign(Call& call) {
  // Collected before the rows go. UNION drops duplicates, so an address used twice is listed once.
  for (const Record& upload : call.db.Rows("SELECT picture AS address FROM avatars WHERE account = ?1"
                                           " UNION SELECT movie FROM performances WHERE account = ?1"
                                           " UNION SELECT thumbnail FROM performances WHERE account = ?1",
                                           call.session.account)) {
    call.released_uploads.push_back(upload.at("address"));
  }
  // The schema deletes the account's other rows with it, and unbinds its devices.
  call.db.Run("DELETE FROM accounts WHERE id = ?", call.session.account);
  // The caller saves the session again, so it lives on, signed in to no account.
  call.session.account = 0;
  return {};
}

Record PointTotals(Call& call) {
  return call.db
      .Rows(
          "SELECT bonus_points AS sumEpoint, currency AS sumPpoint, earned AS sumLpoint, earned AS sumUpoint"
          " FROM accounts, (SELECT IFNULL(SUM(points), 0) AS earned FROM plays WHERE account = ?1)"
          " WHERE id = ?1",
          call.session.account)
      .at(0);
}

Record ReloadAll(Call& call) {
  StampToday(call);  // The app may have stayed open past midnight, and its card shows these totals.
  const auto any = [&call](const char* sql) { return call.db.Int(sql, call.session.account) != 0; };
  // Read after the stamp, which may just have raised the points or the currency.
  Record answer = PointTotals(call);
  // Despite their names these are true for "something is unread".
  answer["noticeReadYn"] = any("SELECT 1 FROM accounts WHERE id = ? AND NOT notices_read");
  answer["messageReadYn"] = any("SELECT 1 FROM messages WHERE account = ? AND NOT read");
  answer["qnaReadYn"] = any("SELECT 1 FROM questions WHERE account = ? AND NOT read");
  return answer;
}

}  // namespace lyrabee::server
