/*
 * Plays through days of use on a clock that the tests move by hand, and compares the server's
 * answers with exact sums. Pick reduces an answer to the few values that matter, in the order
 * asked for, so that one line of text shows a whole state. The tests follow points from a play to
 * the totals and the weekly ranking, then daily stamps, the post box and the choice of avatar.
 */
#include "server/server_fixture.h"

namespace lyrabee::test {
namespace {

using namespace std::chrono_literals;
using RecordsTest = ServerTest;

/// The values of some keys of an answer, as one text.
std::string Pick(const Json& answer, std::initializer_list<const char*> keys) {
  Json values = Json::Array();
  for (const char* key : keys) values.Push(answer[key]);
  return values.Dump();
}

TEST_F(RecordsTest, APlayIsCreditedOnceWithTheServersOwnSeconds) {
  ApiClient child = Guest("one");
  EXPECT_EQ(
      Pick(child.Post("/study/list"), {"currentStep", "currentLesson", "currentAct", "studyTypeLesson"}),
      "[0,0,0,1]");
  // Two plays of the same activity, 40 seconds each, add up to 7 points, 80 seconds and one retry.
  // Ending a play a second time is refused and adds nothing to these sums.
  for (const int points : {3, 4}) {
    const int play = child.StartPlay(1, 2, 5);
    clock.Advance(40s);
    EXPECT_EQ(child.EndPlay(play, points), kOk);
    EXPECT_GT(child.EndPlay(play, points), kOk);
  }
  // Plays that are begun but not ended move the current position without making a record. The
  // second stays in the same lesson, so the previous one is still step 1, lesson 2.
  child.StartPlay(2, 7, 1);
  child.StartPlay(2, 7, 2);

  const Json study = child.Post("/study/list");
  EXPECT_EQ(study["playerStudyRecords"].Dump(),
            R"([{"step":1,"lesson":2,"actCode":5,"stage":0,"sumLpoint":7,"sumDurSec":80,"sumRetry":1}])");
  EXPECT_EQ(Pick(study, {"currentStep", "currentLesson", "currentAct", "preStep", "preLesson"}),
            "[2,7,2,1,2]");
  EXPECT_EQ(Pick(study, {"sumLpoint", "sumUpoint", "weeklyLpoint", "sumStudyDurSec"}), "[7,7,7,80]");
}

TEST_F(RecordsTest, TheRankingHoldsTheRealAccountsAndStartsOverOnMonday) {
  ApiClient mia = Guest("one");
  ApiClient ben = Guest("two");
  Guest("no avatar yet");
  mia.MakeAvatar("Mia");
  const int first = ben.MakeAvatar("Ben");
  ben.MakeAvatar("Second");
  // Chooses the first avatar again after a second was made, since the ranking shows the chosen
  // one.
  ben.Post("/player/choose-avatar", Json::Object({{"avatarIdx", first}}));
  mia.EndPlay(mia.StartPlay(1, 1, 1), 4);
  clock.Advance(72h);  // Sunday
  ben.EndPlay(ben.StartPlay(1, 1, 1), 9);

  const Json ranking = mia.Post("/rank/list");
  std::string rows;
  for (const Json& row : ranking["rankList"].Items()) {
    rows += Pick(row, {"ranking", "rankingValue"}) + row["avatar"]["avatarName"].AsString();
  }
  // An account without an avatar is ranked too, with 0 points and a dash for its name.
  EXPECT_EQ(rows, "[1,9]Ben[2,4]Mia[3,0]-");
  const auto summary = {"myRanking", "myRankingPoint", "rankingStartDt", "rankingEndDt"};
  EXPECT_EQ(Pick(ranking, summary), R"([2,4,"2026.03.02","2026.03.08"])");

  // Monday begins a new week: the weekly points fall to 0, while the 4 points of the total remain.
  clock.Advance(24h);
  EXPECT_EQ(Pick(mia.Post("/rank/list"), summary), R"([1,0,"2026.03.09","2026.03.15"])");
  EXPECT_EQ(Pick(mia.Post("/study/list"), {"sumLpoint", "weeklyLpoint"}), "[4,0]");
}

TEST_F(RecordsTest, EachDayIsStampedOnceAndAFullCardPaysCurrency) {
  Guest("one");
  // Comes back in a new session, as on starting the app, and returns the seven stamps, the card's
  // last day and the two currencies.
  const auto visit = [&] {
    ApiClient child = Returning("one");
    const std::string totals = Pick(child.Post("/reload/all"), {"sumEpoint", "sumPpoint"});
    const Json card = child.Post("/player/attendinfo")["attendInfo"];
    std::string stamps;
    for (char day = '1'; day <= '7'; ++day) stamps += card[std::string("day") + day + "Yn"].Dump();
    return stamps + " " + card["endDay"].AsString() + " " + totals;
  };
  // Joining and this visit fall on the same day, and still only one stamp of 5 is paid.
  EXPECT_EQ(visit(), "1000000 2026-03-11 [5,0]");
  std::string seventh;
  for (int day = 2; day <= 7; ++day) {
    clock.Advance(24h);
    seventh = visit();
  }
  // Six days paid 5 each, which makes 30. The seventh filled the card and paid 1 of the other
  // currency in their place.
  EXPECT_EQ(seventh, "1111111 2026-03-11 [30,1]");
  clock.Advance(24h);
  EXPECT_EQ(visit(), "1000000 2026-03-18 [35,1]");
  clock.Advance(6 * 24h);
  // This is the new card's last day, but five days were missed. The card is not full, so the stamp
  // pays the usual 5.
  EXPECT_EQ(visit(), "1000001 2026-03-18 [40,1]");
}

TEST_F(RecordsTest, ThePostBoxPaysOnceAndKnowsWhatIsUnread) {
  ApiClient child = Guest("one");
  const auto state = [&] {
    return Pick(child.Post("/reload/all"), {"noticeReadYn", "messageReadYn", "qnaReadYn", "sumEpoint"}) +
           Pick(child.Post("/message/list")["postList"].At(0), {"point", "readUserYn", "getPointYn"});
  };
  // The first three flags are true while something is unread, whereas readUserYn of a message is
  // true once it has been read.
  EXPECT_EQ(state(), "[true,true,false,5][10,false,false]");

  const Json notices = child.Post("/notice/list")["noticeList"];
  ASSERT_EQ(notices.Items().size(), 1U);
  EXPECT_EQ(Fetch(notices.At(0)["banUrl"].AsString()).body.substr(1, 3), "PNG");
  child.Post("/help/change-userread", R"({"msgQnaIdx":1,"readType":1})"_json);
  EXPECT_EQ(child.CodeOf("/message/get-epoint", R"({"postIdx":1})"_json), kOk);
  EXPECT_EQ(child.CodeOf("/message/get-epoint", R"({"postIdx":1})"_json), 327);
  child.Post("/help/add-qna", R"({"title":"안녕","question":"Why?"})"_json);
  // Taking the 10 points also marked the message as read, and the refused second try added
  // nothing. The new question now counts as unread.
  EXPECT_EQ(state(), "[false,false,true,15][10,true,true]");

  child.Post("/help/change-userread", R"({"msgQnaIdx":1,"readType":2})"_json);
  EXPECT_EQ(Pick(child.Post("/help/qna-list")["qnaList"].At(0), {"title", "result", "readUserYn"}),
            R"(["안녕",2,1])");
}

TEST_F(RecordsTest, DeletingAnAvatarNamesTheOneToGoOnWith) {
  ApiClient child = Guest("one");
  for (const char* name : {"A", "B", "C"}) child.MakeAvatar(name);
  const auto remove = [&](int avatar) {
    return child.Post("/player/del-avatar", Json::Object({{"avatarIdx", avatar}}))["currentAvatarIdx"].AsInt(
        -1);
  };
  // Avatar 3, the last one made, is in use, so deleting 1 leaves it in place. Deleting 3 itself
  // passes to 2, and 0 says that none is left; a missing key would give -1.
  EXPECT_EQ(remove(1), 3);
  EXPECT_EQ(remove(3), 2);
  EXPECT_EQ(remove(2), 0);
}

}  // namespace
}  // namespace lyrabee::test
