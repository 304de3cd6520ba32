/*
 * Pins down what the client puts on the wire: method, path, body and headers, mostly compared as
 * exact text or as an ordered list. A test calls an operation, then steps the app and takes the
 * request that the proxy recorded. Answers leave state behind in the client, such as the user
 * index, app index and session, and that state shows up in later requests.
 */
#include "base/version.h"
#include "core/net/net_fixture.h"

namespace lyrabee::test {
namespace {

using namespace Container;
using testing::ElementsAre;
using testing::Pair;

class Requests : public NetFixture {
 protected:
  Requests() {
    // These two values appear word for word in the expected bodies as deviceId and deviceInfo.
    Machine().device = {.id = "dev", .model = "PC"};
    // The answer to a session start overwrites Account().UserID, and one without userIdx sets it
    // to 0. Carrying 42 in the standing reply keeps the account at 42 for the rows that follow
    // such a call.
    proxy.Always("", Reply::Code(1, "", Json::Object({{"userIdx", 42}})));
    Account().UserID = 42;
  }

  /// The one request that was sent, as "METHOD path body".
  std::string Sent() {
    Step();
    // Taking the requests also clears the proxy's record, so each call sees only what was sent
    // since the last one. A count other than one comes back as text, for example "0 requests", and
    // shows up in the failed comparison.
    const auto requests = proxy.TakeRequests();
    if (requests.size() != 1) return fmt::format("{} requests", requests.size());
    return fmt::format("{} {} {}", requests[0].method, requests[0].url, requests[0].body);
  }
};

// The bodies are kept as they travel, one a line.
// clang-format off
TEST_F(Requests, EveryOperationSendsItsExactBody) {
  NetworkManager& net = Net();
  // The quote in the password must travel escaped, and the unset userIdx is sent as 0, not left
  // out.
  const Json_Req_Session_Login login{.userEmail = "a@b.c", .userPassword = "p\"w"};
  // Operations with a user parameter send the 9 they are given, the others the account's 42, so a
  // mix-up shows. Differing numbers within a row reveal swapped fields. Some key names depend on
  // the flavour, so values such as "email" and "userEmail" check that a user's own text is never
  // renamed with them.
  const std::vector<std::pair<std::function<void()>, std::string>> cases{
      {[&] { net.Request_Reload_Resource({}); }, "/reload/resource {}"},
      {[&] { net.Request_Session_Start({}); }, R"(/session/start {"countryCode":"US","deviceId":"dev","appClientKey":"gl-lyra-bee"})"},
      {[&] { net.Request_Session_Check(login, {}); }, R"(/session/check {"userId":"a@b.c","userIdx":0,"userPassword":"p\"w","countryCode":"US","sns":"","snsUserKey":"","deviceId":"dev","deviceInfo":"PC","os":"Android"})"},
      {[&] { net.Request_Session_Login({.userIdx = 7}, {}); }, R"(/session/login {"userId":"","userIdx":7,"userPassword":"","countryCode":"US","sns":"","snsUserKey":"","deviceId":"dev","deviceInfo":"PC","os":"Android"})"},
      {[&] { net.Request_Player_Check_SNS_Account(Auth_Type::Guest, "k", {}); }, R"(/player/check-sns-account {"sns":"T","snsUserKey":"k"})"},
      {[&] { net.Request_Player_Join({.password = "myemail1!", .name = "email", .email = "kid@email.test", .marketingAgreeYn = 1}, {}); }, R"(/player/join {"password":"myemail1!","countryCode":"US","name":"email","userId":"kid@email.test","telNo":"","birth":"","sns":"","snsUserKey":"","deviceId":"dev","deviceInfo":"PC","os":"Android","marketingAgreeYn":1})"},
      {[&] { net.Request_Player_Check_Email("a@b.c", {}); }, R"(/player/check-id {"userId":"a@b.c","deviceId":"dev"})"},
      {[&] { net.Request_Player_Search_Pass("a@b.c", {}); }, R"(/player/search-password {"userId":"a@b.c","countryCode":"US"})"},
      {[&] { net.Request_Study_List({}); }, R"(/study/list {"userIdx":42})"},
      {[&] { net.Request_Study_Start(9, 1, 2, 4, 3, {}); }, R"(/study/start {"userIdx":9,"step":1,"lesson":2,"act":4,"stage":3})"},
      {[&] { net.Request_Study_End(9, 8, 7, 2, {}); }, R"(/study/end {"userIdx":9,"playIdx":8,"lpoint":7,"nextStage":2})"},
      {[&] { net.Request_Study_Change_Type(9, 1, 2, {}); }, R"(/study/change-studytype {"userIdx":9,"studyTypeLesson":1,"studyTypeActivity":2})"},
      {[&] { net.Request_Study_PerformList({}); }, R"(/study/performance-list {"userIdx":42})"},
      {[&] { net.Request_Study_Upload_Perform({9, 8, 2, 3, "t", 1, "m", "j"}, {}); }, R"(/study/upload-performance {"userIdx":9,"avatarIdx":8,"step":2,"lesson":3,"title":"t","shareYn":1,"movieUrl":"m","thumbUrl":"j"})"},
      {[&] { net.Request_Study_Change_Perform(5, "노래", {}); }, R"(/study/change-performance {"songmovieIdx":5,"title":"노래"})"},
      {[&] { net.Request_Player_AvatarList(9, {}); }, R"(/player/avatar-list {"userIdx":9})"},
      {[&] { net.Request_Player_MakeAvatar({9, "n", 1, 2, 3, 4, ""}, {}); }, R"(/player/make-avatar {"userIdx":9,"avatarName":"n","character":1,"head":2,"face":3,"body":4,"imgUrl":""})"},
      {[&] { net.Request_Player_Delete_Avatar({9, 8}, {}); }, R"(/player/del-avatar {"userIdx":9,"avatarIdx":8})"},
      {[&] { net.Request_Player_Change_AvatarInfo({9, 8, "n"}, {}); }, R"(/player/change-avatarinfo {"userIdx":9,"avatarIdx":8,"avatarName":"n"})"},
      {[&] { net.Request_Player_Change_Avatar({9, 8}, {}); }, R"(/player/choose-avatar {"userIdx":9,"avatarIdx":8})"},
      {[&] { net.Request_Player_Change_KidInfo({9, "n", "5", "F"}, {}); }, R"(/player/change-kidinfo {"userIdx":9,"kidName":"n","kidAge":"5","kidSex":"F"})"},
      {[&] { net.Request_Player_AttendInfo({}); }, R"(/player/attendinfo {"userIdx":42})"},
      {[&] { net.Request_Player_Resign({}); }, R"(/player/resign {"userIdx":42,"countryCode":"US"})"},
      {[&] { net.Request_Player_Check_Pass("old", {}); }, R"(/player/check-id-pwd {"userIdx":42,"password":"old"})"},
      {[&] { net.Request_Player_Change_Info("old", "new", {}); }, R"(/player/change-userinfo {"userIdx":42,"password":"old","newpassword":"new","countryCode":"US"})"},
      {[&] { net.Request_Notice_List({}); }, R"(/notice/list {"userIdx":42})"},
      {[&] { net.Request_Message_List({}); }, R"(/message/list {"userIdx":42})"},
      {[&] { net.Request_Message_Get_EPoint(3, {}); }, R"(/message/get-epoint {"userIdx":42,"postIdx":3})"},
      {[&] { net.Request_Help_QnA_List({}); }, R"(/help/qna-list {"userIdx":42})"},
      {[&] { net.Request_Help_QnA_Add("userEmail", "my \"email\": why?", {}); }, R"(/help/add-qna {"userIdx":42,"title":"userEmail","question":"my \"email\": why?"})"},
      {[&] { net.Request_Help_Change_User_Read(3, 2, {}); }, R"(/help/change-userread {"msgQnaIdx":3,"readType":2,"userIdx":42})"},
      {[&] { net.Request_Reload_All({}); }, R"(/reload/all {"userIdx":42})"},
      {[&] { net.Request_Rank_List({}); }, R"(/rank/list {"userIdx":42})"},
  };
  // The rows share one client and run in order; each request is taken before the next is sent, so
  // a row that sends twice or not at all fails by itself.
  for (const auto& [send, expected] : cases) {
    send();
    EXPECT_EQ(Sent(), "POST " + expected);
  }
}

TEST_F(Requests, TheDomesticFlavourHasItsOwnPathsKeysAndPages) {
  // Checked before the flavour changes: this address has no /lb-webapp prefix.
  EXPECT_EQ(NetDefines::PageAddress(NetDefines::URL_MARKETING()), proxy.Address() + "/assets/marketing.htm");
  SetFlavour(VersionState::DOMESTIC);
  Machine().device.language = platform::SystemLanguage::kKorean;
  Addresses().terms_url = "https://example.org/terms";

  Net().Request_Session_Start({});
  EXPECT_EQ(Sent(), R"(POST /lb-webapp/session/start {"countryCode":"KR","deviceId":"dev","appClientKey":"lyra-bee"})");
  // Both path and key differ from the other flavour, which sends /player/check-id with userId.
  Net().Request_Player_Check_Email("a@b.c", {});
  EXPECT_EQ(Sent(), R"(POST /lb-webapp/player/check-email {"email":"a@b.c","deviceId":"dev"})");
  Net().Request_Session_Login({.userEmail = "a@b.c"}, {});
  // Compares only the start of the body, where the differing key, userEmail in place of userId,
  // stands first.
  EXPECT_THAT(Sent(), testing::StartsWith(R"(POST /lb-webapp/session/login {"userEmail":"a@b.c",)"));
  // A configured terms_url takes the place of the built address for this page; the privacy page
  // below is still built from the proxy's address and the prefix.
  EXPECT_EQ(NetDefines::PageAddress(NetDefines::URL_PROVISION()), "https://example.org/terms");
  EXPECT_EQ(NetDefines::PageAddress(NetDefines::URL_PRIVACY()), proxy.Address() + "/lb-webapp/assets/privacy.htm");
}
// clang-format on

TEST_F(Requests, HeadersCarryTheLatestIdentityInOrder) {
  // Returns the headers of the request that `reply` answers. They left before that reply was read,
  // so what a reply changes is seen only in the next call's result.
  const auto headers_sent = [&](const Reply& reply) {
    proxy.Once("", reply);
    Net().Request_Rank_List({});
    Step();
    platform::HttpHeaders headers = proxy.TakeRequests().at(0).headers;
    // Drops the headers that belong to the transfer itself, so that ElementsAre can demand the
    // exact list and order of the rest.
    std::erase_if(headers, [](const auto& header) {
      return header.first == "Host" || header.first == "Accept" || header.first == "Content-Length";
    });
    return headers;
  };
  const auto identity = [](const char* app, const char* session) {
    return ElementsAre(Pair("Content-Type", "application/json"), Pair("App-Version", Version()),
                       Pair("Res-Version", Version()), Pair("Platform", "Android"), Pair("App-Idx", app),
                       Pair("Session-Id", session));
  };
  // Before a session starts, both identity headers are sent with empty values.
  EXPECT_THAT(headers_sent(Reply::Code(1)), identity("", ""));

  // The lower-case header name must be recognised too, and the number 77 comes back as the text
  // "77" in App-Idx.
  proxy.Once("", Reply::Code(1, "", Json::Object({{"appIdx", 77}})).WithHeader("session-id", "first"));
  Net().Request_Session_Start({});
  // Called only to deliver the answer and clear the recorded request; otherwise at(0) in
  // headers_sent would return this older one.
  Sent();
  // The answer held no userIdx, so the 42 set by the fixture is gone.
  EXPECT_EQ(Account().UserID, 0);

  // A failing answer may change the session; one that never properly arrived may not.
  EXPECT_THAT(headers_sent(Reply::Code(5).WithHeader("Session-Id", "second")), identity("77", "first"));
  // This request already carries "second", taken from the answer with code 5, while its own reply
  // offers "third".
  EXPECT_THAT(headers_sent(Reply::Status(500).WithHeader("Session-Id", "third")), identity("77", "second"));
  // Still "second": the session in the answer with status 500 was not taken over.
  EXPECT_THAT(headers_sent(Reply::Code(1)), identity("77", "second"));
}

}  // namespace
}  // namespace lyrabee::test
