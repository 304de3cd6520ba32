// The report, the score board, the ranking, the stamp card and the post box.

#include "core/account/account_manager.h"
#include "engine/app.h"
#include "journeys/account_journey.h"
#include "platform/simulated_machine.h"
#include "shell/overlay/popup_manager.h"
#include "shell/scenes/main_panel.h"

namespace lyrabee::test {
namespace {

using namespace Container;
using driver::Target;

// Builds a reply with code 1 around the given body, for the proxy to give in the server's place.
// The text has to parse, as value() fails otherwise.
Reply Answer(const char* json) { return Reply::Code(1, "", Json::Parse(json).value()); }

using Report = AccountJourney;

TEST_F(Report, OfANewAccountIsEmpty) {
  SignIn();
  OpenSettings();
  Choose("List/Report");
  Choose("Tabs/Plays");
  // Without plays there is no total to divide by, so no share is shown, not even 0%.
  EXPECT_EQ(Read("Share"), "");
  Choose("Tabs/Time");
  EXPECT_EQ(Read("Summary//Time"), "00:00|00:00|00:00");
  EXPECT_EQ(Read("Place"), "");

  for (const auto& [step, lessons] : {std::pair{"Tabs/Step2", "33"}, {"Tabs/Step1", "26"}}) {
    Choose(step);
    EXPECT_EQ(Read("Row1/Cell1"), "00:00");
    // The wheel acts on what lies under the pointer, so the pointer goes to the table first.
    app.Move("Table");
    app.Wheel(-30);
    app.Wait(0.7);
    // The last row in view after scrolling to the end tells how many lessons the step has.
    EXPECT_EQ(Target("Row*/Lesson").FindAll().back().text, lessons);
  }
}

TEST_F(Report, AddsUpWhatWasStudied) {
  Study(2, 1, 7, 100, 3725);
  // Puts the first play a week back, so that it counts in the totals but not in the recent
  // figures.
  app.Machine().clock.Advance(std::chrono::days(7));
  api.Resume();
  for (int act = 1; act <= 7; ++act) Study(1, 1, act, act, 20);
  Study(1, 2, 2, 0, 5);
  Study(1, 3, 1, 4, 5);
  Study(1, 1, 1, 9, 45);
  SignIn();
  OpenSettings();
  Choose("List/Report");
  EXPECT_EQ(Read("Updated"), "Update : 2026.03.12");
  // All points are 100 + 28 + 0 + 4 + 9 = 141. Without the 100 earned a week before, 41 are left.
  EXPECT_EQ(Read("Summary//Figure"), "141|41");
  // Activity 1 of lesson 1 was played twice, for 1 and for 9 points, and the cell adds them up.
  EXPECT_EQ(Read("Row1/Cell*"), "10|2|3|4|5|6|7");

  Choose("Tabs/Lessons");
  // Only lesson 1 of step 1 has all seven activities done.
  EXPECT_EQ(Read("Cleared/Figure"), "1");
  EXPECT_FALSE(app.Shows("Badge"));
  // Lesson 2 was played for 0 points and lesson 3 for 4, so a play without points is not a cleared
  // one.
  EXPECT_EQ(Read("Row2/Cell2") + Read("Row3/Cell1"), "XO");

  Choose("Tabs/Plays");
  EXPECT_EQ(Read("Row1/Cell*"), "2|1|1|1|1|1|1");
  // Activity 1 has 3 plays, 27.3%, and activities 2 and 7 have 2 each, 18.2%. Each share is
  // rounded by itself, so these add up to 99.
  EXPECT_EQ(Read("Share"), "27%|18%|9%|9%|9%|9%|18%");  // Of 11 plays.

  Choose("Tabs/Time");
  Choose("Tabs/Step2");
  EXPECT_EQ(Read("Row1/Cell7"), "02:05");
  EXPECT_EQ(Read("Summary//Time"), "02:05|00:05|06:32");  // 3920 s over 10 activities.
  // Activity 2 of lesson 2 and activity 1 of lesson 3 both took 5 seconds, and the tie goes to
  // lesson 2, written as b.
  EXPECT_EQ(Read("Shortest/Place"), "Step 1 > b > Word");
  EXPECT_TRUE(Read("Longest/Place").ends_with("> Perfomance"));
}

TEST_F(Report, SharesAreExactAndFiveLessonsEarnABadge) {
  // The quotient picks the lesson and the remainder the activity: play 8 is lesson 2, activity 2.
  // In this way lessons 1 to 5 each get all seven activities.
  for (int play = 0; play < 35; ++play) Study(1, 1 + play / 7, 1 + play % 7, 1);
  SignIn();
  OpenSettings();
  Choose("List/Report");
  Choose("Tabs/Lessons");
  EXPECT_EQ(Target("Badge").FindAll().size(), 1);
  Escape();

  // Replaces the real history for the next opening of the report only.
  app.proxy->Once("/study/list", Answer(R"({"playerStudyRecords": [
      {"step": 1, "lesson": 1, "actCode": 1, "sumRetry": 28},
      {"step": 3, "lesson": 33, "actCode": 6, "sumRetry": 70}]})"));
  Choose("List/Report");
  Choose("Tabs/Plays");
  // 28 of 98 is 28.6% and 70 of 98 is 71.4%, so shares are rounded and not cut off, which would
  // give 28. Activities without plays show none.
  EXPECT_EQ(Read("Share"), "29%|71%");
}

using ScoreBoard = AccountJourney;

TEST_F(ScoreBoard, ShowsEachLessonsPointsAndLeadsToOpenLessons) {
  for (int act = 1; act <= 7; ++act) Study(1, 1, act, act);
  Study(1, 1, 2, 10);
  Study(3, 5, 1, 6);
  SignIn();
  Choose("MainMap//Scores");
  // The points are 28 + 10 + 6 = 44, and one lesson is complete.
  EXPECT_EQ(Read("Total/Points") + " " + Read("Footer/Progress"), "44 1");
  EXPECT_EQ(Read("Footer/Last*"), "Step 3|5");
  // Only the points of step 1 stand here, 28 + 10; the 6 of step 3 are on its own tab.
  EXPECT_EQ(Read("Cells//Points"), "38");
  EXPECT_FALSE(app.Find("Cells/Lesson2").pressable);
  Choose("Continue");  // Not open yet.
  EXPECT_FALSE(app.Shows("ChoicePopup") || app.Shows("ActMap"));
  Choose("Tabs/Step3");
  EXPECT_EQ(Read("Lesson5//Points"), "6");
  Choose("Tabs/Step1");

  Choose("Cells/Lesson1");
  // The key is ignored during the slide, so the detail is still there to be read below.
  Escape();  // Still sliding in.
  app.Wait(0.6);
  EXPECT_EQ(Read("Detail//Title"), "LESSON 1");
  // Activity 2 was played for 2 and for 10 points, hence 12 points and two clears.
  EXPECT_EQ(Read("Detail//Points"), "1|12|3|4|5|6|7");
  EXPECT_EQ(Read("Detail//Clears"), "1|2|1|1|1|1|1");
  Escape();
  app.UntilGone("Detail", 1);
  // The first Escape closed the detail, and this one leaves the board.
  Escape();

  Choose("MainMap//Scores");
  Choose("Cells/Lesson1");
  app.Wait(0.5);
  app.Tap("Detail//Go");
  Choose("ChoicePopup//OK");
  app.Until("ActMap");
}

TEST_F(ScoreBoard, ReturnsToItsMapAndForgetsADetailLeftInMidSlide) {
  Study(1, 1, 1, 3);
  SignIn();
  auto& main = *App::Root().GetInChildren<Container_Panel_Main>();
  main.ChangeState(Container_Main_State::LessonMap, {.step = 2});
  const auto open = [&] {
    main.ChangeState(Container_Main_State::ScoreBoard, {.step = 2});
    app.Step();
  };
  open();
  Choose("Cells/Lesson1");
  // Choose waits 0.2 seconds, less than the slide needs, so the board is left with its detail half
  // way in.
  main.ChangeState(Container_Main_State::LessonMap, {.step = 2});
  open();
  EXPECT_FALSE(app.Shows("Detail"));
  // Back has to lead to the map of step 2, the step that the board was opened with.
  Choose("ScoreBoard//Back");
  EXPECT_TRUE(app.Shows(Target::Picture("shell/scenes/lesson-map-2-a")));
}

using Ranking = AccountJourney;

TEST_F(Ranking, PlacesTheAccountAmongOthers) {
  ApiClient rival(api.address, "other-device");
  rival.JoinAsGuest();
  // The name looks like a markup tag and has to be shown as typed.
  rival.MakeAvatar("[b]Sam");
  rival.EndPlay(rival.StartPlay(1, 1, 1), 30);
  Study(1, 1, 1, 12);
  SignIn();
  Choose("MainMap//Ranking");
  EXPECT_EQ(Read("Podium//Name"), "[b]Sam|Mina|-");
  // The first places show a medal picture instead of a rank, so row 1 has two texts, while the
  // unused row 3 has three dashes.
  EXPECT_EQ(Read("Row1/*") + " " + Read("Row3/*"), "[b]Sam|30 -|-|-");
  EXPECT_EQ(app.Find("Row2/Medal").picture, "shell/menus/medal-2");
  EXPECT_EQ(Read("Mine/*"), "My place|Top 2|12");
  EXPECT_EQ(Read("Week"), "2026.03.02~2026.03.08");
  EXPECT_FALSE(app.Shows("Bonus"));
  Escape();
  EXPECT_FALSE(app.Shows("Common/Back"));

  // Mixes numbers with text, gives a rank of 0 and leaves out an avatar, to show that the page
  // copes. The rank of 0 is shown as a dash.
  app.proxy->Once("/rank/list", Answer(R"({"myRanking": "7", "rankList": [
      {"ranking": 0, "rankingValue": "1,200", "avatar": {"avatarName": "A", "character": 9, "head": 77}},
      {"ranking": 4, "rankingValue": 5, "rewardPoint": 100}]})"));
  Choose("MainMap//Ranking");
  EXPECT_EQ(Read("Row1/*"), "-|A|1,200");
  EXPECT_EQ(Read("Row2/Rank") + " " + Read("Bonus/Points") + " " + Read("Mine/Rank"), "4 100 Top 7");
  // Neither 0 nor 4 is a rank with a medal.
  EXPECT_FALSE(app.Shows("Medal"));
  Choose("Common/Back");

  Refused("/rank/list", [&] { Choose("MainMap//Ranking"); });
  // After a refusal the map has to be usable again and not stay covered.
  app.UntilReady("MainMap//Ranking", 1);
}

using Attendance = AccountJourney;

TEST_F(Attendance, StampsOnceADayAndAnnouncesTheReward) {
  SignIn();
  Choose("MainMap//Stamps");
  EXPECT_FALSE(app.Shows("Stamped"));
  // The countdown runs to the end of the last day: 14 hours and 52 minutes are left of today, and
  // six whole days follow.
  EXPECT_TRUE(Read("Countdown").starts_with("6d 14h 52m")) << Read("Countdown");  // At 09:07 and a bit.
  Escape();
  // Neither Escape nor this tap takes the popup away before its stamp has fallen, so the reward
  // still follows and day 1 still shows its stamp.
  app.Tap("AttendPopup//Close");
  app.Until("RewardPopup", 3);
  EXPECT_TRUE(app.Shows("Day1//Stamped") && app.Shows("Icons/Points"));
  EXPECT_EQ(Read("RewardPopup//Count"), "x5");
  Escape();  // Still opening.
  app.Wait(1.4);
  Choose("RewardPopup//OK");
  Escape();

  Choose("MainMap//Stamps");
  EXPECT_EQ(Target("Stamped").FindAll().size(), 1);
  // Gives a second reward time to appear before the check that there is none.
  app.Wait(2.5);
  Choose("AttendPopup//Close");
  EXPECT_FALSE(app.Shows("AttendPopup") || app.Shows("RewardPopup"));
}

TEST_F(Attendance, CountsStampsAndCopesWithAnyLastDay) {
  SignIn();
  const auto show = [&](const std::string& days, const std::string& end, bool motion) {
    Json card = Json::Object({{"endDay", end}});
    // Each digit marks one day, so "257" sets day2Yn, day5Yn and day7Yn.
    for (const char day : days) card.Set(std::string("day") + day + "Yn", 1);
    PopupManager::Instance().ShowAttend(Json::Object({{"attendInfo", card}}), motion);
    app.Wait(0.4);
  };
  // A card without a stamp is not shown at all.
  show("", "2026-03-05", true);
  EXPECT_FALSE(app.Shows("AttendPopup"));
  // A day gone by, a day that the calendar lacks and text that is no date all leave the countdown
  // blank and the card usable.
  for (const char* end : {"2026-03-04", "2026-02-30", "soon", "99999999-1-1", ""}) {
    show("257", end, false);
    EXPECT_EQ(Read("Countdown"), "") << end;
    // The number of stamps counts and not their days: 2, 5 and 7 fill places 1 to 3.
    EXPECT_TRUE(app.Shows("Day3//Stamped") && app.Shows("Day4//Open"));
    Escape();
  }
  show("1234567", "2026-03-05", true);
  EXPECT_TRUE(Read("Countdown").starts_with("0d 14h 52m"));
  // With motion the newest stamp is still to fall, so seven marked days start as six stamps.
  EXPECT_TRUE(app.Shows("Day6//Stamped") && app.Shows("Day7//Open"));
  app.Until("Icons/Honey", 3);
  EXPECT_EQ(Read("RewardPopup//Count"), "x1");
}

class PostBox : public AccountJourney {
 protected:
  PostBox() {
    SignIn();
    Choose("MainMap/Post");
  }
};

TEST_F(PostBox, ShowsNoticesAndPaysAMessageOnce) {
  EXPECT_FALSE(AccountManager::Instance().IsNoticeRead);
  Choose("Notices//Open");
  EXPECT_EQ(Read("NoticePopup//Title"), "Welcome to Lyrabee!");
  Escape();
  const int points_before = AccountManager::Instance().Info.sumEpoint;

  Choose("Tabs/Mail");
  app.Tap("Messages//Title");
  // Collecting first marks the message as read. As that is refused, the points are not even asked
  // for.
  Refused("/help/change-userread", [&] { app.Tap("Collect"); });
  EXPECT_TRUE(app.BodiesSentTo("/message/get-epoint").empty());
  app.Tap("Collect");
  app.Wait(1.7);
  EXPECT_EQ(Read("RewardPopup//Co*"), "x10|A welcome gift for you!");
  Escape();
  EXPECT_FALSE(app.Shows("Collect"));
  // The dot stays until the list is loaded again, which the change of tabs below brings about.
  EXPECT_TRUE(app.Shows("Mail//Dot"));
  Choose("Tabs/News");
  Choose("Tabs/Mail");
  EXPECT_FALSE(app.Shows("Collect") || app.Shows("Mail//Dot"));

  for (const auto& [tab, path] : {std::pair{"Tabs/News", "/notice/list"},
                                  {"Tabs/Mail", "/message/list"},
                                  {"Tabs/Help", "/help/qna-list"}}) {
    Refused(path, [this, tab = tab] { Choose(tab); });
    // A refused list leaves the page empty and does not keep the items of the tab before.
    EXPECT_TRUE(app.Shows("Post//Empty") && !app.Shows("Item1")) << tab;
  }
  Escape();
  // Collect was tapped twice, but the 10 points were paid once.
  EXPECT_EQ(AccountManager::Instance().Info.sumEpoint, points_before + 10);
}

TEST_F(PostBox, TakesAQuestionAndShowsItsAnswer) {
  Choose("Tabs/Help");
  Choose("Write");
  // Each round sends too early, closes the complaint and fills the field it was about, so the next
  // round meets the next complaint.
  for (const auto& [complaint, field, text] :
       {std::tuple{"Please give your question a title.", "Subject", "[b]Sound"},
        {"Please write your question.", "Board/Body", "Can it be louder?"}}) {
    Choose("Send");
    app.Until(Target::Text(complaint), 1);
    Escape();
    Choose(field);
    app.Type(text);
  }
  Refused("/help/add-qna", [&] { Choose("Send"); });
  // Works without typing again, so the refusal has kept the draft.
  Choose("Send");
  Choose("MessagePopup//OK");
  EXPECT_EQ(Read("Questions//Title"), "[b]Sound");
  EXPECT_TRUE(app.Shows("Answered") && !app.Shows("Unread"));
  Choose("Item1/Open");
  EXPECT_EQ(Read("Question//Text"), "Can it be louder?");
  EXPECT_TRUE(Read("Answer//Text").starts_with("This is an automatic reply."));
  EXPECT_EQ(app.BodiesSentTo("/help/change-userread").back()["readType"], 2);

  // Set before Escape, because closing the question loads the list again.
  app.proxy->Once("/help/qna-list", Answer(R"({"qnaList": [
      {"qnaIdx": 1, "title": "Waiting", "question": "Why?", "result": 1, "readUserYn": 0},
      {"qnaIdx": 2, "title": "Seen", "result": 1, "readUserYn": 1}]})"));
  Escape();
  EXPECT_TRUE(app.Shows("Item1//Unread") && !app.Shows("Item2//Unread") && !app.Shows("Answered"));
  Choose("Item1/Open");
  app.Tap("Board/Body");
  // A question already sent cannot be edited, so the text below has no "!".
  app.Type("!");
  EXPECT_EQ(Read("QuestionPopup//Text"), "Waiting|Why?");
  EXPECT_FALSE(app.Shows("Send"));
  Choose("QuestionPopup//Close");
  Choose("Post//Back");
  EXPECT_TRUE(app.Shows("MainMap"));
}

}  // namespace
}  // namespace lyrabee::test
