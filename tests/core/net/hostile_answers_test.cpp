#include <random>

#include "core/net/net_fixture.h"
#include "server/server.h"
#include "support/api_client.h"

// A long run: real answers of the course server, damaged in their bytes and in their types, reach the client.
// Each gives a success, a failure or a popup, never a crash or a hang.

namespace lyrabee::test {
namespace {

using namespace Container;

constexpr int kCopies = 300;

/// The same value with, here and there, one of another type in its place.
Json WithWrongTypes(const Json& value, std::mt19937& dice) {
  if (dice() % 6 == 0) {
    const Json strangers[] = {Json(),
                              Json("7"),
                              Json(-1),
                              Json(1e300),
                              Json::Array({Json(1)}),
                              Json::Object({{"resultCode", 1}}),
                              Json(true),
                              Json(std::string(5000, '9'))};
    return strangers[dice() % std::size(strangers)];
  }
  Json copy = value;
  if (value.IsObject()) {
    copy = Json::Object();
    for (const Json::Member& member : value.Members())
      copy.Set(member.key, WithWrongTypes(member.value, dice));
  } else if (value.IsArray()) {
    copy = Json::Array();
    for (const Json& item : value.Items()) copy.Push(WithWrongTypes(item, dice));
  }
  return copy;
}

std::string WithDamagedBytes(std::string text, std::mt19937& dice) {
  if (text.empty()) return text;
  switch (dice() % 3) {
    case 0:
      text.resize(dice() % text.size());
      break;
    case 1:
      text[dice() % text.size()] = "{}[]\",:\\"[dice() % 8];
      break;
    default:
      text.insert(dice() % text.size(), std::string(1 + dice() % 300, "[{\""[dice() % 3]));
  }
  return text;
}

class FullHostileAnswers : public NetFixture {
 protected:
  /// An account on a real server with a little of everything, and that server's answers to the requests
  /// that the client reads for itself.
  std::vector<std::pair<std::function<void()>, Json>> RealAnswers() {
    server::Server server({.data = dir / "server"});
    ApiClient device(server.Address());
    device.JoinAsGuest();
    const int avatar = device.MakeAvatar("Mia");
    device.EndPlay(device.StartPlay(1, 1, 4, 1), 5, 2);
    device.StartPlay(1, 2, 1);
    NetworkManager& net = Net();
    const int user = device.user;
    const Json login = device.Post("/session/login", device.LoginRecord(Json::Object({{"userIdx", user}})));
    return {
        {[&net] { net.Request_Reload_Resource({}); }, device.Post("/reload/resource")},
        {[&net] { net.Request_Session_Start({}); },
         ApiClient(server.Address(), "another")
             .Post("/session/start", Json::Object({{"deviceId", "another"}}))},
        {[&net, user] { net.Request_Session_Login({.userIdx = user}, {}); }, login},
        {[&net] { net.Request_Study_List({}); }, device.Post("/study/list")},
        {[&net, user] { net.Request_Player_AvatarList(user, {}); }, device.Post("/player/avatar-list")},
        {[&net] { net.Request_Reload_All({}); }, device.Post("/reload/all")},
        {[&net, user] { net.Request_Study_Start(user, 1, 1, 1, 0, {}); },
         device.Post("/study/start", Json::Object({{"step", 1}, {"lesson", 1}, {"act", 1}, {"stage", 0}}))},
        {[&net, user] {
           net.Request_Player_MakeAvatar({user, "Leo", 1, 1, 1, 1, ""}, {});
         },
         device.Post("/player/make-avatar", Json::Object({{"avatarName", "Leo"},
                                                          {"character", 1},
                                                          {"head", 1},
                                                          {"face", 1},
                                                          {"body", 1},
                                                          {"imgUrl", ""}}))},
        {[&net, user, avatar] {
           net.Request_Player_Delete_Avatar({user, avatar}, {});
         },
         device.Post("/player/del-avatar", Json::Object({{"avatarIdx", avatar}}))},
    };
  }

  /// Lets the answer arrive and closes whatever popup it opened, as a child would.
  void Settle() {
    Step(3);
    for (int i = 0; i < 10 && !shell->popups.empty(); ++i) shell->Close();
    shell->TakeCalls();
  }
};

TEST_F(FullHostileAnswers, AreReadWithoutACrashWhateverTheirBytesOrTypes) {
  const auto answers = RealAnswers();
  for (const auto& [send, answer] : answers) ASSERT_EQ(answer["resultCode"].AsInt(), 1) << answer.Dump();

  std::mt19937 dice(11);
  for (int copy = 0; copy < kCopies; ++copy) {
    for (const auto& [send, answer] : answers) {
      const Json strange = WithWrongTypes(answer, dice);
      for (const std::string& body : {strange.Dump(), WithDamagedBytes(answer.Dump(), dice)}) {
        proxy.Once("", Reply::Body(body));
        send();
        Settle();
      }
    }
  }
  // The client still works: a whole answer is taken as before.
  proxy.Once("", Reply::Body(answers[3].second.Dump()));
  Net().Request_Study_List(Note("listed"));
  Step(3);
  EXPECT_THAT(shell->TakeCalls(), testing::ElementsAre("listed"));
}

}  // namespace
}  // namespace lyrabee::test
