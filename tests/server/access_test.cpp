/*
 * Sends requests to a running server as its owner, as another account and as devices that are not
 * signed in, and checks who is let through. The fixture first fills the owner's account, so that
 * the requests in its two tables name things that exist. Tests that expect a refusal compare the
 * text from Everything before and after, which catches a change made behind a failing code. Later
 * tests cover the error table, the forms of login and what resigning removes.
 */
#include "base/files.h"
#include "base/text.h"
#include "server/server_fixture.h"

namespace lyrabee::test {
namespace {

// Access checks ask for a code above this one, so a request turned down merely as malformed does
// not count as refused for its sender.
constexpr int kBadRequest = 10;
constexpr int kUnknownSession = 101;
constexpr int kNotSignedIn = 102;
constexpr int kWrongPassword = 104;

/// An account that owns one of everything, each with index 1, and a second one that owns nothing.
class AccessTest : public ServerTest {
 protected:
  // The order fixes the numbers used in the tests: the owner joins first and becomes user 1, the
  // guest user 2. The tables and kPerformance are declared further down, but members are
  // initialised before this body runs.
  AccessTest() {
    owner.JoinByEmail("owner@example.org", "honey-2026");
    owner.MakeAvatar("Mia");
    owner.StartPlay(1, 1, 1);
    owner.Post("/study/upload-performance", kPerformance);
    owner.Post("/help/add-qna", R"({"title":"a","question":"b"})"_json);
    other.JoinAsGuest();
  }

  // Joins the answers of seven lists into one text, so that two states can be compared with a
  // single equality. Reading must not alter what the lists say, or the comparison would fail by
  // itself.
  std::string Everything(ApiClient& client) const {
    std::string all;
    for (const char* list : {"/study/list", "/player/avatar-list", "/study/performance-list", "/message/list",
                             "/help/qna-list", "/reload/all", "/rank/list"}) {
      all += client.Post(list).Dump() + "\n";
    }
    return all;
  }

  // Must stay above kAboutThings, which copies it: members are initialised in the order of their
  // declaration.
  const Json kPerformance =
      R"({"avatarIdx":1,"step":1,"lesson":1,"title":"t","shareYn":0,"movieUrl":"m","thumbUrl":"t"})"_json;

  /// Requests that name one of the owner's things.
  const std::vector<Json::Member> kAboutThings{
      {"/study/end", R"({"playIdx":1,"lpoint":5,"nextStage":0})"_json},
      {"/study/upload-performance", kPerformance},
      {"/study/change-performance", R"({"songmovieIdx":1,"title":"new"})"_json},
      {"/message/get-epoint", R"({"postIdx":1})"_json},
      {"/help/change-userread", R"({"msgQnaIdx":1,"readType":1})"_json},
      {"/help/change-userread", R"({"msgQnaIdx":1,"readType":2})"_json},
      {"/player/change-avatarinfo", R"({"avatarIdx":1,"avatarName":"new"})"_json},
      {"/player/choose-avatar", R"({"avatarIdx":1})"_json},
      {"/player/del-avatar", R"({"avatarIdx":1})"_json},
  };
  /// Requests that name only the account.
  const std::vector<Json::Member> kAboutAccount{
      {"/player/make-avatar",
       R"({"avatarName":"n","character":2,"head":4,"face":4,"body":4,"imgUrl":""})"_json},
      {"/player/change-kidinfo", R"({"kidName":"n","kidAge":"5","kidSex":"F"})"_json},
      {"/player/check-id-pwd", R"({"password":"honey-2026"})"_json},
      {"/player/change-userinfo", R"({"password":"honey-2026","newpassword":"new"})"_json},
      {"/study/start", R"({"step":3,"lesson":33,"act":7,"stage":0})"_json},
      {"/study/change-studytype", R"({"studyTypeLesson":2,"studyTypeActivity":2})"_json},
      {"/help/add-qna", R"({"title":"c","question":"d"})"_json},
      {"/player/avatar-list", {}},
      {"/player/attendinfo", {}},
      {"/study/list", {}},
      {"/study/performance-list", {}},
      {"/notice/list", {}},
      {"/message/list", {}},
      {"/help/qna-list", {}},
      {"/reload/all", {}},
      {"/rank/list", {}},
      {"/player/resign", {}},
  };

  ApiClient owner = Device("one");
  ApiClient other = Device("two");
};

// Four senders claim the owner's user number: one without a session, one with an invented session,
// one with a session but no login, and one properly signed in to the other account.
TEST_F(AccessTest, OnlyTheOwnerMayTouchAnAccountOrItsThings) {
  const std::string before = Everything(owner) + Everything(other);
  ApiClient no_session = Device("three");
  ApiClient made_up_session = Device("three");
  made_up_session.session = "guess";
  ApiClient not_signed_in = Device("three");
  not_signed_in.StartSession();
  // A copy, so that giving it the owner's number on the next line leaves the other client as it
  // was.
  ApiClient impostor = other;
  no_session.user = made_up_session.user = not_signed_in.user = impostor.user = owner.user;

  for (const auto* requests : {&kAboutThings, &kAboutAccount}) {
    for (const auto& [path, body] : *requests) {
      SCOPED_TRACE(path);
      EXPECT_EQ(no_session.CodeOf(path, body), kUnknownSession);
      EXPECT_EQ(made_up_session.CodeOf(path, body), kUnknownSession);
      EXPECT_EQ(not_signed_in.CodeOf(path, body), kNotSignedIn);
      EXPECT_GT(impostor.CodeOf(path, body), kBadRequest);
    }
  }
  // Here the other account uses its own number and is refused only because the things belong to
  // the owner. The account table is left out, since those requests are valid for any account.
  for (const auto& [path, body] : kAboutThings) EXPECT_GT(other.CodeOf(path, body), kBadRequest) << path;
  // These need a session but no login. They are sent without fields, so the missing session has to
  // be reported ahead of the missing fields.
  for (const char* path : {"/session/check", "/player/check-sns-account", "/player/check-email",
                           "/player/check-id", "/player/join"}) {
    EXPECT_EQ(no_session.CodeOf(path), kUnknownSession) << path;
  }
  EXPECT_EQ(Everything(owner) + Everything(other), before);

  // It was the sender that was refused, not the request.
  for (const auto* requests : {&kAboutThings, &kAboutAccount}) {
    // Now the requests take effect, so the order of the tables matters. The avatar is deleted
    // after the requests that need it, the password is checked before it is changed, and resigning
    // comes last, because nothing would be answered after it.
    for (const auto& [path, body] : *requests) EXPECT_EQ(owner.CodeOf(path, body), kOk) << path;
  }
}

TEST_F(AccessTest, DamagedBodiesGetAFailingCodeAndChangeNothing) {
  const std::string before = Everything(owner);
  for (const auto* requests : {&kAboutThings, &kAboutAccount}) {
    for (const auto& [path, body] : *requests) {
      // Spoils one field at a time and leaves the others valid, so the failing code can only come
      // from that field.
      for (const auto& [key, value] : body.Members()) {
        // The length given with "a\0b" keeps the zero byte, at which the text would otherwise end.
        // Among the numbers, 4'294'967'297 is 2^32 + 1: cut to 32 bits it would become 1, the
        // index of something that exists.
        const auto unfit = value.IsString()
                               ? std::vector<Json>{{}, 5, std::string(40'000, 'x'), std::string("a\0b", 3)}
                               : std::vector<Json>{{}, "1", 1.5, true, -1, 4'294'967'297};
        for (const Json& wrong : unfit) {
          // Set works on a copy, which keeps the table's own body whole for the next value.
          EXPECT_EQ(owner.CodeOf(path, Json(body).Set(key, wrong)), kBadRequest) << path << " " << key;
        }
      }
    }
  }
  // Left without its closing brace, as it serves both as a body cut short and as the beginning of
  // the longer ones.
  const std::string start = R"({"userIdx":1,"step":1,"lesson":2,"act":1,"stage":0)";
  // In turn: nothing, an array in place of an object, an unfinished object, a byte that is not
  // UTF-8, arrays nested 30,000 deep, and a valid object followed by 3 MB of spaces.
  for (const std::string& body :
       {std::string(), std::string("[1]"), start, start + ",\"x\":\"\xFF\"}",
        start + ",\"x\":" + std::string(30'000, '[') + std::string(30'000, ']') + "}",
        start + "}" + std::string(3'000'000, ' ')}) {
    EXPECT_EQ(owner.PostText("/study/start", body)["resultCode"].AsInt(), kBadRequest) << body.substr(0, 70);
  }
  // Step 1 has no lesson 27, so no play is begun and 0 comes back in place of its number.
  EXPECT_EQ(owner.StartPlay(1, 27, 1), 0);
  EXPECT_EQ(owner.CodeOf("/no/such-endpoint"), kBadRequest);
  EXPECT_EQ(Everything(owner), before);
}

TEST_F(AccessTest, TheErrorTableGivesEveryDeadEndAWayOut) {
  ApiClient stranger = Device("three");
  const Json table = stranger.PostText("/reload/resource", "{}")["errMessageList"];
  // Finds the table's entry for the code in an answer and returns its action, or -1 if the table
  // has no such code.
  const auto action_after = [&](const Json& answer) {
    for (const Json& entry : table.Items()) {
      if (entry["code"] == answer["resultCode"]) return entry["actionType"].AsInt();
    }
    return -1;
  };
  EXPECT_EQ(action_after(stranger.Post("/study/list")), 2);
  EXPECT_EQ(action_after(owner.PostText("/study/list", "nonsense")), 1);
  EXPECT_EQ(action_after(other.Post("/player/avatar-list", R"({"userIdx":1})"_json)), 1);
  EXPECT_EQ(action_after(owner.Post("/player/check-id-pwd", R"({"password":"no"})"_json)), 0);

  // The address was registered in small letters, so it must be found whatever the case. Its code
  // is not in the table, which leaves the message in the answer itself to tell the user.
  const Json taken = other.Post("/player/check-id", R"({"userId":"OWNER@example.org"})"_json);
  EXPECT_EQ(taken["resultMessage"].AsString(), "이미 등록된 email 이 있습니다.");
  EXPECT_EQ(action_after(taken), -1);
}

TEST_F(AccessTest, EachFormOfLoginNeedsItsProof) {
  ApiClient stranger = Device("three");
  const auto login = [&](const Json& fields) {
    return stranger.CodeOf("/session/login", stranger.LoginRecord(fields));
  };
  // Without a session, logins by device or by sns key fail before the account is considered, while
  // those by e-mail get as far as the password.
  EXPECT_EQ(login(R"({"userIdx":1,"deviceId":"one"})"_json), kUnknownSession);
  EXPECT_EQ(login(R"({"sns":"T","snsUserKey":"two"})"_json), kUnknownSession);
  EXPECT_EQ(login(R"({"userEmail":"owner@example.org","userPassword":"honey"})"_json), kWrongPassword);
  EXPECT_EQ(login(R"({"userEmail":"two@guest.invalid"})"_json), kWrongPassword);
  // The quotes are taken as part of an address, which no account has.
  EXPECT_EQ(login(R"({"userEmail":"' OR ''='"})"_json), 146);
  EXPECT_EQ(stranger.session, "");

  EXPECT_EQ(stranger.StartSession(), 0);
  // The session belongs to device three, so naming device one in the body does not open the
  // owner's account.
  EXPECT_EQ(login(R"({"userIdx":1,"deviceId":"one"})"_json), kNotSignedIn);
  EXPECT_EQ(login(R"({"sns":"K","snsUserKey":"two"})"_json), 146);
  EXPECT_EQ(stranger.CodeOf("/player/check-sns-account", R"({"sns":"K","snsUserKey":"two"})"_json), kOk);
  EXPECT_EQ(stranger.CodeOf("/player/check-sns-account", R"({"sns":"T","snsUserKey":"two"})"_json), 327);
  EXPECT_EQ(login(R"({"sns":"T","snsUserKey":"two"})"_json), kOk);
  // StartSession returned 0 for this device above. The login has bound the device to the guest's
  // account, so a new client with the same device is now signed in by starting a session.
  EXPECT_EQ(Device("three").StartSession(), other.user);

  // An e-mail login needs no session, and binds the device anew.
  stranger.session = "";
  EXPECT_EQ(login(R"({"userId":"owner@example.org","userPassword":"honey-2026"})"_json), kOk);
  EXPECT_EQ(stranger.CodeOf("/study/list", R"({"userIdx":1})"_json), kOk);
  EXPECT_EQ(Device("three").StartSession(), owner.user);

  // The password must not stand as plain text in the files listed from the data folder.
  for (const std::string& file : files::ListFiles(options.data)) {
    EXPECT_FALSE(text::Contains(files::Read(file).value(), "honey-2026")) << file;
  }
}

TEST_F(AccessTest, ResigningTakesAllOfTheAccountAndNothingOfAnother) {
  const std::string own = server->Address() + "/upload/Profile/own.png";
  const std::string borrowed = server->Address() + "/upload/Profile/borrowed.png";
  other.Upload("/upload/Profile/own.png", "png", server->Storage().key);
  other.Upload("/upload/Profile/borrowed.png", "png", server->Storage().key);
  owner.MakeAvatar("Theirs", borrowed);
  other.MakeAvatar("Own", own);
  // The highest avatar number given out so far. It is kept to show at the end that a deleted
  // number does not come back.
  const int last_avatar = other.MakeAvatar("Borrowed", borrowed);
  // A second session of the same account, which resigning through the first must sign out too.
  ApiClient second_session = Returning("two");

  ASSERT_EQ(other.CodeOf("/player/resign"), kOk);
  EXPECT_EQ(second_session.CodeOf("/study/list"), kNotSignedIn);
  EXPECT_EQ(other.CodeOf("/session/login", other.LoginRecord(R"({"userIdx":2})"_json)), kNotSignedIn);
  EXPECT_EQ(Device("two").StartSession(), 0);
  // Only the resigned account used this picture, so it goes. The borrowed one is also on the
  // owner's avatar and has to stay.
  EXPECT_EQ(Fetch(own).status, 404);
  EXPECT_EQ(Fetch(borrowed).status, 200);

  ApiClient again = Guest("two");
  // Numbers are not used again, so anything that still holds an old one cannot reach the
  // newcomer's account or avatar.
  EXPECT_GT(again.user, other.user);
  EXPECT_GT(again.MakeAvatar("New"), last_avatar);
}

}  // namespace
}  // namespace lyrabee::test
