/*
 * Runs the client against a real server in both flavours, once through its operations and once
 * through a long random series of plays. Launch starts the server and opens a session, and
 * Succeeds sends one operation, waits for it and hands back its result for the next one. The
 * server's data folder outlives a restart, which lets the second test compare stored progress with
 * what the device had credited by itself.
 */
#include <random>

#include "core/account/lesson_manager.h"
#include "core/media/azure_manager.h"
#include "core/net/net_fixture.h"
#include "server/server.h"

namespace lyrabee::test {
namespace {

using namespace Container;
using testing::HasSubstr;
using testing::Not;

// The act that is played in stages through StudyStart_Game; the other acts drawn below are 0 to 2.
constexpr int kGame = 3;
constexpr const char* kEmail = "kid@email.test";
constexpr const char* kPassword = "myemail1!";

/// The real client against the real server, in either flavour.
class ClientAndServer : public NetFixture, public testing::WithParamInterface<VersionState> {
 protected:
  ClientAndServer() { Launch(); }

  /// Starts the server and a session, as the app does.
  void Launch() {
    // On a second call emplace ends the old server before it builds the new one on the same
    // folder, so accounts and progress carry over.
    server.emplace(server::ServerOptions{.data = dir / "server"});
    SetFlavour(GetParam());
    // The address is known only once the server runs, and the requests below need it.
    PointAt(server->Address());
    Addresses().storage_account = server->Storage().name;
    Addresses().storage_key = server->Storage().key;
    Succeeds(&NetworkManager::Request_Reload_Resource);
    Succeeds(&NetworkManager::Request_Session_Start);
  }

  /// Runs an operation that must succeed, and returns what its success action was given.
  template <class... Parameters>
  Json Succeeds(void (NetworkManager::*operation)(Parameters...), auto... arguments) {
    // Stays a non-array unless the success action runs. The action's values are wrapped in an
    // array, so an action without arguments still counts as success. The lambda holds a reference
    // to this local, hence the Step before returning.
    Json given;
    (Net().*operation)(arguments..., {&Net(), [&given](auto... value) { given = Json::Array({value...}); }},
                       {});
    Step();
    EXPECT_TRUE(given.IsArray()) << Log();
    return given.At(0);
  }

  // Needs Account().UserID to be set already; the login sends that index and no password.
  void LoadAccount() {
    Succeeds(&NetworkManager::Request_Session_Login, Json_Req_Session_Login{.userIdx = Account().UserID});
    Succeeds(&NetworkManager::Request_Study_List);
    Succeeds(&NetworkManager::Request_Player_AvatarList, Account().UserID);
  }

  int JoinWithAvatar() {
    Succeeds(&NetworkManager::Request_Player_Join,
             Json_Req_Player_Join{.password = kPassword, .email = kEmail});
    LoadAccount();
    const Json avatar = Succeeds(&NetworkManager::Request_Player_MakeAvatar,
                                 Json_Req_Player_MakeAvatar{Account().UserID, "미아", 2, 1, 2, 3});
    // Loads again so that the account knows the new avatar, which the first load could not
    // contain.
    LoadAccount();
    return avatar.AsInt();
  }

  /// All of the progress that the device credits by itself, for the lessons played here.
  static std::string Describe(const StudyInfo& info) {
    std::string text =
        fmt::format("at {} {} {}, before {} {}, totals {} {}\n", info.LastStep, info.LastLesosn, info.LastAct,
                    info.BeforeStep, info.BeforeLesson, info.sumLpoint, info.sumUpoint);
    // Lessons count from 1 but the array from 0, and arActInfo[0] holds step 1: lesson 12 is read
    // from arActInfo[0][11].
    for (int lesson = 1; lesson <= kLessons; ++lesson) {
      for (const ActStudyInfo& act : info.arActInfo[0][lesson - 1])
        text += fmt::format("{}x{} ", act.sumRetry, act.sumLpoint);
      // Stages 0 and 1 both mean a start at stage 1, so they are written alike and cause no false
      // difference.
      text += fmt::format("resumes at {}\n", std::max(info.GetStage(1, lesson, kGame), 1));
    }
    return text;
  }

  static constexpr int kLessons = 12;
  std::optional<server::Server> server;
};

INSTANTIATE_TEST_SUITE_P(Flavours, ClientAndServer,
                         testing::Values(VersionState::GLOBAL, VersionState::DOMESTIC), [](const auto& info) {
                           return info.param == VersionState::GLOBAL ? "Global" : "Domestic";
                         });

TEST_P(ClientAndServer, EveryOperationWorksAndNoSecretIsLogged) {
  using N = NetworkManager;
  std::string session;
  // Remembers the latest Session-Id sent, for the search of the log at the end; a request without
  // that header leaves the earlier value in place.
  Machine().http.on_send = [&](const platform::HttpRequest& request) {
    session = platform::FindHeader(request.headers, "Session-Id").value_or(session);
  };

  // Succeeds only while the key is unregistered. After the join below, the same call fails with
  // "registered".
  Succeeds(&N::Request_Player_Check_SNS_Account, Auth_Type::Kakao, "kakao-key");
  Succeeds(&N::Request_Player_Join,
           Json_Req_Player_Join{.email = "k@b.c", .sns = "K", .snsUserKey = "kakao-key"});
  Succeeds(&N::Request_Session_Login, Json_Req_Session_Login{.sns = "K", .snsUserKey = "kakao-key"});
  EXPECT_EQ(Account().SNS, "K");
  Succeeds(&N::Request_Player_Check_Email, kEmail);
  const int avatar = JoinWithAvatar();
  const int user = Account().UserID;
  EXPECT_EQ(Account().GetNickname(), "미아");

  // Failures that the forms deal with themselves show nothing.
  Net().Request_Player_Check_Email(kEmail, {}, Note("taken"));
  Net().Request_Player_Check_SNS_Account(Auth_Type::Kakao, "kakao-key", {}, Note("registered"));
  Net().Request_Session_Login({.userEmail = "new@b.c"}, {}, NoteWith<int>("unknown"));
  Step();
  EXPECT_EQ(shell->TakeCalls(), (Calls{"taken", "registered", "unknown 146"}));
  EXPECT_TRUE(shell->popups.empty());
  Net().Request_Player_Search_Pass(kEmail, {});
  Step();
  EXPECT_THAT(shell->Close(),
              HasSubstr(GetParam() == VersionState::GLOBAL ? "sends no mail" : "메일을 보내지"));

  Succeeds(&N::Request_Player_Change_KidInfo, Json_Req_Player_Kid_Info{user, "Mia", "5", "F"});
  Succeeds(&N::Request_Player_Check_Pass, kPassword);
  Succeeds(&N::Request_Player_Change_Info, kPassword, "new-secret-2");
  const Json_Req_Session_Login login{.userEmail = kEmail, .userPassword = "new-secret-2"};
  // Stands between client and server and passes requests on, changing the code of one login answer
  // to 117. The client must treat that as success. Later requests keep going through it, so it has
  // to live until the test ends.
  ScriptedProxy between(server->Address());
  between.Once("/session/login", Reply::ForwardAs(117));
  Addresses().api_url = between.Address();
  EXPECT_EQ(Succeeds(&N::Request_Session_Login, login).AsInt(), 117);
  Succeeds(&N::Request_Session_Check, login);
  Succeeds(&N::Request_Session_Login, login);
  EXPECT_EQ((Calls{Account().Email, Account().KidName, Account().kidBirth}), (Calls{kEmail, "Mia", "5"}));

  Succeeds(&N::Request_Study_Change_Type, user, 2, 1);
  // The inner Succeeds runs first, as an argument, and yields the play index that Study_End needs.
  // The 6 points reported here are the 6 that the ranking shows below.
  Succeeds(&N::Request_Study_End, user, Succeeds(&N::Request_Study_Start, user, 1, 1, 1, 0).AsInt(), 6, 0);
  Succeeds(&N::Request_Study_List);
  // The types sent were 2 for lessons and 1 for activities, so 2 reads as free study and 1 does
  // not.
  EXPECT_TRUE(Account().IsLessonFreeStudy && !Account().IsActFreeStudy);
  EXPECT_EQ(Succeeds(&N::Request_Rank_List)["myRankingPoint"].AsInt(), 6);

  ASSERT_TRUE(files::Write(dir / "song.mp4", "video"));
  std::string movie;
  AzureManager::Instance().Upload(
      "SongPreform/song.mp4", dir / "song.mp4",
      Do<const std::string&>([&](const std::string& address) { movie = address; }));
  Step();
  Succeeds(&N::Request_Study_Upload_Perform,
           Json_Req_Stury_Upload_Perform{user, avatar, 1, 1, "old", 0, movie, movie});
  Succeeds(&N::Request_Study_Change_Perform, 1, "new");
  const Json performance = Succeeds(&N::Request_Study_PerformList)["playerPerformances"].At(0);
  EXPECT_EQ(performance["title"].AsString(), "new");
  Net().Download(performance["movieUrl"].AsString(), dir / "again.mp4", {});
  // The download needs an open number of frames, so this steps until the file holds what was
  // uploaded.
  EXPECT_TRUE(StepUntil([&] { return files::Read(dir / "again.mp4") == "video"; }));

  Succeeds(&N::Request_Reload_All);
  EXPECT_TRUE(Account().IsNoti());
  Succeeds(&N::Request_Notice_List);
  const int message = Succeeds(&N::Request_Message_List)["postList"].At(0)["postIdx"].AsInt();
  // Read type 1 goes with a message index, and type 2 below with a question index.
  Succeeds(&N::Request_Help_Change_User_Read, message, 1);
  Succeeds(&N::Request_Message_Get_EPoint, message);
  Succeeds(&N::Request_Help_QnA_Add, "title", "question");
  Succeeds(&N::Request_Help_Change_User_Read,
           Succeeds(&N::Request_Help_QnA_List)["qnaList"].At(0)["qnaIdx"].AsInt(), 2);
  Succeeds(&N::Request_Player_AttendInfo);
  Succeeds(&N::Request_Reload_All);
  EXPECT_FALSE(Account().IsNoti());

  Succeeds(&N::Request_Player_Change_AvatarInfo, Json_Req_Player_Change_AvatarInfo{user, avatar, "Mia"});
  Succeeds(&N::Request_Player_Change_Avatar, Json_Req_Player_Avatar{user, avatar});
  // Removing the avatar and then the account comes last, since the calls above need both.
  Succeeds(&N::Request_Player_Delete_Avatar, Json_Req_Player_Avatar{user, avatar});
  Succeeds(&N::Request_Player_Resign);

  // Proves that the log records requests at all; with an empty log the checks below would pass
  // without meaning. This operation carried both passwords.
  ASSERT_THAT(Log(), HasSubstr("Request_Player_Change_Info"));
  for (const std::string& secret :
       Calls{kPassword, "new-secret-2", "kakao-key", session, server->Storage().key}) {
    EXPECT_THAT(Log(), Not(HasSubstr(secret)));
  }
}

TEST_P(ClientAndServer, ProgressAfterARestartIsWhatTheDeviceHadCredited) {
  JoinWithAvatar();
  // The seed is the flavour's value, so a failing series can be repeated exactly.
  std::mt19937 dice(static_cast<unsigned>(GetParam()));
  const auto roll = [&dice](int sides) { return static_cast<int>(dice() % sides); };

  for (int play = 0; play < 100; ++play) {
    LessonManager& flow = LessonManager::Instance();
    const bool game = roll(4) != 0;
    // Lessons run from 1 to 12; about three plays in four are games.
    flow.StartLesson(1, 1 + roll(kLessons), game ? kGame : roll(kGame));
    if (game)
      flow.StudyStart_Game(std::max(flow.CurStage, 1 + roll(3)), {});  // "Next" can skip a lost stage.
    Step();

    // Of six outcomes, 3 to 5 score and complete, 1 and 2 only run GameClearCheck, and 0 abandons
    // the play.
    const int outcome = roll(6);
    if (outcome >= 3) {
      flow.AddScore(1 + roll(9));
      // The condition is "game and below stage 3": such a play completes one stage, while a game
      // at stage 3 or another act completes the activity.
      game&& flow.CurStage < 3 ? flow.GameStageComplete({}, {}) : flow.ActivityComplete();
    } else if (outcome >= 1) {
      flow.GameClearCheck();
    }  // Else the child goes home, and the play never ends.
    Step();

    // A copy, taken before the server's answer overwrites the account.
    const StudyInfo credited = Account().Info;
    // Restarts after plays 24, 49, 74 and 99; the other rounds only fetch the study list again.
    if (play % 25 == 24) {
      Restart();
      Launch();
      LoadAccount();
    } else {
      Succeeds(&NetworkManager::Request_Study_List);
    }
    // Stops at the first difference, because later plays build on this progress.
    ASSERT_EQ(Describe(Account().Info), Describe(credited)) << "after play " << play;
  }
  // Equal progress would prove little if no play had ever earned a point.
  EXPECT_GT(Account().Info.sumLpoint, 0);
}

}  // namespace
}  // namespace lyrabee::test
