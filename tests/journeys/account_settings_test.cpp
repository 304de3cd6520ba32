/*
 * Walks through the settings and checks what each page shows, what it sends and what remains when
 * the server refuses. The fixture's Enter signs in and opens the settings; tests call it
 * themselves, so that they can first add avatars or go in as a guest instead. Results are read
 * from the screen, from the recorded request bodies and from the app's own account and
 * preferences. Many tests have a request refused before they let it pass, to show that the refusal
 * changes nothing it should not.
 */
#include "base/version.h"
#include "core/account/account_manager.h"
#include "core/account/setting_manager.h"
#include "driver/play.h"
#include "engine/app.h"
#include "engine/audio_source.h"
#include "journeys/account_journey.h"
#include "platform/simulated_machine.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"
#include "shell/scenes/main_panel.h"

namespace lyrabee::test {
namespace {

using namespace Container;
using driver::Target;

class SettingsPages : public AccountJourney {
 protected:
  using AccountJourney::AccountJourney;

  void Enter() {
    SignIn();
    OpenSettings();
  }
  void ScrollToEnd(const char* view) {
    // The wheel scrolls the view under the pointer, so the pointer has to be there first.
    app.Move(view);
    app.Wheel(-20);
    app.Wait(0.7);
  }
  void Replace(const std::string& text) {
    app.Key(platform::Key::kEnd);
    // Removes at most twelve characters, enough for the names and passwords used here. Longer old
    // text would leave a rest in front of the new one.
    for (int i = 0; i < 12; ++i) app.Key(platform::Key::kBackspace);
    app.Type(text);
  }
  void Answer(const char* button) {
    Choose(std::string("Popups//") + button);
    // Waits beyond what Choose does, so that the popup is gone before the next step.
    app.Wait(0.7);
  }
  bool SignsInByItself() { return app.Machine().preferences.HasKey("Auto_Login"); }
  static AccountManager& Account() { return AccountManager::Instance(); }
};

TEST_F(SettingsPages, EachOpensFromItsOptionAndIsLeftByPointerAndByEscape) {
  Enter();
  EXPECT_EQ(Read("Version//Number"), Version());
  for (const auto& [option, page] : {std::pair{"Avatars", "AvatarsPage"},
                                     {"StudyType", "StudyTypePage"},
                                     {"Version", "VersionPage"},
                                     {"Videos", "VideoPage"},
                                     {"Report", "ReportPage"},
                                     {"Policies", "PoliciesPage"},
                                     {"Password", "PasswordPage"}}) {
    // Opens each page twice, to leave it once by the button and once by the key.
    for (const bool by_key : {false, true}) {
      SCOPED_TRACE(page);
      Choose(std::string("List/") + option);
      ASSERT_TRUE(app.Shows(page));
      EXPECT_FALSE(app.Shows("MainPage"));
      by_key ? Escape() : Choose("Common/Back");
      ASSERT_TRUE(app.Shows("MainPage"));
      EXPECT_FALSE(app.Shows("Common/Back"));
    }
  }
  Choose("List/Version");
  EXPECT_EQ(Read("Installed"), std::string("Installed version ") + Version());
  EXPECT_FALSE(app.Shows("Store"));
  Escape();

  // A refused report leaves the main page in place, so the next option can be chosen at once.
  Refused("/study/list", [&] { Choose("List/Report"); });
  Choose("List/Scores");
  Escape();
  // Tries both ways out of the main page, its button here and Escape after the lock has been
  // passed again.
  Choose("MainPage/Back");
  OpenSettings();
  Escape();
  EXPECT_TRUE(app.Shows("MainMap"));
}

TEST_F(SettingsPages, AGuestHasNoPasswordOptions) {
  driver::EnterAsGuest(app);
  OpenSettings();
  ScrollToEnd("Options");
  // Shows that the list did scroll to its end, so that the missing password option below means
  // something.
  EXPECT_TRUE(app.Shows("List/Withdraw"));
  EXPECT_FALSE(app.Shows("List/Password"));
}

TEST_F(SettingsPages, MusicAndPushAreSwitchedAndKept) {
  Enter();
  const auto& music = *App::Root().GetInChildren<Container_Panel_Main>()->GetNode().Get<AudioSource>();
  // Loads the settings again before reading them, so the checks see what was saved and not just
  // what is in memory.
  const auto stored = [] {
    SettingManager::Instance().LoadSetting();
    return SettingManager::Instance().Info;
  };
  // Music plays at first, so the first tap turns it off and the second turns it on.
  for (const bool on : {false, true}) {
    Choose("List/Music");
    EXPECT_EQ(music.IsPlaying(), on);
    EXPECT_EQ(stored().IsPlayBGM, on);
    EXPECT_TRUE(app.Shows(on ? "Music//On" : "Music//Off"));
  }

  Choose("List/Push");
  // Turning push on asks first, and Cancel leaves it off.
  Answer("Cancel");
  EXPECT_TRUE(app.Shows("Push//Off"));
  Choose("List/Push");
  Answer("OK");
  EXPECT_TRUE(app.Shows("Push//On"));
  // Turning it off again brings no question.
  Choose("List/Push");
  EXPECT_TRUE(app.Shows("Push//Off"));
  EXPECT_FALSE(stored().IsPushAgree);
  EXPECT_TRUE(stored().IsShowPushMsg);
}

TEST_F(SettingsPages, ReloginKeepsTheSignInAndLogOutForgetsIt) {
  Enter();
  Choose("List/Relogin");
  const Json login = app.BodiesSentTo("/session/login").back();
  // Relogin names the account by its index, and the user is not asked to type anything.
  EXPECT_EQ(login["userIdx"], api.user);
  EXPECT_EQ(login["userPassword"], "");
  EXPECT_TRUE(SignsInByItself());
  Choose("List/Logout");
  EXPECT_EQ(app.Scene(), GLOBAL::SCENE_LOGIN);
  EXPECT_FALSE(SignsInByItself());
}

TEST_F(SettingsPages, WithdrawalAsksFirstAndLeavesOnlyWhenTheServerAgrees) {
  Enter();
  ScrollToEnd("Options");
  // This option needs an address, which the default settings do not give.
  EXPECT_FALSE(app.Shows("FindPassword"));
  Choose("List/Withdraw");
  Answer("Cancel");
  EXPECT_TRUE(app.BodiesSentTo("/player/resign").empty());
  EXPECT_TRUE(SignsInByItself());

  Choose("List/Withdraw");
  Refused("/player/resign", [&] { Answer("OK"); });
  // Agreeing forgets the automatic sign-in even when the server refuses, whereas Cancel above kept
  // it.
  EXPECT_FALSE(SignsInByItself());
  // The refusal left the settings open, so the same option can be tried again.
  Choose("List/Withdraw");
  Answer("OK");
  EXPECT_EQ(app.Scene(), GLOBAL::SCENE_LOGIN);
}

TEST_F(SettingsPages, AvatarsAreChosenRenamedAndDeletedOnceTheServerAgrees) {
  // The name starts like a colour tag and has to be shown as typed.
  const int second = api.MakeAvatar("[FF0000]Jo");
  api.MakeAvatar("Sam");
  Enter();
  Choose("List/Avatars");
  EXPECT_EQ(Read("Slot2//Text"), "[FF0000]Jo");
  Refused("/player/choose-avatar", [&] { Choose("Slot2//Select"); });
  // The highlight moves only after the server agrees, so it is still on the first avatar.
  EXPECT_TRUE(app.Shows("Highlight/Slot1"));
  // Taken at rest, to compare with the place of the button after its bounce was cut short.
  const Rect third = app.Find("Slot3//Select").rect;
  app.Tap("Slot3//Select");
  app.Wait(0.1);
  app.Tap("Slot2//Select");  // In mid-bounce.
  app.Wait(0.5);
  EXPECT_TRUE(app.Shows("Highlight/Slot2"));
  // A bounce that is interrupted must not leave the button shifted.
  EXPECT_NEAR(app.Find("Slot3//Select").rect.x, third.x, 0.5);
  EXPECT_EQ(app.BodiesSentTo("/player/choose-avatar").back()["avatarIdx"], second);

  const auto rename = [&](const std::string& name) {
    Choose("Slot1//Rename");
    Replace(name);
    Choose("Slot1//Confirm");
  };
  // Spaces at the ends are dropped, which leaves the old name in one case and no name in the
  // other. Neither is worth a request.
  for (const char* unchanged : {" Mina ", "  "}) {
    rename(unchanged);
    EXPECT_EQ(Read("Slot1//Text"), "Mina");
  }
  EXPECT_TRUE(app.BodiesSentTo("/player/change-avatarinfo").empty());
  Refused("/player/change-avatarinfo", [&] { rename("Lost"); });
  // The old name returns when the server refuses the new one.
  EXPECT_EQ(Read("Slot1//Text"), "Mina");
  rename(" 미나 ");
  EXPECT_EQ(Account().AvatarList[0].NickName, "미나");

  const auto delete_first = [&] {
    Choose("Slot1//Delete");
    Answer("OK");
  };
  delete_first();
  // The avatars behind a deleted one move up: the second is now in slot 1 and highlighted, and
  // slot 3 is free to add another.
  EXPECT_EQ(Read("Highlight/Slot1//Text"), "[FF0000]Jo");
  EXPECT_TRUE(app.Shows("Slot3/Add"));
  delete_first();
  EXPECT_EQ(Read("Highlight/Slot1//Text"), "Sam");
  delete_first();
  // With no avatar left, the app goes to the scene where one is made.
  EXPECT_EQ(app.Scene(), GLOBAL::SCENE_AVATAR);
  EXPECT_FALSE(CommonUI::Instance().IsMoveCreateCharacter);
}

TEST_F(SettingsPages, ComingBackFromAddingAnAvatarOpensTheAvatars) {
  Enter();
  Choose("List/Avatars");
  Choose("Slot2/Add");
  EXPECT_EQ(app.Scene(), GLOBAL::SCENE_AVATAR);
  CommonUI::Instance().MoveHome(Container_Main_State::Setting);  // As that scene's Back does.
  app.Until("AvatarsPage", 5);
  EXPECT_FALSE(CommonUI::Instance().IsMoveCreateCharacter);
}

TEST_F(SettingsPages, TheStudyOrderChangesOneModeAtATime) {
  Enter();
  Choose("List/StudyType");
  // The key starts with the user's index, so accounts on one device do not share it.
  EXPECT_TRUE(app.Machine().preferences.HasKey(std::to_string(api.user) + "StudyType_Setting"));
  app.Tap("Lessons/InOrder");
  // Tapping the choice that is already set sends nothing.
  EXPECT_TRUE(app.BodiesSentTo("/study/change-studytype").empty());
  Refused("/study/change-studytype", [&] { Choose("Lessons/Free"); });
  EXPECT_FALSE(Account().IsLessonFreeStudy);

  // In each request 1 stands for in order and 2 for free. A request carries both modes, and the
  // rows build on each other: the second row sends 2 for lessons because the first row set it.
  for (const auto& [button, lessons, activities] : {std::tuple{"Lessons/Free", 2, 1},
                                                    {"Activities/Free", 2, 2},
                                                    {"Lessons/InOrder", 1, 2},
                                                    {"Activities/InOrder", 1, 1}}) {
    Choose(button);
    const Json sent = app.BodiesSentTo("/study/change-studytype").back();
    EXPECT_EQ(sent["studyTypeLesson"], lessons) << button;
    EXPECT_EQ(sent["studyTypeActivity"], activities) << button;
    EXPECT_TRUE(app.Shows(std::string(button) + "Check"));
  }
}

TEST_F(SettingsPages, ThePasswordIsCheckedAndThenChanged) {
  Enter();
  Choose("List/Password");
  Choose("Current/Field");
  // Eight characters with a digit and a symbol pass; an underscore does not count as a symbol
  // here, but a space does. Hangul never stays in the field: the fourth text shrinks to four
  // characters and is too short, while the last keeps eight and passes.
  for (const auto& [text, valid] : {std::pair{"abcdefg1", false},
                                    {"abcdef1_", false},
                                    {"abcdefg!", false},
                                    {"ab가나다라1!", false},
                                    {"abcdef1 ", true},
                                    {"abcde가f1!", true}}) {
    Replace(text);
    EXPECT_EQ(app.Find("Current/Confirm").pressable, valid) << text;
    EXPECT_EQ(app.Shows("Current/Warning"), !valid) << text;
  }
  EXPECT_EQ(Read("Current//Text"), "••••••••");
  Choose("Current/Confirm");
  // This password has a valid form but is the wrong one, so only the server can refuse it.
  EXPECT_EQ(app.BodiesSentTo("/player/check-id-pwd").back()["password"], "abcdef1!");
  app.UntilReady("ErrorPopup//OK", 5);
  Escape();
  // The note on the page outlives the popup, and typing again removes it.
  EXPECT_TRUE(app.Shows("Current/Refused"));

  Choose("Current/Field");
  Replace(kPassword);
  EXPECT_FALSE(app.Shows("Current/Refused"));
  Choose("Current/Confirm");
  Choose("New/Field");
  app.Type("clover-456");
  Choose("New/Confirm");
  const Json change = app.BodiesSentTo("/player/change-userinfo").back();
  // The change sends the old password along with the new one.
  EXPECT_EQ(change["password"], kPassword);
  EXPECT_EQ(change["newpassword"], "clover-456");
  Answer("OK");

  Choose("List/Password");
  // The page starts empty when it is opened again, with nothing left of the last entry.
  EXPECT_TRUE(app.Shows("Current//Placeholder"));
  EXPECT_FALSE(app.Find("Current/Confirm").pressable);
}

TEST_F(SettingsPages, APolicyOpensInsideTheAppAndOwnsTheBackKey) {
  Enter();
  Choose("List/Policies");
  EXPECT_FALSE(app.Shows("VideoTerms"));
  for (const auto& [row, file] :
       {std::pair{"Terms", "policies.htm"}, {"Privacy", "privacy.htm"}, {"Marketing", "marketing.htm"}}) {
    // Unlike Choose, Tap does not wait afterwards, so the key arrives while the panel is still
    // moving and must not close it.
    app.Tap(row);
    app.Key(platform::Key::kBack);  // Too early: the panel still moves.
    EXPECT_TRUE(app.Until(Target::Picture("page:*"), 5).picture.ends_with(file));
    // The page's own Back button is not drawn while the panel is open, and returns when the panel
    // is gone.
    EXPECT_FALSE(app.Shows("Common/Back//Body"));
    Escape();
    app.UntilGone("WebPanel", 1);
    app.Until("Common/Back//Body", 1);
  }

  // The invisible Back button leaves the page from under the panel, which must not come back with it.
  app.proxy->Once("privacy.htm", Reply::Status(500));
  // Looked up while the button is still drawn, because it cannot be found as a visible node under
  // the panel.
  const Vec2 back = app.Find("Common/Back").point;
  Choose("Privacy");
  app.Until("WebView/Failed", 5);
  app.Tap(back);
  Choose("List/Policies");
  EXPECT_FALSE(app.Shows("WebPanel"));
  EXPECT_TRUE(app.Shows("Common/Back//Body"));

  bool closed = false;
  PopupManager::Instance().ShowWebView("Title", "", {&App::Root(), [&] { closed = true; }});
  app.Wait(0.6);
  // Showing the panel must not run its closing action, which is awaited after Close below.
  EXPECT_FALSE(app.Shows("TopBar") || closed);
  EXPECT_FLOAT_EQ(app.Find("WebView").rect.y, 180);
  Choose("WebPanel//Close");
  app.Until([&] { return closed; }, "the panel's action", 1);
}

class OutsidePages : public SettingsPages {
 protected:
  OutsidePages() : SettingsPages(WithAddresses()) {}

  // Static because the result is an argument of the base constructor, which runs before this
  // object is complete.
  static Settings WithAddresses() {
    Settings settings;
    settings.addresses.find_password_url = "https://example.com/find/password";
    settings.addresses.video_terms_url = "https://example.com/terms";
    settings.addresses.video_channel_url = "https://example.com/channel";
    return settings;
  }
};

TEST_F(OutsidePages, OpenInTheBrowserOnceTheirAddressesAreSet) {
  Enter();
  Choose("List/Policies");
  Choose("VideoTerms");
  Escape();
  Choose("List/Videos");
  ScrollToEnd("About");
  Choose("Channel");
  Escape();
  ScrollToEnd("Options");
  Choose("FindPassword");
  // The order has to match the order of the taps: terms, channel, then password.
  EXPECT_EQ(app.Machine().DialogsTwin().opened_addresses,
            (std::vector<std::string>{"https://example.com/terms", "https://example.com/channel",
                                      "https://example.com/find/password"}));
}

}  // namespace
}  // namespace lyrabee::test
