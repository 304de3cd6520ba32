/*
 * Drives the lesson manager through whole lessons against a scripted server and a recording shell,
 * and checks the requests sent, the screens opened and the points credited. Sent() hands over the
 * requests made since its last call, so each expectation covers just the steps after the one
 * before, and a stray call shifts what the next one sees. The helpers build the expected requests
 * for step 1, lesson 3, which Open also starts. Results are popups whose next and retry callbacks
 * a test calls itself to move on.
 */
#include <fmt/core.h>

#include "core/account/lesson_manager.h"
#include "core_support/online_fixture.h"

namespace lyrabee::Container {
namespace {

using test::Reply;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class LessonFlowTest : public test::OnlineFixture {
 protected:
  LessonFlowTest() { SignIn(); }

  // The doubled braces are fmt's escape for a literal brace; the request is compared as exact
  // text, field order included.
  std::string Start(int act, int stage) const {
    return fmt::format(R"(/study/start {{"userIdx":{},"step":1,"lesson":3,"act":{},"stage":{}}})",
                       account.UserID, act, stage);
  }

  // The play index is read from the flow at the time of the call, so build this text before
  // another play begins.
  std::string End(int points, int next_stage) const {
    return fmt::format(R"(/study/end {{"userIdx":{},"playIdx":{},"lpoint":{},"nextStage":{}}})",
                       account.UserID, flow.PlayIdx, points, next_stage);
  }

  // Drops the requests and shell calls of the opening itself, so that a test sees only what
  // follows it.
  void Open(int position) {
    flow.StartLesson(1, 3, position);
    Sent();
    shell->calls.clear();
  }

  void PlayStage(int stage, int points) {
    flow.StudyStart_Game(stage, {});
    EXPECT_THAT(Sent(), ElementsAre(Start(4, stage)));
    flow.AddScore(points);
  }

  /// Finishes the running activity, and gives its result popup.
  test::RecordingShell::Result Finish(int points, const std::string& video = "") {
    // Earlier results are cleared first, so index 0 below is the popup of this finish.
    shell->results.clear();
    flow.ActivityComplete({}, video);
    EXPECT_THAT(Sent(), ElementsAre(End(points, 0)));
    return shell->results.at(0);
  }

  /// Points and clear counts of the lesson's activities.
  std::vector<std::pair<int, int>> Credit() const {
    // The array counts from zero: [0][2] is step 1, lesson 3.
    std::vector<std::pair<int, int>> credit;
    for (const ActStudyInfo& act : account.Info.arActInfo[0][2])
      credit.emplace_back(act.sumLpoint, act.sumRetry);
    return credit;
  }

  LessonManager& flow = LessonManager::Instance();
};

TEST_F(LessonFlowTest, ALessonFromItsDownloadToItsLastActivityIsCreditedAsTheServerCountsIt) {
  proxy.Always("/download/S1/S1-L3.zip", Reply::Body(test::MakeZip(test::SampleLesson())));
  store.DownLoadLesson(1, 3, Do([this] { flow.StartLesson(1, 3, ActivityIndex::Sound); }));
  Step();
  shell->Close();
  Wait(0.5);
  EXPECT_EQ(Sent().back(), Start(1, 0));
  EXPECT_EQ(shell->TakeCalls().back(), "ShowActivity 1");

  store.RemoveAnotherDatas(flow.CurStep, flow.CurLesson);
  for (const WordData& word : store.GetCurLessonData()->WordList) flow.AddScore(word.acSound ? 1 : 0);
  EXPECT_EQ(shell->score_text, 4);
  // Points that are still being earned show in the shell's score but reach the account only when
  // the activity is completed.
  EXPECT_EQ(account.Info.sumLpoint, 0);
  auto result = Finish(4);
  EXPECT_EQ(result.points, "4");

  const auto play_next = [&](int act, int points, const std::string& video = "") {
    result.next();
    EXPECT_THAT(Sent(), ElementsAre(Start(act, 0)));
    flow.AddScore(points);
    result = Finish(points, video);
  };
  play_next(2, 6);
  play_next(3, 0);

  result.next();
  EXPECT_THAT(Sent(), IsEmpty()) << "a game opens without a request";
  // The stages earn 10, 20 and 30 points. The first two name the following stage in their end
  // request, while the last ends through ActivityComplete with next stage 0.
  for (const int stage : {1, 2}) {
    PlayStage(stage, 10 * stage);
    flow.GameStageComplete({}, {});
    EXPECT_THAT(Sent(), ElementsAre(End(10 * stage, stage + 1)));
  }
  PlayStage(3, 30);
  result = Finish(30);
  // Once the game is won, it resumes from stage 1 again.
  EXPECT_EQ(flow.GetLastGameStage(), 1);

  play_next(5, 3);
  EXPECT_EQ(result.type, ResultPopupType::GoStoryFolio);
  // On a folio result retry leads home ("MoveHome 4" here, "MoveHome 5" for the song) instead of
  // starting a new play, and next still works afterwards.
  result.retry();
  play_next(6, 2);
  play_next(7, 5, "song.mp4");
  EXPECT_THAT(std::pair(result.type, result.video), FieldsAre(ResultPopupType::GoSongFolio, "song.mp4"));
  result.retry();
  result.next();
  EXPECT_THAT(shell->calls,
              ElementsAre("ShowActivity 2", "ShowActivity 3", "ShowActivity 13", "ShowActivity 4",
                          "MoveHome 4", "ShowActivity 5", "ShowActivity 6", "MoveHome 5", "MoveHome 2"));

  // The game's entry is 10 + 20 + 30 = 60, and the seven activities add up to 80. The third is
  // cleared once although it earned no points.
  const std::vector<std::pair<int, int>> expected = {{4, 1}, {6, 1}, {0, 1}, {60, 1}, {3, 1}, {2, 1}, {5, 1}};
  for (const char* source : {"the device's own count", "the server's"}) {
    EXPECT_EQ(Credit(), expected) << source;
    EXPECT_EQ(account.Info.sumLpoint, 80) << source;
    EXPECT_THAT(std::tuple(account.Info.LastStep, account.Info.LastLesosn, account.Info.LastAct),
                FieldsAre(1, 3, 7));
    // Wiping the local figures makes the second round depend on the server's list alone, which
    // must give the same credit.
    account.Info = {};
    NetworkManager::Instance().Request_Study_List({}, {});
    Step();
  }
  EXPECT_THAT(shell->popups, IsEmpty());
}

TEST_F(LessonFlowTest, AGameResumesAtItsStageAndShowsEachGuideUntilThatStageIsWon) {
  Open(ActivityIndex::Game);
  PlayStage(1, 4);
  EXPECT_TRUE(account.IsShowGuide(ActCode::Game_Train, 1));
  flow.GameStageComplete(Note("again"), Note("onwards"));
  Step();
  // The first callback belongs to retry and the second to next, so "again" must not appear.
  shell->results.at(0).next();
  EXPECT_THAT(shell->calls, ElementsAre("onwards"));
  EXPECT_FALSE(account.IsShowGuide(ActCode::Game_Train, 1));
  EXPECT_TRUE(account.IsShowGuide(ActCode::Game_Train, 2));
  EXPECT_FALSE(account.IsClearActivity(1, 3, ActivityIndex::Game));

  Open(ActivityIndex::Game);
  EXPECT_EQ(flow.CurStage, 2);
  PlayStage(1, 0);
  EXPECT_FALSE(account.IsShowGuide(ActCode::Game_Train, 1)) << "a replay does not bring the guide back";
}

TEST_F(LessonFlowTest, ALostLastStageClearsTheGameOnlyWhenItHasEarnedPoints) {
  // Stage points are thrown away by ResetScore before the check, so the end request reports 0
  // points and names the same stage as the next one.
  const auto lose = [this](int stage) {
    PlayStage(stage, 7);
    flow.ResetScore();
    flow.GameClearCheck();
    EXPECT_THAT(Sent(), ElementsAre(End(0, stage)));
    return account.IsClearActivity(1, 3, ActivityIndex::Game);
  };
  Open(ActivityIndex::Game);
  EXPECT_FALSE(lose(3));
  PlayStage(1, 2);
  flow.GameStageComplete({}, {});
  Sent();
  EXPECT_FALSE(lose(2));
  // The 2 points won on stage 1 are what let a lost stage 3 clear the game; without them the same
  // loss did not.
  EXPECT_TRUE(lose(3));

  Open(ActivityIndex::Word);
  flow.GameClearCheck();
  EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(LessonFlowTest, WhatTheServerRefusesOpensNothingAndCreditsNothing) {
  flow.Next();
  flow.ReStart();
  // Positions run from 0 to 6, so 7 is past the last activity. Next and ReStart come before any
  // lesson is open and must do nothing.
  flow.StartLesson(1, 3, 7);
  EXPECT_THAT(Sent(), IsEmpty());

  for (const Reply& refusal : {Reply::Code(999, "No."), Reply::Body("<html>"), Reply::HangUp()}) {
    proxy.Always("", refusal);
    flow.StartLesson(1, 3, ActivityIndex::Word);
    flow.StudyStart_Game(1, Note("stage started"));
    flow.AddScore(5);
    flow.GameStageComplete({}, {});
    flow.ActivityComplete();
    Step();
    // The four calls that need the server raise one popup each, while AddScore asks nothing. The
    // exchange empties the list for the next refusal.
    EXPECT_EQ(std::exchange(shell->popups, {}).size(), 4);
  }
  EXPECT_THAT(shell->calls, IsEmpty());
  EXPECT_THAT(shell->results, IsEmpty());
  EXPECT_THAT(Credit(), testing::Each(FieldsAre(0, 0)));
}

TEST_F(LessonFlowTest, RetryStartsANewPlayUnlessTheActivityHasItsOwn) {
  Open(ActivityIndex::Word);
  flow.AddScore(2);
  // SaveScore sets the first 2 points aside: the end request then reports only the later 3, while
  // the popup and the score after a retry show 5.
  flow.SaveScore(true);
  flow.AddScore(3);
  const auto result = Finish(3);
  EXPECT_EQ(result.points, "5");
  result.retry();
  EXPECT_THAT(Sent(), ElementsAre(Start(2, 0)));
  EXPECT_EQ(shell->score_text, 5);

  flow.ActivityComplete(Note("own retry"));
  Step();
  // The callback given to ActivityComplete replaces the usual restart, so "ShowActivity 2" is
  // listed once, from the first retry.
  shell->results.at(1).retry();
  EXPECT_THAT(shell->calls, ElementsAre("ShowActivity 2", "own retry"));
}

TEST_F(LessonFlowTest, TheSongNeedsMicrophoneAndCameraAndARefusalGoesHome) {
  Open(ActivityIndex::Song);
  Machine().answers.Queue(platform::QueuedAnswers::Kind::kPermission, "denied");
  flow.Next();
  EXPECT_EQ(shell->Close(PopupResult::OK), "Microphone");
  EXPECT_EQ(shell->Close(PopupResult::Cancle), "Camera");
  // Open empties the shell's calls, so the single "MoveHome 2" below comes from closing the
  // microphone popup, not from the camera refusal.
  Open(ActivityIndex::Game);
  flow.Next();
  EXPECT_EQ(shell->Close(PopupResult::Close), "Microphone");
  EXPECT_THAT(shell->calls, ElementsAre("MoveHome 2"));
  EXPECT_THAT(Sent(), IsEmpty());
}

}  // namespace
}  // namespace lyrabee::Container
