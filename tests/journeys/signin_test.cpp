/*
 * Drives the sign-in scene by taps, typing and keys, and checks both what is shown and what is
 * sent. The app talks to a local server through app.proxy, where a test queues a one-time reply
 * for a path before the step that sends the request; a second proxy takes the place of Naver's
 * service. The fixture waits for the sign-in board and drops the start-up requests, and SignOut
 * does so again between two sign-ins. PathsUntilLoaded therefore lists only what was sent since,
 * while LastBody still finds requests that have been taken.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "core/account/account_manager.h"
#include "core/account/global.h"
#include "core/net/network_manager.h"
#include "engine/scenes.h"
#include "journeys/journey.h"
#include "platform/simulated_machine.h"
#include "shell/kit/boards.h"
#include "shell/overlay/common_ui.h"
#include "signin/auth/form_fields.h"
#include "signin/providers/attribution_manager.h"
#include "support/api_client.h"

// The sign-in scene, by pointer and keyboard.

namespace lyrabee::test {
namespace {

using namespace Container;
using namespace Veltrano_Auth;
using driver::Target;
using platform::Key;
using testing::ElementsAre;
using testing::IsEmpty;
using Answer = platform::QueuedAnswers::Kind;

constexpr const char* kEmail = "mina@example.com";
constexpr const char* kPassword = "honey-123";

class SignIn : public testing::Test {
 protected:
  explicit SignIn(VersionState flavour = VersionState::GLOBAL)
      : app({.settings = {.flavour = flavour, .addresses = {.naver_api_url = naver.Address()}},
             .with_proxy = true}) {
    // Written before the wait for the board. The one test here without this fixture has to set the
    // same three flags itself.
    for (const char* key :
         {GLOBAL::SAVE_PUSH_AGREE, GLOBAL::SAVE_VIEW_SPLASH, GLOBAL::SAVE_PERMISSION_AGREE}) {
      app.Machine().preferences.SetInt(key, 1);
    }
    app.UntilReady("Board/SignIn");
    app.TakeRequests();
  }

  // The pause lets a panel or a quick reply appear before the next line looks for it. Sign-ins
  // whose requests are listed by PathsUntilLoaded use app.Tap instead, since the extra time could
  // run past the loading that it waits to see.
  void Choose(const Target& target) {
    app.TapWhenReady(target);
    app.Wait(0.2);
  }
  void Fill(const Target& field, const std::string& text) {
    app.TapWhenReady(field);
    app.Type(text);
  }
  // Needs the pointer only for the first field: Enter there leads on to the password, and Enter in
  // the password sends the form.
  void TypeCredentials(const std::string& password = kPassword) {
    Fill("Board/Email", kEmail);
    app.Key(Key::kEnter);
    app.Type(password);
    app.Key(Key::kEnter);
    app.Wait(0.3);
  }
  // Joins straight through the proxy under another device's id, so the account exists on the
  // server while the app under test knows nothing of it.
  void HaveAccount() { ApiClient(app.proxy->Address(), "another-device").JoinByEmail(kEmail, kPassword); }
  void AgreeAndJoin() {
    for (const char* control : {"Consents/All", "Adult", "Submit/Ready"}) Choose(control);
  }
  // Works only after a sign-in that has led to the avatar scene. It logs out by a direct call, not
  // by the pointer, and empties the record so that the next list starts with the next tap.
  void SignOut() {
    app.UntilScene(GLOBAL::SCENE_AVATAR);
    CommonUI::Instance().Logout();
    app.UntilReady("Board/SignIn");
    app.TakeRequests();
  }
  // Stops as soon as loading begins and keeps the last segment of each path, so "/session/login"
  // is listed as "/login". The list holds the requests in the order they were sent.
  std::vector<std::string> PathsUntilLoaded() {
    app.Until([] { return Scenes::IsLoading(); }, "the scene's end");
    std::vector<std::string> paths;
    for (const auto& request : app.TakeRequests())
      paths.push_back(request.path.substr(request.path.rfind('/')));
    return paths;
  }
  // A later match replaces an earlier one, and the result stays null if no path matches; tests use
  // that null to show that nothing was sent. Earlier steps of the same test count too, so a body
  // found here need not come from the latest tap.
  Json LastBody(const std::string& path) const {
    Json body;
    for (const auto& request : app.Requests()) body = request.path.ends_with(path) ? request.body : body;
    return body;
  }

  // Must stay above app: members are built in this order, and app's settings take the address of
  // this proxy.
  ScriptedProxy naver;
  Journey app;
};

class DomesticSignIn : public SignIn {
 protected:
  DomesticSignIn() : SignIn(VersionState::DOMESTIC) {}
};

TEST_F(SignIn, AGuestJoinsOnceAndIsKnownAfterwards) {
  EXPECT_FALSE(app.Shows("Board/Kakao"));
  Choose("Country/Open");
  Choose("Country//Kor");
  // With no App_IDX the sign-in has to ask for "/start" first. The second sign-in below finds it
  // filled and goes without.
  NetworkManager::Instance().App_IDX.clear();
  app.Tap("Board/Guest");
  EXPECT_THAT(PathsUntilLoaded(), ElementsAre("/start", "/check-sns-account", "/join", "/login"));
  // The country picked above arrives as "KR". The device's id serves a guest as the key and as the
  // first part of the user id, which is how the second tap finds the same account without another
  // join.
  EXPECT_EQ(
      LastBody("/player/join").Dump(),
      R"({"password":"","countryCode":"KR","name":"guest","userId":"simulated-device@guest.invalid",)"
      R"("telNo":"010-0000-0000","birth":"1999-12-12","sns":"T","snsUserKey":"simulated-device",)"
      R"("deviceId":"simulated-device","deviceInfo":"Simulated device","os":"Android","marketingAgreeYn":1})");
  const int user = AccountManager::Instance().UserID;
  SignOut();
  app.Tap("Board/Guest");
  EXPECT_THAT(PathsUntilLoaded(), ElementsAre("/check-sns-account", "/login"));
  EXPECT_EQ(AccountManager::Instance().UserID, user);
}

TEST_F(SignIn, AParentJoinsSignsOutAndSignsInAgain) {
  Choose("SignUp");
  Fill("EmailCheck/Email", kEmail);
  Choose("EmailCheck/Submit");
  // Going back after the check has passed must not let the address be changed: the field is
  // locked, and Next leads on to the form again.
  Choose("Join/Back");
  app.UntilReady("EmailCheck/Back");
  EXPECT_FALSE(app.Find("EmailCheck/Email").pressable) << "an address that has passed is locked";
  app.Tap("EmailCheck/Next");

  app.TapWhenReady("NameRow/Name");
  // A lone consonant is what an input method shows on the way to a whole syllable. The warning
  // already judges this unfinished text. The join below carries only the typed name, so the
  // composed syllable leaves nothing behind.
  app.Compose("ㄱ");
  EXPECT_TRUE(app.Shows("NameRow/Warning"));
  app.Compose("기");
  app.Type("김미나");
  // The Hangul letter is dropped by the field: the join below sends "honey-123".
  Fill("PasswordRow/Password", "honey한-123");
  Choose("Boxes/Terms");
  EXPECT_FALSE(app.Find("Join/Submit").pressable);
  Choose("Boxes/Privacy");
  // Two ticks are enough to submit, yet they are not all the consents. The one left out is why
  // marketingAgreeYn is 0 in the join below, while the Naver join, made with Consents/All, sends
  // 1.
  EXPECT_FALSE(app.Shows("All/Tick"));
  Choose("Join/Submit");
  Choose("ErrorPopup//OK");
  EXPECT_TRUE(LastBody("/player/join").IsNull()) << "not without the adult's tick";
  Choose("Adult");
  Choose("Submit/Ready");
  EXPECT_EQ(
      LastBody("/player/join").Dump(),
      R"({"password":"honey-123","countryCode":"US","name":"김미나","userId":"mina@example.com",)"
      R"("telNo":"010-0000-0000","birth":"1999-12-12","sns":"","snsUserKey":"",)"
      R"("deviceId":"simulated-device","deviceInfo":"Simulated device","os":"Android","marketingAgreeYn":0})");
  SignOut();

  TypeCredentials("wrong");
  Choose("ErrorPopup//OK");
  app.Tap(app.UntilReady("Board/Password").point + Vec2{150, 0});  // Behind the last letter.
  // "wrong" has five letters, so five backspaces from the end empty the field. With the caret
  // elsewhere, some would stay and spoil the password typed next.
  for (int i = 0; i < 5; ++i) app.Key(Key::kBackspace);
  app.Type(kPassword);
  Choose("Board/SignIn");
  app.UntilScene(GLOBAL::SCENE_AVATAR);
  EXPECT_EQ(AccountManager::Instance().Email, kEmail);
}

TEST_F(SignIn, ATakenAddressAndAFailedFirstSignInLeaveAWayOn) {
  HaveAccount();
  Choose("SignUp");
  Fill("EmailCheck/Email", kEmail);
  Choose("EmailCheck/Submit");
  EXPECT_TRUE(app.Shows("EmailCheck/Refused"));
  // A popup may or may not come with the refusal. If it does, it has to be closed before the panel
  // below it can be used.
  if (app.Shows("ErrorPopup")) Choose("ErrorPopup//OK");
  Choose("EmailCheck/Clear");
  EXPECT_FALSE(app.Shows("EmailCheck/Refused"));
  Choose("EmailCheck/Back");

  // The join itself goes through and only the first login after it fails, once with a result code
  // and once with a bare HTTP error. Each round needs its own address, because the first round's
  // account exists by the time the second one starts. Without a coded answer the way back leads
  // through the Welcome panel.
  for (const bool answered : {true, false}) {
    Choose("SignUp");
    Fill("EmailCheck/Email", answered ? "first@example.com" : "second@example.com");
    Choose("EmailCheck/Submit");
    Fill("NameRow/Name", "Mina");
    Fill("PasswordRow/Password", kPassword);
    app.proxy->Once("/session/login", answered ? Reply::Code(999, "No") : Reply::Status(500));
    AgreeAndJoin();
    Choose("ErrorPopup//OK");
    if (!answered) Choose("Welcome/Back");
    app.UntilReady("Main//SignIn");
  }
}

TEST_F(SignIn, ResultCodesLeadToTheirPanels) {
  HaveAccount();
  Choose("Board/SignIn");
  app.Until(Target::Text("Please enter your e-mail address."));
  Choose("ErrorPopup//OK");

  app.proxy->Once("/session/login", Reply::Code(146));
  TypeCredentials();
  // The address typed on the board is carried over into the check, so the parent need not type it
  // again.
  EXPECT_EQ(App::Root().FindDeep("EmailCheck")->GetInChildren<TextInput>()->Value(), kEmail);
  Choose("EmailCheck/Back");

  // Code 117 at login makes the app ask "/session/check". When that answers 146, the e-mail check
  // opens just as it did for a 146 from the login itself.
  app.proxy->Once("/session/login", Reply::ForwardAs(117));
  app.proxy->Once("/session/check", Reply::Code(146));
  Choose("Board/SignIn");
  Choose("EmailCheck/Back");

  app.proxy->Once("/session/login", Reply::Code(145));
  Choose("Board/SignIn");
  Choose("Dormant/ToLogin");
  // Drops the requests of the steps above, so that the list below holds only this last sign-in.
  app.TakeRequests();
  app.proxy->Once("/session/login", Reply::ForwardAs(117));
  Fill("Login//Email", kEmail);
  Fill("Login//Password", kPassword);
  app.Tap("Login//SignIn");
  // Here the check is left to the server and succeeds, so the app logs in a second time by itself.
  // The body looked at next is that second login's, which must still carry the password.
  EXPECT_THAT(PathsUntilLoaded(), ElementsAre("/login", "/check", "/login"));
  EXPECT_EQ(LastBody("/session/login")["userPassword"], kPassword);
}

TEST_F(SignIn, AnEnglishScreenShowsNoKoreanAndAKoreanOneKeepsItsOwnWords) {
  // Waits for a text that marks the panel as open and then searches the whole screen, so a Korean
  // label anywhere beside it fails the test and is reported with that text.
  const auto shown = [this](const std::string& text) {
    app.Until(Target::Text(text));
    EXPECT_THAT(app.KoreanTexts(), IsEmpty()) << "beside \"" << text << '"';
  };
  HaveAccount();
  app.proxy->Once("/session/login", Reply::Code(145));
  TypeCredentials();
  shown("Sign in");
  Choose("Dormant/ToLogin");
  // Sent with both fields empty, the form asks for the address first; the password is asked for
  // only once the address is there.
  Choose("Login//SignIn");
  shown("Please enter your e-mail address.");
  Choose("ErrorPopup//OK");
  Fill("Login//Email", kEmail);
  Choose("Login//SignIn");
  shown("Please enter your password.");
  Choose("ErrorPopup//OK");
  Choose("Login//Back");

  Choose("SignUp");
  Fill("EmailCheck/Email", "new@example.com");
  shown("Check e-mail");
  Choose("EmailCheck/Submit");
  shown("Join");
  Choose("Join/Back");
  shown("Check e-mail");
  Choose("EmailCheck/Back");

  Choose("Language/Open");
  Choose("Language//Kor");
  Choose("SignUp");
  EXPECT_TRUE(app.Shows(Target::Text("E-mail 인증 확인")));
}

TEST_F(SignIn, ALostPasswordIsReportedOrMailed) {
  Choose("Board/Forgot");
  Fill("FindPass/Email", kEmail);
  Choose("FindPass/Submit");
  EXPECT_TRUE(app.Shows("FindPass/Refused")) << "the local server sends no mail";
  Choose("ErrorPopup//OK");
  // Replaces the server's refusal for one request, so the same form, still filled in, can be seen
  // to succeed.
  app.proxy->Once("/player/search-password", Reply::Code(1));
  Choose("FindPass/Submit");
  EXPECT_EQ(LastBody("/player/search-password")["userId"], kEmail);
  Choose("MessagePopup//OK");
  app.UntilReady("Main//SignIn");
}

TEST_F(SignIn, NaverGivesAProfileOrNothingHappens) {
  Choose("Board/Naver");
  EXPECT_TRUE(app.Shows(Target::Text("Naver sign-in is not available on a desktop.")));
  // A refused token, a body without a profile and a profile with an empty id all have to end
  // without a sign-in. Each round queues its own token and its own reply, as both are used up by
  // one tap.
  for (const Reply& reply :
       {Reply::Status(401), Reply::Body("{}"), Reply::Body(R"({"response":{"id":""}})")}) {
    naver.Once("/v1/nid/me", reply);
    app.Machine().answers.Queue(Answer::kNaver, "token");
    Choose("Board/Naver");
  }
  // Index 2 is the third request, so this also shows that all three rounds reached the service.
  // The app's own server was never asked about an account.
  EXPECT_THAT(naver.TakeRequests().at(2).headers,
              testing::Contains(testing::Pair("Authorization", "Bearer token")));
  EXPECT_TRUE(LastBody("/player/check-sns-account").IsNull());

  naver.Once("/v1/nid/me", Reply::Body(R"({"response":{"id":"n7","email":"n@example.com","name":"미나"}})"));
  app.Machine().answers.Queue(Answer::kNaver, "token");
  Choose("Board/Naver");
  // Nothing is typed here: the address and the name come from the profile. A Naver join also needs
  // no password, so that row is missing.
  Choose("EmailCheck/Submit");
  EXPECT_FALSE(app.Shows("PasswordRow"));
  AgreeAndJoin();
  app.UntilScene(GLOBAL::SCENE_AVATAR);
  const Json join = LastBody("/player/join");
  EXPECT_EQ(
      Json::Array({join["sns"], join["snsUserKey"], join["userId"], join["name"], join["marketingAgreeYn"]})
          .Dump(),
      R"(["N","n7","n@example.com","미나",1])");
}

TEST(SignInKeys, TheNaverSecretAndTheAttributionKeyComeFromTheSettingsAndStayOutOfTheLog) {
  Settings settings{.addresses = {.naver_client_secret = "naver-secret-7", .analytics_dev_key = "dev-key-7"}};
  Journey app({.settings = settings});
  // Shared with the listener, so the text stays alive for as long as the listener does, even if
  // the test ends early.
  const auto logged = std::make_shared<std::string>();
  log::SetListener([logged](log::Level /*level*/, std::string_view line) { *logged += line; });
  for (const char* key : {GLOBAL::SAVE_PUSH_AGREE, GLOBAL::SAVE_VIEW_SPLASH, GLOBAL::SAVE_PERMISSION_AGREE}) {
    app.Machine().preferences.SetInt(key, 1);
  }
  app.TapWhenReady("Board/Naver");
  app.Machine().answers.Queue(Answer::kNaver, "fail");
  app.TapWhenReady("Board/Naver");
  app.Wait(0.5);
  log::SetListener({});
  EXPECT_EQ(AttributionManager::Instance().DevKey, "dev-key-7");
  // Shows that the listener did hear the Naver start-up; without this, an empty log would pass the
  // search for the secrets.
  EXPECT_NE(logged->find("NaverOauth Init"), std::string::npos);
  for (const char* secret : {"naver-secret-7", "dev-key-7"}) {
    EXPECT_EQ(logged->find(secret), std::string::npos) << secret << " is in the log";
  }
}

TEST_F(DomesticSignIn, KakaoJoinsAndReturnsWithoutItsKeyInTheLog) {
  for (const char* hidden : {"Board/Guest", "Country", "Language"}) EXPECT_FALSE(app.Shows(hidden)) << hidden;
  Choose("Board/Kakao");
  // The part before the slash is the key. Without one, the answer is dropped even though an
  // address follows, and no request goes out; the unanswered tap before it sent none either.
  app.Machine().answers.Queue(Answer::kKakao, "/nobody@example.com");
  Choose("Board/Kakao");
  EXPECT_TRUE(app.TakeRequests().empty());

  // The word null after the slash stands for no address. It must not land in the form, where the
  // typed address alone is expected.
  app.Machine().answers.Queue(Answer::kKakao, "kakao-key/null");
  Choose("Board/Kakao");
  Fill("EmailCheck/Email", kEmail);
  Choose("EmailCheck/Submit");
  Fill("NameRow/Name", "미나");
  AgreeAndJoin();
  EXPECT_EQ(LastBody("/player/join")["email"], kEmail);
  EXPECT_EQ(LastBody("/player/join")["sns"], "K");
  SignOut();

  const auto logged = std::make_shared<std::string>();
  log::SetListener([logged](log::Level /*level*/, std::string_view line) { *logged += line; });
  app.Machine().answers.Queue(Answer::kKakao, "kakao-key");
  app.Tap("Board/Kakao");
  EXPECT_THAT(PathsUntilLoaded(), ElementsAre("/check-sns-account", "/login"));
  log::SetListener({});
  // The success line has to be present, so that the missing key means it was left out and not that
  // nothing was logged.
  EXPECT_THAT(*logged,
              testing::AllOf(testing::HasSubstr("Login_Success : "), Not(testing::HasSubstr("kakao-key"))));
}

TEST_F(SignIn, FieldsAcceptWhatTheirRulesSay) {
  Node& form = Scenes::ActiveRoot().Add("Form");
  const Ref<Node> warning = form.Add("Warning");
  // Makes a new field on each call, since every rule listens to a field of its own. The warning
  // node, by contrast, is shared and shows the verdict on the text set last.
  const auto input = [&] { return kit::TextField(form, "Field", {}); };
  auto& email = input().Attach<Auth_InputCheck_Email>({.Obj_Comment = warning});
  auto& name = input().Attach<Auth_InputCheck_Name>({warning});
  auto& phone = input().Attach<Auth_InputCheck_Phone>({warning});
  auto& birth = input().Attach<Auth_InputCheck_Age>({warning, form.Add<Button>("Check"), form.Add("Cover")});
  std::string labels;
  // Twenty times eleven characters make 220. With "com" at the end this is a long but valid
  // domain; with "!" the same run has to be refused.
  for (int i = 0; i < 20; ++i) labels += "abcdefghij.";

  struct Case {
    Auth_InputCheck& field;
    std::vector<std::string> right;
    std::vector<std::string> wrong;
  };
  // The pairs sit on the limits: 255 passes and 256 fails as the last part of an IP address, and a
  // name may have 20 letters but not 21. In a birth date, month and day are judged separately, so
  // 20000231 passes while month 13, month 00 and day 32 do not.
  for (const Case& rule : std::vector<Case>{
           {email,
            {"a@bc.de", "미나.kim@mail.example.info", "ab@10.0.0.255", "ab@" + labels + "com"},
            {"1@bc.de", "a+b@cd.ef", "ab@c.de", "ab@1c.de", "ab@cd.museum", "ab@1.2.3.256",
             "ab@" + labels + "!"}},
           {name,
            {"Mina", "김미나", std::string(20, 'a')},
            {"Mina Kim", "M1", "ㄱ", std::string(21, 'a'), ""}},
           {phone, {"01012345678", "0161234567"}, {"010-1234-5678", "01212345678"}},
           {birth, {"19991231", "20000231"}, {"19991301", "19990001", "19990132", "1999123"}}}) {
    for (const bool right : {true, false}) {
      for (const std::string& text : right ? rule.right : rule.wrong) {
        rule.field.Input_Text->SetValue(text);
        EXPECT_EQ(warning->IsActive(), !right) << text;
      }
    }
  }

  // The order matters: the refused date leaves the popup that is awaited below, and the accepted
  // one stays in the field for the record. There "20071205" becomes "2007-12-5", without the zero
  // before the day.
  for (const auto& [date, adult] : {std::pair{"20080101", false}, {"20071205", true}}) {
    birth.Input_Text->SetValue(date);
    birth.OnClick_Check();
    EXPECT_EQ(birth.IsDone, adult) << date;
  }
  app.Until("ErrorPopup//OK");
  EXPECT_THAT(app.KoreanTexts(), IsEmpty()) << "the refusal of a child";
  Json_Req_Player_Join record;
  birth.WirteJsonData(record);
  EXPECT_EQ(record.birth, "2007-12-5");
}

}  // namespace
}  // namespace lyrabee::test
