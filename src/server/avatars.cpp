/*
 * Lists, makes, renames, chooses and deletes an account's avatars, and builds the weekly ranking
 * that shows them. Pictures are kept in the blob store's own form and turned into addresses on the
 * way out. Requests that name an avatar go through `OwnAvatar`, which refuses one of another
 * account. The account row holds the chosen avatar's id, so making or deleting an avatar must keep
 * it up to date.
 */
#include "server/endpoints.h"

namespace lyrabee::server {
namespace {

constexpr int kDrawnCharacter = 1;
constexpr int kPhotoCharacter = 3;
constexpr int kLastPartId = 4;
constexpr int kRankingLength = 100;

/// An account's avatars, oldest first.
Record AvatarsOf(Call& call, int account) {
  Record avatars = call.db.Rows(
      "SELECT id AS avatarIdx, name AS avatarName, character, head, face, body, picture AS imgUrl"
      " FROM avatars WHERE account = ? ORDER BY id",
      account);
  for (Record& avatar : avatars) avatar["imgUrl"] = call.blobs.ToAddress(avatar["imgUrl"]);
  return avatars;
}

/// The face that stands for an account in the ranking: its chosen avatar, or a nameless one.
Record RankingAvatar(Call& call, int account, int chosen) {
  // Looks only among the account's own avatars; 0, for no choice, matches none and falls through
  // to the nameless one.
  for (const Record& avatar : AvatarsOf(call, account)) {
    if (avatar.at("avatarIdx") == chosen) return avatar;
  }
  return {{"avatarIdx", 0}, {"avatarName", "-"}, {"character", kDrawnCharacter}, {"head", 0}, {"face", 0},
          {"body", 0},      {"imgUrl", ""}};
}

void Choose(Call& call, int avatar) {
  call.db.Run("UPDATE accounts SET avatar = ? WHERE id = ?", avatar, call.session.account);
}

}  // namespace

int OwnAvatar(Call& call) {
  // Asks for id and owner together, so an avatar that does not exist and one of another account
  // both give 0 and the same refusal.
  const int avatar = call.db.Int("SELECT id FROM avatars WHERE id = ? AND account = ?", call.Int("avatarIdx"),
                                 call.session.account);
  Require(avatar != 0, Result::kNotYours);
  return avatar;
}

Record ListAvatars(Call& call) { return {{"avatarList", AvatarsOf(call, call.session.account)}}; }

Record MakeAvatar(Call& call) {
  const int character = call.Int("character", kDrawnCharacter, kPhotoCharacter);
  // Converted first, because `MayBeFetched` expects the stored form and recognises our own uploads
  // by it.
  const std::string picture = call.blobs.ToStored(call.Text("imgUrl"));
  // At every launch the app would wait half a minute for a photo that it cannot fetch.
  if (character == kPhotoCharacter) Require(call.blobs.MayBeFetched(picture), Result::kBadRequest);

  const int avatar = call.db.Insert(
      "INSERT INTO avatars (account, name, character, head, face, body, picture) VALUES (?, ?, ?, ?, ?, ?, "
      "?)",
      call.session.account, call.Text("avatarName"), character, call.Int("head", 0, kLastPartId),
      call.Int("face", 0, kLastPartId), call.Int("body", 0, kLastPartId), picture);
  Choose(call, avatar);  // The app selects a new avatar without saying so.
  return {{"avatarIdx", avatar}};
}

Record DeleteAvatar(Call& call) {
  const int avatar = OwnAvatar(call);
  // RETURNING hands over the picture in the statement that deletes its row. The file goes after
  // the commit, and only if no other row uses it.
  call.released_uploads.push_back(
      call.db.Rows("DELETE FROM avatars WHERE id = ? RETURNING picture", avatar).at(0).at("picture"));

  int chosen = call.db.Int("SELECT avatar FROM accounts WHERE id = ?", call.session.account);
  if (chosen == avatar) {
    // The oldest one left takes over; with none left this is 0.
    chosen = call.db.Int("SELECT MIN(id) FROM avatars WHERE account = ?", call.session.account);
    Choose(call, chosen);
  }
  return {{"currentAvatarIdx", chosen}};
}

Record RenameAvatar(Call& call) {
  call.db.Run("UPDATE avatars SET name = ? WHERE id = ?", call.NonEmptyText("avatarName"), OwnAvatar(call));
  return {};
}

Record ChooseAvatar(Call& call) {
  Choose(call, OwnAvatar(call));
  return {};
}

Record ListRanking(Call& call) {
  const int monday = call.now.WeekStart();
  const int sunday = monday + kDaysPerWeek - 1;
  Record answer = {
      {"rankList", Record::array()}, {"rankingStartDt", DayText(monday)}, {"rankingEndDt", DayText(sunday)}};

  int ranking = 0;
  // Every account gets a row, with 0 points if it ended no play this week. Equal points are
  // ordered by id and share no place: 30, 30 and 10 points rank 1, 2 and 3.
  for (const Record& account :
       call.db.Rows("SELECT id, avatar, (SELECT IFNULL(SUM(points), 0) FROM plays"
                    "   WHERE account = accounts.id AND ended_day BETWEEN ? AND ?) AS points"
                    " FROM accounts ORDER BY points DESC, id",
                    monday, sunday)) {
    // Counting goes on past the end of the list, so that an account in place 140 still learns its
    // own ranking.
    if (++ranking <= kRankingLength) {
      answer["rankList"].push_back({{"ranking", ranking},
                                    {"rankingValue", account.at("points")},
                                    {"rewardPoint", 0},  // This server pays nothing for a place.
                                    {"avatar", RankingAvatar(call, account.at("id"), account.at("avatar"))}});
    }
    if (account.at("id") == call.session.account) {
      answer["myRanking"] = ranking;
      answer["myRankingPoint"] = account.at("points");
    }
  }
  return answer;
}

}  // namespace lyrabee::server
