/*
 * Runs the app from launch until start-up hands over to the sign-in, avatar or main scene, and
 * checks which requests went out on the way. HaveGuest prepares a device and an account before the
 * first wait, Destination replaces the closing scenes with stubs that note which was reached, and
 * PathsSent then drains the request log. Preferences, proxy replies and stubs therefore have to be
 * in place before simulated time moves past the point where the app reads them. The last test uses
 * the same start to reach the debug launcher.
 */
#include <gmock/gmock.h>

#include "core/account/account_manager.h"
#include "core/account/setting_manager.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "journeys/journey.h"
#include "platform/simulated_machine.h"
#include "support/api_client.h"

// From launch to the sign-in, the profile or the main scene.

namespace lyrabee::test {
namespace {

using namespace Container;
using driver::Target;
using platform::Key;
using testing::ElementsAre;

// Taking the requests also empties the log, so a second call lists just what was sent after the
// first.
std::vector<std::string> PathsSent(Journey& app) {
  std::vector<std::string> paths;
  for (const auto& request : app.TakeRequests()) paths.push_back(request.path);
  return paths;
}

/// Makes this a device that has been used before, by a guest. Returns the guest's client.
ApiClient HaveGuest(Journey& app) {
  // The guest is a client of its own beside the app: the path lists expected further down hold no
  // joining or avatar-making request.
  ApiClient guest(app.proxy->Address());
  guest.JoinAsGuest();
  for (const char* key : {GLOBAL::SAVE_PUSH_AGREE, GLOBAL::SAVE_VIEW_SPLASH, GLOBAL::SAVE_PERMISSION_AGREE,
                          GLOBAL::SAVE_AUTO_LOGIN}) {
    // The tests that want a sign-in need all four flags. Deleting the auto-login one is enough to
    // end at the sign-in scene without a login request.
    app.Machine().preferences.SetInt(key, 1);
  }
  return guest;
}

/// The scene that start-up ends in. What that scene then does is left out.
std::string Destination(Journey& app) {
  std::string reached;
  for (const char* scene : {GLOBAL::SCENE_LOGIN, GLOBAL::SCENE_AVATAR, GLOBAL::SCENE_CONTAINER_MAIN}) {
    // The stub writes to a local of this call, so these scenes must not load again after it
    // returns unless Destination has been called anew, as after the restart below.
    Scenes::Define(scene, [&reached, scene](Node&) { reached = scene; });
  }
  app.Until([&] { return !reached.empty(); }, "the end of start-up");
  return reached;
}

TEST(StartUp, FirstLaunchAsksAndShowsTheTourOnce) {
  Journey app;
  app.Wait(1.9);
  EXPECT_TRUE(app.Shows("Title"));
  EXPECT_EQ(app.Sounds().at(0).name, "music-title");
  app.TapWhenReady("Guide/Next");
  app.TapWhenReady("PushAgreePopup//Cancel");
  EXPECT_LT(app.Time(), 4) << "Next ends the guide's three seconds";

  app.UntilReady("Onboarding/Next");
  EXPECT_FALSE(app.Shows("Onboarding/Back"));
  // The swipe goes from page 1 to page 2, and the two taps in the loop go on to pages 3 and 4.
  // Page 4 is the last, so Next has gone there while Back remains.
  app.Drag(Vec2{1400, 500}, Vec2{200, 500});
  for (int page = 2; page < 4; ++page) {
    app.Wait(1);
    app.Tap("Onboarding/Next");
  }
  app.Wait(1);
  EXPECT_TRUE(app.Shows("tour-songs") && app.Shows("Onboarding/Back") && !app.Shows("Onboarding/Next"));
  // Nothing may be sent while the tour is open; the first two requests follow its closing.
  EXPECT_THAT(PathsSent(app), testing::IsEmpty());

  app.Tap("Onboarding/Close");
  EXPECT_EQ(Destination(app), GLOBAL::SCENE_LOGIN);
  EXPECT_THAT(PathsSent(app), ElementsAre("/reload/resource", "/session/start"));
  // The answer comes from the Cancel tapped in the push popup above.
  EXPECT_FALSE(SettingManager::Instance().Info.IsPushAgree);

  app.Restart();
  const double launch = app.Time();
  EXPECT_EQ(Destination(app), GLOBAL::SCENE_LOGIN);
  EXPECT_NEAR(app.Time() - launch, 5.1, 0.15) << "title and guide, and no question";
  EXPECT_THAT(PathsSent(app), ElementsAre("/reload/resource", "/session/start"));
}

TEST(StartUp, SignsInAgainAndGoesOnByTheNumberOfAvatars) {
  // Exactly one avatar leads straight to the main scene. With none there is one to make and with
  // two there is a choice, so both end in the avatar scene.
  for (const auto& [avatars, scene] :
       {std::pair{0, GLOBAL::SCENE_AVATAR}, {1, GLOBAL::SCENE_CONTAINER_MAIN}, {2, GLOBAL::SCENE_AVATAR}}) {
    Journey app({.with_proxy = true});
    ApiClient guest = HaveGuest(app);
    for (int i = 0; i < avatars; ++i) guest.MakeAvatar("Bee" + std::to_string(i));

    EXPECT_EQ(Destination(app), scene) << avatars;
    EXPECT_THAT(PathsSent(app), ElementsAre("/reload/resource", "/session/start", "/session/login",
                                            "/study/list", "/player/avatar-list"));
    EXPECT_EQ(app.BodiesSentTo("/session/login").at(0)["userIdx"].AsInt(), guest.user);
    EXPECT_TRUE(AccountManager::Instance().IsFirstMain);
  }
}

TEST(StartUp, DoesNotSignInWithoutLeaveOrWithoutAnAccount) {
  for (const bool allowed : {false, true}) {
    Journey app({.with_proxy = true});
    HaveGuest(app);
    if (allowed) {
      // Here the auto-login flag stays set, but the reply carries no user to log in, so the login
      // request must still be left out.
      app.proxy->Once("/session/start", Reply::Code(1));  // It names no user.
    } else {
      app.Machine().preferences.DeleteKey(GLOBAL::SAVE_AUTO_LOGIN);
    }
    EXPECT_EQ(Destination(app), GLOBAL::SCENE_LOGIN);
    EXPECT_THAT(PathsSent(app), ElementsAre("/reload/resource", "/session/start"));
  }
}

TEST(StartUp, AnyRequestThatFailsEndsAtTheSignIn) {
  const Reply refusal = Reply::Code(9999, "Not [b]today");
  // The refusal's own message must appear with its bracketed tag unchanged, while a dropped
  // connection and a status of 500 both give the general network message.
  const std::tuple<const char*, Reply, const char*> cases[] = {
      {"/reload/resource", refusal, "Not [b]today"},
      {"/session/start", refusal, "Not [b]today"},
      {"/session/login", refusal, "Not [b]today"},
      {"/study/list", refusal, "Not [b]today"},
      {"/player/avatar-list", refusal, "Not [b]today"},
      {"/session/start", Reply::HangUp(), "Network Error."},
      {"/study/list", Reply::Status(500), "Network Error."}};
  for (const auto& [path, reply, message] : cases) {
    SCOPED_TRACE(path);
    Journey app({.with_proxy = true});
    HaveGuest(app).MakeAvatar("Bee");
    // The reply is set for good, so asking again would not get past it.
    app.proxy->Always(path, reply);
    app.Until(Target::Text(message));
    app.TapWhenReady("ErrorPopup//OK");
    app.UntilScene(GLOBAL::SCENE_LOGIN, 1);
    app.UntilGone("TouchLock", 2);
  }
}

TEST(StartUp, AnUnreachableServerSaysSoAndQuits) {
  Journey app({.settings = {.addresses = {.api_url = kUnreachable, .blob_url = kUnreachable + "/"}}});
  for (const char* key : {GLOBAL::SAVE_PUSH_AGREE, GLOBAL::SAVE_VIEW_SPLASH}) {
    app.Machine().preferences.SetInt(key, 1);
  }
  app.Until(Target::Text("Network Error."));
  // The message alone does not end the app; the Back key that answers it does.
  EXPECT_FALSE(app.HasQuit());
  app.Key(Key::kBack);
  EXPECT_TRUE(app.HasQuit());
}

TEST(StartUp, WaitsThirtySecondsForAPhotoAndThenGoesOn) {
  Journey app({.with_proxy = true});
  HaveGuest(app).MakeAvatar("Bee", app.proxy->Address() + "/upload/Profile/lost.png");
  // The clock starts at the loading scene, so the title and the guide are not counted in the
  // thirty seconds.
  app.UntilScene(GLOBAL::SCENE_LOAD);
  const double start = app.Time();
  EXPECT_EQ(Destination(app), GLOBAL::SCENE_CONTAINER_MAIN);
  EXPECT_NEAR(app.Time() - start, 30, 0.3);
  app.Until(Target::Text("Error Download profile image."), 1);
}

TEST(DebugLauncher, DownloadsTheChosenLessonAndStartsAnyActivity) {
  Journey app({.settings = {.dev = true}, .with_proxy = true});
  HaveGuest(app).MakeAvatar("Bee");
  Destination(app);
  // The first press speeds time up to 5 and the second brings it back to 1, so the waits below run
  // at normal speed.
  for (const float scale : {5.0F, 1.0F}) {
    app.Key(Key::kF10);
    EXPECT_EQ(Time::Scale(), scale);
  }
  app.Key(Key::kF9);
  app.TapWhenReady("Lesson/Less");
  // Less wraps from lesson 1 to 26, the last of step 1. Three taps on More then give 1, 2 and 3,
  // which is the lesson that the start request must name.
  app.Until(Target::Text("Lesson 26"), 1);
  for (int i = 0; i < 3; ++i) app.Tap("Lesson/More");
  app.Tap("Activities/2_WordRecog");
  app.TapWhenReady("ChoicePopup//OK");
  app.UntilScene("2_WordRecog");
  const Json started = app.BodiesSentTo("/study/start").at(0);
  EXPECT_EQ(std::pair(started["step"].AsInt(), started["lesson"].AsInt()), std::pair(1, 3));
}

}  // namespace
}  // namespace lyrabee::test
