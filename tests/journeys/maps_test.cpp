/*
 * Walks through the main map, the lesson maps and the activity map as a guest or a member, and
 * checks what they lock, show, play and send. A member's history is written to the server through
 * the API client before the app gets to the main map, so the maps find it when they first load.
 * Scripted replies for the greetings must also be set before that. Requests and sounds are taken
 * out of their records, so that a later check sees only what came since.
 */
#include <gmock/gmock.h>

#include "core/account/account_manager.h"
#include "core/account/setting_manager.h"
#include "core/content/data_manager.h"
#include "driver/play.h"
#include "journeys/journey.h"
#include "platform/simulated_machine.h"
#include "shell/overlay/common_ui.h"
#include "shell/scenes/main_panel.h"
#include "support/api_client.h"

// The main map, the lesson maps and the activity map.

namespace lyrabee::test {
namespace {

using namespace Container;
using driver::Target;
using platform::Key;
using testing::Contains;
using testing::ElementsAre;

AccountManager& Account() { return AccountManager::Instance(); }

/// Starts the app as a member's device does, and waits for the main map. `history` runs before that.
void LaunchAsMember(Journey& app, const std::function<void(ApiClient&)>& history = {}) {
  // The member joins through the proxy, so the journey must be set up with one; without it the
  // pointer is null.
  ApiClient member(app.proxy->Address());
  member.JoinByEmail("parent@example.org", "honey1234");
  member.MakeAvatar("Mina");
  if (history) history(member);
  platform::Preferences& preferences = app.Machine().preferences;
  for (const char* key : {GLOBAL::SAVE_PUSH_AGREE, GLOBAL::SAVE_VIEW_SPLASH, GLOBAL::SAVE_AUTO_LOGIN}) {
    preferences.SetInt(key, 1);
  }
  for (const char* name :
       {GLOBAL::SAVE_TUTORIAL_MAIN, GLOBAL::SAVE_TUTORIAL_LESSON, GLOBAL::SAVE_TUTORIAL_ACT}) {
    // Tutorials are remembered for each user, so the key begins with the user's number: user 7
    // gets 7 and then the name. The keys above belong to the device.
    preferences.SetInt(std::to_string(member.user) + name, 1);
  }
  app.Until("MainMap");
}

/// Turns away the notices and the attendance card that greet a member.
void SkipGreetings(Journey& app) {
  // These replies hold for every request, so the greetings stay away on later visits to the map
  // too. Call this before LaunchAsMember, as the main map asks for both when it first opens.
  app.proxy->Always("/notice/list", Reply::Code(1));
  app.proxy->Always("/player/attendinfo", Reply::Code(146));
}

void Finish(ApiClient& member, int lesson, int activities) {
  for (int act = 1; act <= activities; ++act) {
    // Activities count from 1 but ActivityIndex from 0, hence the 1 added. A game counts as
    // cleared only at its last stage; the other activities are sent with stage 0.
    const int stage = act == 1 + ActivityIndex::Game ? GLOBAL::GAME_STAGE_COUNT : 0;
    member.EndPlay(member.StartPlay(1, lesson, act, stage), 2);
  }
}

// Only for a lesson that is not on the device yet: one that is there opens without the question,
// and the wait for it would fail.
void OpenFirstTime(Journey& app, const Target& lesson) {
  app.TapWhenReady(lesson);
  app.TapWhenReady("ChoicePopup//OK");
  app.Until("Download");
  app.UntilGone("Download");
}

/// The islands float, so they are never "ready".
void OpenStep(Journey& app, int step) {
  app.Wait(0.5);
  app.Tap("MainMap/Step" + std::to_string(step));
  app.Until("LessonMap");
}

void ShowMainMapAgain() {
  App::Root().GetInChildren<Container_Panel_Main>()->ChangeState(Container_Main_State::MainMap);
}

std::string FaceOfLesson(Journey& app, int lesson) {
  const std::string picture = app.Find("Lesson" + std::to_string(lesson) + "/Face/Picture").picture;
  // The kind of face follows the last dash, so a name that ends in -begun gives begun. Without a
  // dash, npos + 1 is 0 and the whole name comes back.
  return picture.substr(picture.rfind('-') + 1);
}

/// A letter for each activity: Done, Locked or open.
std::string ActivityMarks(Journey& app) {
  std::string marks;
  for (const std::string name : {"Sound", "Word", "Story", "Game", "Book", "Song", "Performance"}) {
    const std::string face = "Activities/" + name + "/Face/";
    // Done is asked first and wins over Lock. DDDoLLL thus means three done, the game open and the
    // last three locked.
    marks += app.Shows(face + "Done") ? 'D' : app.Shows(face + "Lock") ? 'L' : 'o';
  }
  return marks;
}

// Taking the sounds empties the record, so a call tells only what has started since the one
// before.
std::vector<std::string> SoundsStarted(Journey& app) {
  std::vector<std::string> names;
  for (const auto& sound : app.TakeSounds()) names.push_back(sound.name);
  return names;
}

TEST(Maps, DownloadsALessonOnlyWithConsentAndSurvivesAFailure) {
  Journey app({.with_proxy = true});
  EnterAsGuest(app);
  OpenStep(app, 1);
  const auto is_there = [] { return DataManager::Instance().IsDownLoadedLesson(1, 1); };

  app.Tap("Lesson1");
  app.TapWhenReady("ChoicePopup//Cancel");
  app.UntilGone("ChoicePopup");
  EXPECT_EQ(app.Requests().back().method, "HEAD");

  // This failure meets the first request after the tap, so the error comes in place of the
  // question.
  app.proxy->Once("S1-L1.zip", Reply::Status(500));
  app.Tap("Lesson1");
  app.TapWhenReady("ErrorPopup//OK");

  app.Tap("Lesson1");
  app.UntilReady("ChoicePopup//OK");
  // Set only once the question is up: any earlier, the request that comes before the question
  // would use up this single reply, and the download would not be cut.
  app.proxy->Once("S1-L1.zip", Reply::Forward().Cut());
  app.Tap("ChoicePopup//OK");
  app.Wait(2);
  EXPECT_TRUE(app.Shows("LessonMap") && !app.Shows("Download") && !is_there());

  app.Tap("Lesson1");
  app.TapWhenReady("ChoicePopup//OK");
  app.Until(Target::Text("Decompression..."));
  EXPECT_EQ(app.Find("Download//Percent").text, "100%");
  // The back key must not break off the unpacking; the activity map opens all the same.
  app.Key(Key::kBack);
  app.Until("ActMap");
  EXPECT_TRUE(is_there() && !app.Shows("Download"));

  app.Key(Key::kBack);
  app.TakeRequests();
  app.Tap("Lesson1");
  EXPECT_TRUE(app.Shows("ActMap"));
  EXPECT_TRUE(app.TakeRequests().empty());
}

TEST(Maps, LockWhatTheStudyOrderHasNotReached) {
  // What the maps must show under one study order: 1 opens things in turn, 2 leaves everything
  // open.
  struct Case {
    int order;
    const char* third_lesson;
    const char* next_step;
    const char* activities;
  };
  for (const Case& test : {Case{1, "locked", "locked", "DDDoLLL"}, Case{2, "new", "new", "DDDoooo"}}) {
    const bool is_free = test.order == 2;
    Journey app({.with_proxy = true});
    SkipGreetings(app);
    LaunchAsMember(app, [&](ApiClient& member) {
      // Lesson 1 is done and lesson 2 is left before its fourth activity, the game. Ten activities
      // at 2 points each make the 20 points expected below.
      Finish(member, 1, 7);
      Finish(member, 2, 3);
      member.Post("/study/change-studytype",
                  Json::Object({{"studyTypeLesson", test.order}, {"studyTypeActivity", test.order}}));
    });

    OpenStep(app, 2);
    EXPECT_EQ(FaceOfLesson(app, 1), test.next_step);
    app.Tap("LessonMap/Back");
    OpenStep(app, 1);
    EXPECT_THAT((std::array{FaceOfLesson(app, 1), FaceOfLesson(app, 2), FaceOfLesson(app, 3)}),
                ElementsAre("complete", "begun", test.third_lesson));
    EXPECT_TRUE(app.Shows("Lesson2Halo") && !app.Shows("Lesson1Halo"));
    EXPECT_EQ(app.Find("LessonMap//Points").text, "20");
    if (!is_free) {
      app.Tap("Lesson3");
      app.Until("Lesson3/Tooltip");
    }

    OpenFirstTime(app, "Lesson2/Face");
    EXPECT_EQ(ActivityMarks(app), test.activities);
    EXPECT_TRUE(app.Shows("Story/Marker") && app.Shows("ActMap/Earlier"));
    // The way on leads to lesson 3, which is locked when the lessons go in turn.
    EXPECT_EQ(app.Shows("ActMap/Later"), is_free);
    app.Tap("Activities/Song");
    app.Step();
    EXPECT_EQ(app.BodiesSentTo("/study/start").size(), is_free ? 1 : 0);
  }
}

TEST(Maps, ActivityMapPlaysTheSongAndAsksForTheDevices) {
  Journey app;
  EnterAsGuest(app);
  // A guest has finished nothing, so without free study the performance, the last activity, would
  // be locked.
  Account().IsActFreeStudy = true;
  OpenStep(app, 1);
  EXPECT_THAT(SoundsStarted(app), testing::IsSupersetOf({"music-map", "music-lessons"}));
  OpenFirstTime(app, "Lesson1/Face");
  EXPECT_THAT(SoundsStarted(app), Contains(testing::StartsWith("song:")).Times(1));
  EXPECT_EQ(app.Find("Member").state, "Dance");
  EXPECT_FALSE(app.Shows("ActMap/Earlier") || app.Shows("Marker"));
  app.Tap("Music/Stop");
  EXPECT_EQ(app.Find("Member").state, "Still");

  // With the background music off, coming back to the map starts no song, but the play button
  // still does.
  SettingManager::Instance().Info.IsPlayBGM = false;
  app.Tap("ActMap/Back");
  app.Tap("Lesson1");
  app.Wait(0.5);
  EXPECT_THAT(SoundsStarted(app), testing::Each("tap"));
  app.Tap("Music/Play");
  EXPECT_THAT(SoundsStarted(app), Contains(testing::StartsWith("song:")));

  app.Machine().answers.Queue(platform::QueuedAnswers::Kind::kPermission, "denied");
  app.Tap("Activities/Performance");
  app.UntilReady("PermissionPopup//OK");
  EXPECT_TRUE(app.Shows(Target::Picture("shell/overlay/icon-camera")));
  app.Key(Key::kBack);
  app.Wait(1.5);
  EXPECT_TRUE(app.Shows("ActMap") && app.BodiesSentTo("/study/start").empty());
}

TEST(Maps, TutorialsShowUntilFinishedOnceAndGiveTheControlsBack) {
  Journey app;
  EnterAsGuest(app);
  for (const char* name :
       {GLOBAL::SAVE_TUTORIAL_MAIN, GLOBAL::SAVE_TUTORIAL_LESSON, GLOBAL::SAVE_TUTORIAL_ACT}) {
    // The key depends on the user, so the tutorials can be made new only after the guest has
    // entered.
    app.Machine().preferences.DeleteKey(Account().PreferenceKey(name));
  }
  Account().SNS = "";
  ShowMainMapAgain();
  app.Until("Tutorial/Pages/Step1");
  app.Wait(1);
  EXPECT_THAT(SoundsStarted(app), Contains("tutorial-steps"));
  app.Tap("Pages/Step1");
  EXPECT_TRUE(app.Shows("MainMap")) << "a lifted control is only shown";

  // Leaving in the middle does not count, and leaves nothing behind.
  ShowMainMapAgain();
  app.Wait(0.5);
  EXPECT_EQ(Target("Tutorial").FindAll().size(), 1);
  for (int page = 1; page <= 4; ++page) {
    EXPECT_TRUE(app.Shows("Page" + std::to_string(page)));
    app.Tap("Tutorial/Next");
  }
  EXPECT_FALSE(app.Shows("Tutorial"));

  OpenStep(app, 1);
  app.TapWhenReady("Tutorial/Skip");
  app.TapWhenReady("ChoicePopup//Cancel");
  app.UntilGone("ChoicePopup");
  OpenFirstTime(app, "Lessons/Lesson1/Face");
  app.Until("Tutorial/Pages/Sound");
  app.Key(Key::kBack);
  app.TapWhenReady("ChoicePopup//OK");
  app.TapWhenReady("LockPopup//Close");
  EXPECT_TRUE(app.Shows("Activities/Sound"));

  // Each map is now shown a second time, and its tutorial must not come back.
  for (const char* screen : {"LessonMap", "MainMap"}) {
    app.Key(Key::kBack);
    app.Wait(0.5);
    EXPECT_TRUE(app.Shows(screen) && !app.Shows("Tutorial") && !app.Shows("ChoicePopup")) << screen;
  }
}

TEST(Maps, CelebrateACompletedStepOnceAndMoveOn) {
  Journey app;
  EnterAsGuest(app);
  for (const auto& [step, afterwards] : {std::pair{2, "Roads/Step3"}, {3, "MainMap"}}) {
    CommonUI::Instance().ClearStep = step;
    CommonUI::Instance().MoveHome(Container_Main_State::ActMap);
    app.Until(Target::Text("Complete the Step " + std::to_string(step)));
    app.Wait(1);
    app.Key(Key::kBack);
    // Neither the back key nor this tap ends the celebration, which still stands after both.
    app.Tap("LessonMap/Back");
    EXPECT_TRUE(app.Shows("StepClear") && app.Shows("Roads/Step" + std::to_string(step)));
    app.UntilGone("StepClear");
    EXPECT_TRUE(app.Shows(afterwards));
  }
  // ClearStep is not set again, so the same call now leads to the activity map.
  CommonUI::Instance().MoveHome(Container_Main_State::ActMap);
  app.Until("ActMap");
  EXPECT_EQ(app.Find("ActMap/Number").text, "1") << "with nothing studied yet";
}

TEST(Maps, GreetWithTheDaysNoticesAndThenTheAttendanceCard) {
  Journey app({.with_proxy = true});
  const auto notice = [](const char* sort, const char* link) {
    return Json::Object({{"sort", sort}, {"link", link}, {"banUrl", ""}});
  };
  const Json notices =
      Json::Array({notice("N", "file:///etc/passwd"), notice("N", "https://example.org/skipped"),
                   notice("E", "https://example.org/fair")});
  app.proxy->Always("/notice/list", Reply::Code(1, "", Json::Object({{"noticeList", notices}})));
  LaunchAsMember(app);

  // This notice links to a file, which must not be opened: the opened addresses below hold only
  // the event's link.
  app.TapWhenReady("Banner1");
  EXPECT_FALSE(app.Shows("MainNotice//Later") || app.Shows("MainNotice//Loading"));
  // The tick keeps the notices away, as IsShowNotiPopup tells below. The event is closed without
  // one and may show again.
  app.Tap("MainNotice//Unticked");
  app.Tap("MainNotice//Close");
  app.TapWhenReady("Banner1");
  EXPECT_THAT(app.Machine().DialogsTwin().opened_addresses, ElementsAre("https://example.org/fair"));
  app.Key(Key::kBack);
  app.Until("AttendPopup");
  EXPECT_FALSE(Account().IsShowNotiPopup() || Account().CheckLastAttend());
  EXPECT_TRUE(Account().IsShowEventPopup() && app.Shows("Post/Dot"));

  app.TakeRequests();
  // Once the greetings are over, showing the map again only refreshes it, with no request for
  // notices or attendance.
  ShowMainMapAgain();
  app.Wait(1);
  EXPECT_THAT(app.TakeRequests(), ElementsAre(testing::Field(&driver::Request::path, "/reload/all")));
}

TEST(Maps, GoOnWhenTheServerFails) {
  Journey app({.with_proxy = true});
  // Each of these fails a single time, so the next request of its kind reaches the server.
  app.proxy->Once("/reload/all", Reply::Code(999, "Busy"));
  app.proxy->Once("/notice/list", Reply::Code(999, "Busy"));
  app.proxy->Once("/player/attendinfo", Reply::Code(999, "Busy"));
  LaunchAsMember(app);
  app.TapWhenReady("ErrorPopup//OK");

  // The greeting waits for a refresh that works. Without notices it goes on to the card, which fails too.
  OpenStep(app, 1);
  app.Key(Key::kBack);
  app.Until([&] { return !app.BodiesSentTo("/player/attendinfo").empty(); }, "the attendance");
  app.Wait(0.5);
  while (app.Shows("ErrorPopup")) app.TapWhenReady("ErrorPopup//OK");
  // The card has failed, so the attendance is still due; this turns false once the card has been
  // shown.
  EXPECT_TRUE(Account().CheckLastAttend());
  app.Tap("Stamps");
  app.Until("AttendPopup");
}

TEST(Maps, EveryScreenIsLeftByPointerAndByTheBackKey) {
  Journey app({.with_proxy = true});
  SkipGreetings(app);
  LaunchAsMember(app);
  for (const char* door :
       {"MainMap/Step3", "Menu/Stories", "Menu/Songs", "Menu/Scores", "Menu/Ranking", "MainMap/Post"}) {
    for (const bool by_key : {false, true}) {
      app.Wait(0.3);
      app.Tap(door);
      app.Wait(0.7);
      ASSERT_FALSE(app.Shows("MainMap")) << door;
      if (by_key) {
        app.Key(Key::kBack);
      } else {
        app.Tap("Back");
      }
      app.Until("MainMap", 2);
      // Back stands under Common, apart from the screens, so it could stay up after a screen has
      // gone.
      EXPECT_FALSE(app.Shows("Common/Back")) << door;
    }
  }
  // Settings is not in the loop because a lock comes up before it, and closing the lock leaves the
  // main map in place.
  app.Wait(0.3);
  app.Tap("MainMap/Settings");
  app.TapWhenReady("LockPopup//Close");
  EXPECT_TRUE(app.Shows("MainMap"));
}

TEST(Maps, InviteAGuestToSignInAndOfferOnlyTheLinksThatAreSet) {
  Settings settings;
  settings.addresses.community_url = "https://example.org/parents";
  Journey app({.settings = settings});
  EnterAsGuest(app);
  app.TapWhenReady("Community");
  EXPECT_THAT(app.Machine().DialogsTwin().opened_addresses, ElementsAre("https://example.org/parents"));
  EXPECT_FALSE(app.Shows("HowTo") || app.Shows("Channel") || app.Shows("Post/Dot"));

  // Ranking and post are for members. A guest who cancels the question stays on the map, and one
  // who agrees is led to sign in.
  app.Tap("Ranking");
  app.TapWhenReady("ChoicePopup//Cancel");
  app.UntilGone("ChoicePopup");
  app.Tap("Post");
  app.TapWhenReady("ChoicePopup//OK");
  app.UntilScene(GLOBAL::SCENE_LOGIN);
}

}  // namespace
}  // namespace lyrabee::test
