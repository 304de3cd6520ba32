/*
 * Sends scripted replies to real client requests and compares the ordered trace of actions, popups
 * and navigation that follows. Outcome queues a reply, sends a login and closes popups until none
 * is left; LoadTable replaces the table that maps result codes to texts and follow-ups. That table
 * stays loaded between calls, so their order decides what a code does.
 */
#include "core/net/net_fixture.h"

namespace lyrabee::test {
namespace {

using namespace std::chrono_literals;

// With code 21 this text turns the failure into 145 without a popup, although 21 has a table
// entry; with a success code it changes nothing.
constexpr const char* kDormant =
    "휴면계정입니다. 휴면 해제 처리 중이오니, 잠시 후 다시 시도해 주시기 바랍니다.";
// Silences the popup of a code that the table lacks, such as 99; for code 20 the table's text is
// still shown.
constexpr const char* kTaken = "이미 등록된 email 이 있습니다.";

class Answers : public NetFixture {
 protected:
  /// Logs in, closes the popup if one opens, and returns all that happened, in order.
  Calls Outcome(const Reply& reply) {
    proxy.Once("/session/login", reply);
    Net().Request_Session_Login({}, NoteWith<int>("ok"), NoteWith<int>("fail"));
    EXPECT_TRUE(shell->ring);
    Step(3);
    EXPECT_FALSE(shell->ring);
    while (!shell->popups.empty()) {
      // The text goes in before Close, so a follow-up that closing triggers, such as "Logout",
      // lands behind it.
      shell->calls.push_back("[" + shell->popups.front().text + "]");
      shell->Close();
    }
    return shell->TakeCalls();
  }

  void LoadTable(const std::string& entries) {
    proxy.Once("", Reply::Body(R"({"resultCode":1,"errMessageList":)" + entries + "}"));
    Net().Request_Reload_Resource({});
    Step();
  }
};

TEST_F(Answers, EachClassOfResultCodeGetsItsPopupAndFollowUp) {
  Addresses().store_url = "https://example.org/store";
  EXPECT_EQ(Outcome(Reply::Code(108, "own")), (Calls{"fail 108", "[own]"}));
  // Code 20 is listed twice and the later entry wins: "plain", with no follow-up.
  LoadTable(R"([{"code":20,"actionType":1,"noticeForUser":"overruled"},
                {"code":20,"actionType":0,"noticeForUser":"plain"},
                {"code":21,"actionType":1,"noticeForUser":"out"},
                {"code":22,"actionType":2,"noticeForUser":"two"},
                {"code":23,"actionType":3,"noticeForUser":"three"},
                {"code":7,"actionType":1,"noticeForUser":"unseen"},
                {"code":108,"actionType":2,"noticeForUser":"update"},
                {"code":146,"actionType":1,"noticeForUser":"unseen"}])");
  const std::vector<std::pair<Reply, Calls>> cases{
      {Reply::Code(145, "own"), {"fail 145"}},
      {Reply::Code(146, "own"), {"fail 146"}},
      {Reply::Code(327, "own"), {"fail 327"}},
      {Reply::Code(21, kDormant), {"fail 145"}},
      {Reply::Code(20, "own"), {"fail 20", "[plain]"}},
      {Reply::Code(21, "own"), {"fail 21", "[out]", "Logout"}},
      {Reply::Code(22, "own"), {"fail 22", "[two]", "GoToSessionStart"}},
      {Reply::Code(23, "own"), {"fail 23", "[three]", "GoToSessionStart"}},
      {Reply::Code(7, "own"), {"fail 7", "[own]", "Logout"}},
      {Reply::Code(108, "own"), {"fail 108", "[update]", "Logout"}},
      {Reply::Code(99, "own"), {"fail 99", "[own]"}},
      {Reply::Code(99, kTaken), {"fail 99"}},
      {Reply::Code(20, kTaken), {"fail 20", "[plain]"}},
      {Reply::Body(R"({"resultCode":[1],"resultMessage":"own"})"), {"fail 0", "[own]"}},
  };
  for (const auto& [reply, expected] : cases) EXPECT_EQ(Outcome(reply), expected) << reply.body;
  // Code 108 was answered both before and after the table was loaded, yet the store opened once.
  EXPECT_EQ(Machine().DialogsTwin().opened_addresses, Calls{"https://example.org/store"});
  EXPECT_FALSE(Machine().preferences.HasKey("Auto_Login"));

  for (const int code : {1, 117, 130})
    EXPECT_EQ(Outcome(Reply::Code(code, kDormant)), Calls{fmt::format("ok {}", code)});
  EXPECT_EQ(Machine().preferences.GetInt("Auto_Login"), 1);

  // A table that is no list still drops the old entries: 21 is back to the reply's own text,
  // without a logout.
  LoadTable(R"("not a list")");
  EXPECT_EQ(Outcome(Reply::Code(21, "own")), (Calls{"fail 21", "[own]"}));
}

TEST_F(Answers, ABrokenTransferLogsOutAndRunsNeitherAction) {
  // The 200,000 open brackets would exhaust the stack of a parser that recurses without a limit.
  for (const Reply& reply :
       {Reply::Status(503), Reply::HangUp(), Reply::Code(1).Cut(), Reply::Body(""), Reply::Body("<html>"),
        Reply::Body("[1]"), Reply::Body(std::string(200'000, '[')), Reply::Stall()}) {
    if (reply.held) Machine().http.limits.silence = 100ms;
    EXPECT_EQ(Outcome(reply), (Calls{"[Network Error.]", "Logout"})) << reply.body.substr(0, 20);
  }
  EXPECT_FALSE(TheApp().IsQuitRequested());
}

TEST_F(Answers, AnUnreachableHostShowsTheStatusFileAndQuits) {
  // Only the API address breaks; blob_url still points at the proxy, which can therefore serve the
  // status file.
  Addresses().api_url = kUnreachable;
  proxy.Once("/resources/NetResultMessage.json", Reply::Body(R"({"resultMessage":"Back at noon."})"));
  Net().Request_Rank_List({}, Note("fail"));
  Step(3);
  EXPECT_FALSE(TheApp().IsQuitRequested());
  EXPECT_EQ(shell->Close(), "Back at noon.");
  EXPECT_TRUE(TheApp().IsQuitRequested());

  proxy.Once("/resources/NetResultMessage.json", Reply::Body("damaged"));
  EXPECT_EQ(Outcome({}), Calls{"[Network Error.]"});
  // Now the blob address fails as well, so not even a damaged status file arrives.
  PointAt(kUnreachable);
  EXPECT_EQ(Outcome({}), Calls{"[Network Error.]"});
}

TEST_F(Answers, ValuesOfTheWrongTypeReadAsAbsent) {
  // resultCode is sound, so the success actions still run; 1e99 fits no int and reads as 0, as
  // does the list in playIdx.
  proxy.Always("", Reply::Body(R"({"resultCode":1,"appIdx":{},"userIdx":1e99,"playIdx":[],"email":5,
      "avatarList":[7,null,{"character":"x","imgUrl":[]}],"playerStudyRecords":{"step":1},"sumLpoint":true})"));
  Net().Request_Session_Start(Note("start"));
  Net().Request_Study_List(Note("list"));
  Net().Request_Player_AvatarList(1, Note("avatars"));
  Net().Request_Study_Start(1, 1, 1, 1, 0, NoteWith<int>("play"));
  Step();
  EXPECT_EQ(shell->TakeCalls(), (Calls{"start", "list", "avatars", "play 0"}));
  EXPECT_EQ(Net().App_IDX, "");
  EXPECT_EQ(Account().UserID, 0);
}

TEST_F(Answers, AnAnswerIsStoredEvenWhenItsCallerHasGone) {
  proxy.Always("", Reply::Code(1, "", Json::Object({{"sumLpoint", 12}})));
  {
    // The owner ends before Step delivers the answer: its action must be skipped, while the points
    // are stored and the ring goes down.
    const Object caller;
    Net().Request_Reload_All({&caller, [] { ADD_FAILURE() << "called after its owner's end"; }});
  }
  Step();
  EXPECT_EQ(Account().Info.sumLpoint, 12);
  EXPECT_FALSE(shell->ring);
}

}  // namespace
}  // namespace lyrabee::test
