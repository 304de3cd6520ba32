/*
 * Opens popups through their manager, answers them by press or back key, and checks which
 * callbacks ran, in what order and how often. The callbacks append short marks to one string,
 * which TakeNotes() hands over and empties, so a missing, doubled or misplaced call shows up as
 * different text. Several tests depend on exact waits, because popups take time to arrive and to
 * leave. The last ones cover who gets the back key and how a common button uses up its action.
 */
#include <gmock/gmock.h>

#include "core/media/permission_manager.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "journeys/journey.h"
#include "platform/simulated_machine.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"

// The popups, the back key and the common buttons, over an empty scene.

namespace lyrabee::test {
namespace {

using namespace Container;
using driver::Target;
using platform::Key;

class Popups : public testing::Test {
 protected:
  // The app is a member and so already runs when this body loads the empty scene.
  Popups() {
    Scenes::Load(GLOBAL::SCENE_EMPTY);
    app.Wait(0.1);
  }

  static PopupManager& Manager() { return PopupManager::Instance(); }

  // The action belongs to the app's root, not to a node of the scene, so that it outlives a change
  // of scene.
  Action<> Note(const std::string& name) {
    return {&App::Root(), [this, name] { notes += name + ";"; }};
  }
  // The result's value picks the mark: 0 is ok, 1 is cancel and 2 is close.
  Action<PopupResult> NoteAnswer() {
    return {&App::Root(), [this](PopupResult result) {
              notes += std::array{"ok;", "cancel;", "close;"}[static_cast<int>(result)];
            }};
  }
  std::string TakeNotes() { return std::exchange(notes, ""); }

  Journey app;
  std::string notes;
};

TEST_F(Popups, AQuestionStopsTheGameOnceItHasArrivedAndAnswersOnce) {
  Manager().ShowChoicePopup("Well?", NoteAnswer(), "예", "아니오");
  app.Wait(0.35);
  app.Tap("ChoicePopup//OK");  // Still on its way.
  EXPECT_EQ(Time::Scale(), 1);
  app.Wait(0.2);
  EXPECT_EQ(Time::Scale(), 0);
  // The label was handed over in Korean and must not appear that way.
  EXPECT_FALSE(app.Shows(Target::Text("예")));

  // A second one arrives although the time stands still.
  Manager().ShowOkPopup("Look!", NoteAnswer());
  app.Wait(0.6);
  // The back key closes the newer popup only; the question beneath stays unanswered.
  app.Key(Key::kBack);
  app.Wait(0.6);
  EXPECT_EQ(TakeNotes(), "close;");

  // The place is noted beforehand, because the second press has to hit the same spot while the
  // popup is already leaving. It must not count as a second answer.
  const Vec2 yes = app.Find("ChoicePopup//OK").point;
  app.Tap(yes);
  app.Tap(yes);
  app.Wait(0.3);
  // The answer is given only when the popup has gone: not yet after 0.3 seconds, but by 0.5.
  EXPECT_EQ(notes, "");
  app.Wait(0.2);
  EXPECT_EQ(TakeNotes(), "ok;");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Manager().PopupGroup().ChildCount(), 0);
}

TEST_F(Popups, MessagesOutliveTheSceneTakeAllPressesAndCallBackWhenClosed) {
  CommonUI::Instance().ShowCommonButton(CommonButtonType::Back, Note("back"));
  Manager().ShowMessage("First", Note("message"));
  Manager().ShowErrorMessage("Second", Note("error"));
  Scenes::Load(GLOBAL::SCENE_LOADING);
  // Cutting off all running movements must not leave a popup stranded halfway.
  tween::CancelAll();
  app.Wait(0.5);
  EXPECT_EQ(app.Find("ErrorPopup/Board").rect.Centre().x, 960) << "the shake has run to its end";
  // The button lies beneath the popups, so the press must not reach it; no "back;" appears in the
  // notes below.
  app.Tap("Common/Back");
  // Unlike a question, a message lets the game's time run on.
  EXPECT_EQ(Time::Scale(), 1);
  app.Key(Key::kBack);
  app.Tap("MessagePopup//OK");
  EXPECT_EQ(TakeNotes(), "error;message;");
}

TEST_F(Popups, APermissionIsGrantedOnlyByTheDevice) {
  for (const auto& [answer, result] :
       {std::pair{"granted", "ok;"}, {"denied", "cancel;"}, {"never", "cancel;"}}) {
    app.Machine().answers.Queue(platform::QueuedAnswers::Kind::kPermission, answer);
    Manager().ShowPermission(PermissionType::Microphone, NoteAnswer());
    app.TapWhenReady("PermissionPopup//OK");
    app.Wait(0.7);
    EXPECT_EQ(TakeNotes(), result);
    // "denied" and "never" give the same answer, but only "never" adds a message. The comparison
    // with a std::string compares the text, not two pointers.
    EXPECT_EQ(app.Shows("MessagePopup"), answer == std::string("never"));
  }
  EXPECT_THAT(app.KoreanTexts(), testing::IsEmpty());
  // The message from the last round, "never", is still open here.
  EXPECT_THAT(
      *app.Find("MessagePopup//Comment").text,
      testing::EndsWith("(" + PermissionManager::GetPermissionComment(PermissionType::Microphone) + ")"));
}

TEST_F(Popups, ANoticeOpensOnlyWebLinksAndClosesWithoutItsPicture) {
  // An empty link, a file and something shaped like a command option must all be dropped; only the
  // web address reaches the device. The picture never arrives, and the notice has to close all the
  // same.
  for (const char* link : {"", "file:///etc/passwd", "--help", "https://example.org/news"}) {
    Manager().ShowNotice("News", kUnreachable + "/banner.png", link);
    app.TapWhenReady("NoticePopup//Link");
    EXPECT_TRUE(app.Shows("Downloading"));
    app.Tap("NoticePopup//Close");
  }
  EXPECT_THAT(app.Machine().DialogsTwin().opened_addresses, testing::ElementsAre("https://example.org/news"));
}

TEST_F(Popups, TheLockOpensOnlyToTheRightSum) {
  // Digits are found by their picture, since their places on the keypad change from one lock to
  // the next.
  const auto type = [&](const std::string& keys) {
    for (const char key : keys) {
      app.Tap(key == '<'   ? Target("Delete")
              : key == '=' ? Target("Confirm")
                           : Target::Picture(std::string("shell/overlay/digit-") + key));
    }
  };
  const auto keypad = [] {
    std::string order;
    for (const auto& key : Target("Key*//Picture").FindAll()) order += key.picture.back();
    return order;
  };

  Manager().ShowLock(Note("open"));
  app.UntilReady("Confirm");
  const std::string first_keypad = keypad();
  app.Key(Key::kBack);
  Manager().ShowLock(Note("open"));
  app.UntilReady("Confirm");
  EXPECT_NE(keypad(), first_keypad);

  const std::string question = *app.Find("Question").text;
  ASSERT_THAT(question, testing::MatchesRegex("[1-9] \\+ [1-9] x [1-9] ="));
  // Each entry goes on from the text that the one before has left. A leading 0 is dropped, so 07
  // gives 7; a fourth digit is ignored, so 895 gives 789. Confirming an empty field does nothing.
  // 91 is wrong for every question, as the largest sum is 9 + 9 x 9 = 90, and a wrong answer
  // brings back the question mark.
  for (const auto& [keys, shown] : {std::pair{"=", "?"},
                                    {"07", "7"},
                                    {"895", "789"},
                                    {"<", "78"},
                                    {"<<=", ""},
                                    {"91=", "?"},
                                    {"<", ""}}) {
    type(keys);
    const auto answer = Target("Field/Answer").Find();
    EXPECT_EQ(answer ? answer->text : "", shown) << keys;
  }
  EXPECT_EQ(app.Find("Question").text, question);
  EXPECT_EQ(notes, "");

  // The numbers stand at places 0, 4 and 8 of the question. For "3 + 4 x 5 =" the answer is 23, as
  // the product comes first.
  const auto term = [&](int place) { return question[place] - '0'; };
  type(std::to_string(term(0) + term(4) * term(8)) + "=");
  EXPECT_EQ(notes, "open;");
  EXPECT_FALSE(app.Shows("LockPopup"));
}

TEST_F(Popups, TheBackKeyGoesToTheNewestClaimAndQuitsOnlyWhenPressedTwice) {
  CommonUI& ui = CommonUI::Instance();
  Node& lower = Scenes::ActiveRoot().Add("Lower");
  Node& upper = Scenes::ActiveRoot().Add("Upper");
  Node& gone = Scenes::ActiveRoot().Add("Gone");
  OnBackKey(lower, Note("lower"));
  OnBackKey(upper, Note("upper"));
  ui.Add_EscapeEvent({&gone, [] {}});
  gone.Destroy();

  // Three presses bring only two notes: one is used up without a mark, while Upper's claim stays
  // and answers twice. Once Upper is inactive the key goes to Lower, and under the loading ring it
  // goes nowhere.
  for (int i = 0; i < 3; ++i) app.Key(Key::kBack);
  upper.SetActive(false);
  app.Key(Key::kBack);
  ui.ShowLoading_Ring();
  app.Key(Key::kBack);
  ui.HideLoading_Ring();
  EXPECT_EQ(TakeNotes(), "upper;upper;lower;");

  lower.Destroy();
  app.Step();
  // With no claim left, a press shows a hint, and only a second one soon after quits. After 2.1
  // seconds it is too late and the hint comes again; after 1.8 the next press quits.
  for (const double pause : {2.1, 1.8}) {
    app.Key(Key::kBack);
    app.Wait(pause);
    EXPECT_TRUE(app.Shows("Toast") && !app.HasQuit());
  }
  app.Key(Key::kBack);
  EXPECT_TRUE(app.HasQuit());
}

TEST_F(Popups, ACommonButtonWorksOnceEvenWhenItIsInvisible) {
  CommonUI& ui = CommonUI::Instance();
  ui.ShowCommonButton(CommonButtonType::Back, Note("back"));
  // Noted while the button can still be seen, because afterwards it is pressed by place.
  const Vec2 place = app.Find("Common/Back").point;
  ui.SetCommonAlpha(CommonButtonType::Back, 0);
  app.Tap(place);
  app.Tap(place);
  EXPECT_EQ(notes, "back;");
  // Showing the button again must also undo the alpha of 0.
  ui.ShowCommonButton(CommonButtonType::Back, {});
  EXPECT_TRUE(app.Shows("Common/Back"));
}

}  // namespace
}  // namespace lyrabee::test
