/*
 * Takes the app straight to the main map or to one activity of a lesson. Both ways first leave the
 * current screen for an empty scene, then sign in and load the account as far as needed, and mark
 * the introductions as seen. Requests to the server report through actions, so each runs inside a
 * wait that steps frames until its action has fired. The order matters, since later requests use
 * the session, user and avatar list that earlier ones set up.
 */
#include <fmt/core.h>

#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core/account/shell_link.h"
#include "core/content/data_manager.h"
#include "core/net/network_manager.h"
#include "core/net/version_manager.h"
#include "driver/play.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "platform/simulated_machine.h"
#include "shell/overlay/popup_manager.h"

// Ways into the course that skip the screens before it. They make the calls that those screens make.

namespace lyrabee::driver {
namespace {

using namespace Container;

/// The yes of the question whether to download a lesson.
constexpr const char* kConsentButton = "OK";

/// Starts something that reports to an action, and runs frames until it has.
void Await(Driver& driver, const std::string& what, const std::function<void(Action<>)>& start) {
  const auto done = std::make_shared<bool>(false);  // The action may outlive a wait that fails.
  start({&App::Root(), [done] { *done = true; }});
  driver.Until([done] { return *done; }, what);
}

// Fits an action without a parameter to requests that report a number. The number is dropped, so
// any value ends the wait.
Action<int> IgnoringNumber(const Action<>& action) {
  return {&App::Root(), [action](int) { action(); }};
}

void LeaveScreen(Driver& driver) {
  // A question stops the game's time until it is closed.
  constexpr int kMostQuestions = 3;
  // A time scale of 0 is the sign of an open question. The loop stops as soon as time runs again,
  // and after three tries at the latest.
  for (int i = 0; i < kMostQuestions && lyrabee::Time::Scale() == 0; ++i) {
    driver.Key(platform::Key::kBack);
    driver.Wait(1);
  }
  // Other popups would outlive the scene, and cover the next.
  PopupManager::Instance().PopupGroup().DestroyChildren();
  // The first scenes each ask for the next.
  driver.Until([] { return !Scenes::IsLoading(); }, "the app to start");
  Scenes::Load(GLOBAL::SCENE_EMPTY);
  driver.Step();
}

void SignInAsGuest(Driver& driver) {
  NetworkManager& network = NetworkManager::Instance();
  Await(driver, "the server's tables", [&](auto done) { network.Request_Reload_Resource(done); });
  Await(driver, "a session", [&](auto done) { network.Request_Session_Start(done); });

  const std::string& device = driver.Machine().device.id;
  const std::string guest = NetDefines::GetAuthTypeToString(Auth_Type::Guest);
  // The check is handed two ways on: `done` ends the wait at once, while `join` first creates the
  // account and passes `done` along. Either way the wait ends only when an account can be signed
  // in to.
  Await(driver, "the guest's account", [&](auto done) {
    const Json_Req_Player_Join account{
        .name = "guest",
        .email = device + "@" + VersionManager::Instance().Addresses.guest_mail_domain,
        .telNo = "010-0000-0000",
        .birth = "1999-12-12",
        .sns = guest,
        .snsUserKey = device,
        .marketingAgreeYn = 1};
    // The account and `done` are copied, because this lambda may have returned by the time the
    // join runs.
    const Action<> join{&network, [&network, account, done] { network.Request_Player_Join(account, done); }};
    network.Request_Player_Check_SNS_Account(Auth_Type::Guest, device, join, done);
  });
  Await(driver, "the guest's sign-in", [&](auto done) {
    network.Request_Session_Login({.sns = guest, .snsUserKey = device}, IgnoringNumber(done));
  });
}

// Needs a finished sign-in, since the avatar requests carry the account's user ID.
void LoadAccount(Driver& driver) {
  NetworkManager& network = NetworkManager::Instance();
  AccountManager& account = AccountManager::Instance();
  const auto list_avatars = [&](auto done) { network.Request_Player_AvatarList(account.UserID, done); };
  Await(driver, "the study record", [&](auto done) { network.Request_Study_List(done); });
  Await(driver, "the avatars", list_avatars);
  if (account.AvatarList.empty()) {
    Await(driver, "a new avatar", [&](auto done) {
      network.Request_Player_MakeAvatar({.userIdx = account.UserID, .avatarName = "Bee", .character = 1},
                                        IgnoringNumber(done));
    });
    // The list is fetched again after an avatar is made, so that the selection of entry 0 below
    // has something to select.
    Await(driver, "the avatars", list_avatars);
  }
  account.SelectPlayer(0);

  DataManager& content = DataManager::Instance();
  content.LoadPhonemeData();
  content.LoadFeedbackData();
  content.LoadResultFeedbackData();
}

void SkipIntroductions(platform::Preferences& preferences) {
  for (const char* key : {GLOBAL::SAVE_PUSH_AGREE, GLOBAL::SAVE_VIEW_SPLASH, GLOBAL::SAVE_PERMISSION_AGREE}) {
    preferences.SetInt(key, 1);
  }
  // The tutorial keys are made by the account manager, unlike the plain ones above, so this is
  // called after the account is in place.
  for (const char* key :
       {GLOBAL::SAVE_TUTORIAL_MAIN, GLOBAL::SAVE_TUTORIAL_LESSON, GLOBAL::SAVE_TUTORIAL_ACT}) {
    preferences.SetInt(AccountManager::Instance().PreferenceKey(key), 1);
  }
}

/// Leaves the app in the empty scene, with an account and an avatar.
void GetReady(Driver& driver) {
  LeaveScreen(driver);
  const AccountManager& account = AccountManager::Instance();
  // Both signs are needed: an email in memory and the saved automatic sign-in.
  const bool signed_in =
      !account.Email.empty() && driver.Machine().preferences.HasKey(GLOBAL::SAVE_AUTO_LOGIN);
  if (!signed_in) SignInAsGuest(driver);
  // A fresh sign-in loads the account even if a player was selected before, as that selection need
  // not belong to it. Someone signed in with a player selected causes no requests here.
  if (!signed_in || !account.IsSelectedPlayer) LoadAccount(driver);
  SkipIntroductions(driver.Machine().preferences);
}

}  // namespace

// An account that is already signed in is kept; the guest's is used only when there is none.
void EnterAsGuest(Driver& driver) {
  GetReady(driver);
  Shell().MoveHome(Container_Main_State::MainMap);
  driver.UntilScene(GLOBAL::SCENE_CONTAINER_MAIN);
}

void OpenLesson(Driver& driver, int step, int lesson, int position) {
  // Checked before anything else, so a wrong number fails without leaving the current screen.
  // Positions count from 1, and the maximum itself is allowed.
  if (!GLOBAL::IsInCourse(step, lesson) || position < 1 || position > GLOBAL::MAX_LESSON_ACT_COUNT) {
    throw Failure(
        fmt::format("the course has no activity {} in lesson {} of step {}", position, lesson, step));
  }
  GetReady(driver);
  DataManager& content = DataManager::Instance();
  if (!content.IsDownLoadedLesson(step, lesson)) {
    Await(driver, "the lesson's download", [&](auto done) {
      content.DownLoadLesson(step, lesson, done);
      // The download waits for consent, so the tap belongs inside the start; after it, the wait
      // would be for an action that cannot fire yet.
      driver.TapWhenReady(kConsentButton);
    });
  }
  LessonManager& flow = LessonManager::Instance();
  // Positions count from 1 here but from 0 in the lesson manager: the game at position 4 is entry
  // 3.
  flow.StartLesson(step, lesson, position - 1);
  driver.UntilScene(GLOBAL::ActSceneName(flow.LessonList[position - 1].Code));
}

}  // namespace lyrabee::driver
