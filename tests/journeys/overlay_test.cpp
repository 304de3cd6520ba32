/*
 * Runs the overlay's popups, hearts, feedback, hints, guide and result over an activity whose
 * scene is empty, so that what shows or sounds comes from the overlay. The fixture opens a lesson
 * behind a proxy, then drops the sounds and requests that opening it caused. Tests call the
 * overlay directly or press its buttons, and read back the visible nodes, the sounds and the
 * bodies sent to the server. Callbacks are checked by time: a stopwatch action adds its delay to a
 * list shared by the whole test, so later checks count the earlier entries too.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/scenes.h"
#include "engine/sounds.h"
#include "engine/time.h"
#include "engine/widgets/picture.h"
#include "journeys/journey.h"
#include "platform/simulated_machine.h"
#include "shell/overlay/activity_game_title.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/how_to.h"
#include "shell/overlay/popup_manager.h"

// The overlay around an activity. The activities themselves are left out: their scenes are empty here.

namespace lyrabee::test {
namespace {

using namespace Container;
using driver::Target;
using platform::Key;
using testing::ElementsAre;

// The extra tenth of a frame keeps a callback that comes exactly two frames late within the
// tolerance.
constexpr double kTwoFrames = 2.1 * Time::kFrameSeconds;
constexpr int kGame = 4;

class Overlay : public testing::Test {
 protected:
  Overlay() {
    for (const ActCode code : {ActCode::StoryApp, ActCode::StoryBook, ActCode::ListenPreform,
                               ActCode::Game_Train, ActCode::StoryFolio}) {
      Scenes::Define(GLOBAL::ActSceneName(code), [](Node&) {});
    }
    Scenes::Define(GLOBAL::SCENE_LOGIN, [](Node&) {});
    // MoveToStage is read while the home scene is being built, which tells where the overlay meant
    // to land without building the real screens.
    Scenes::Define(GLOBAL::SCENE_CONTAINER_MAIN, [this](Node&) { home_screen = Ui().MoveToStage; });
    Open(kGame);
  }

  static CommonUI& Ui() { return CommonUI::Instance(); }

  void Open(int position) {
    driver::OpenLesson(app, 1, 3, position);
    app.TakeSounds();
    app.TakeRequests();
  }

  /// An action that notes when it runs, counted from now.
  Action<> Stopwatch() {
    // The start is captured when Stopwatch() is called, not when the action runs, so call it right
    // in the argument list of what is being timed.
    return {&App::Root(), [this, start = app.Time()] { times.push_back(app.Time() - start); }};
  }

  // Steps one frame first, so that sounds just asked for are included. Taking them empties the
  // list, so a second call reports only what is new.
  std::vector<std::string> Heard() {
    app.Step();
    std::vector<std::string> names;
    for (const auto& sound : app.TakeSounds()) names.push_back(sound.name);
    return names;
  }

  // Fails if home is not reached within 2 seconds, which also catches a question popup that nobody
  // answered.
  Container_Main_State ArriveHome() {
    app.UntilScene(GLOBAL::SCENE_CONTAINER_MAIN, 2);
    return home_screen;
  }

  Journey app{{.with_proxy = true}};
  std::vector<double> times;
  Container_Main_State home_screen = Container_Main_State::End;
};

TEST_F(Overlay, LeavingAsksFirstAndClearsEverything) {
  Ui().ShowHeart();
  for (const char* no : {"Cancel", "Close"}) {
    app.TapWhenReady("Common/Home");
    app.Wait(0.6);
    // Game time stands still while the question is up; app.Wait goes on regardless.
    EXPECT_EQ(Time::Scale(), 0);
    app.Tap(std::string("ChoicePopup//") + no);
  }
  app.UntilReady("Common/Home");
  for (int i = 0; i < 2; ++i) {  // The back key asks and takes the question back; it never quits.
    app.Key(Key::kBack);
    app.Wait(0.6);
    EXPECT_EQ(app.Shows("ChoicePopup"), i == 0);
  }
  EXPECT_FALSE(app.HasQuit());

  app.Key(Key::kBack);
  app.TapWhenReady("ChoicePopup//OK");
  // Started after leaving was confirmed: the feedback must be swept away with the scene and its
  // callback must never run, hence the empty times below.
  Ui().ShowFeedback(FeedbackType::Right, Stopwatch());
  EXPECT_EQ(ArriveHome(), Container_Main_State::ActMap);
  app.Wait(2);
  EXPECT_FALSE(app.Shows("Hearts") || app.Shows("TouchLock") || app.Shows("Praise"));
  EXPECT_THAT(times, testing::IsEmpty());
  EXPECT_THAT(app.TakeRequests(), testing::IsEmpty());
}

TEST_F(Overlay, HomeAsksNothingOverAResultOrInTheStoryFolio) {
  Ui().ShowResult({}, {}, ResultPopupType::Success, "8");
  app.TapWhenReady("Common/Home");
  EXPECT_EQ(ArriveHome(), Container_Main_State::ActMap);

  // The way home depends on how the activity was begun: from the folio it leads to StoryBook, from
  // a lesson to ActMap.
  LessonManager::Instance().StartStoryFolio(1, 3);
  app.UntilScene("90_StoryFolio");
  app.TapWhenReady("Common/Home");
  EXPECT_EQ(ArriveHome(), Container_Main_State::StoryBook);
}

TEST_F(Overlay, ALogoutLeavesNothingOfTheActivityAndNoWayIntoTheAccount) {
  Ui().ShowHeart();
  const auto music = SoundManager::Instance().Play(Sound("common/applause"), true, 0, 1);
  Ui().ShowResult({}, {}, ResultPopupType::Success, "8");
  Ui().Logout();
  app.Wait(0.1);
  EXPECT_FALSE(app.Shows("Hearts") || app.Shows("Result") || app.Shows("Common/Home") || music);

  Open(kGame);
  app.TapWhenReady("Common/Home");
  // Home's question is already up when the logout comes. Answering OK afterwards must still end at
  // the login scene, not on the activity map.
  Ui().Logout();
  app.TapWhenReady("ChoicePopup//OK");
  app.Wait(2);
  EXPECT_EQ(app.Scene(), GLOBAL::SCENE_LOGIN);
}

TEST_F(Overlay, TheCoverLoadsWhatTheActivityNeedsAndRefusesWhatItCannotUse) {
  const auto holds = [](bool story, bool song) {
    const auto lesson = DataManager::Instance().GetCurLessonData();
    return (lesson->StoryInfo != nullptr) == story && (lesson->SongInfo != nullptr) == song;
  };
  Open(3);
  EXPECT_TRUE(holds(true, false));
  Open(6);
  EXPECT_TRUE(holds(false, true));
  Open(kGame);
  EXPECT_TRUE(holds(false, false));

  // Valid JSON, but an array with no story in it. Position 3 has loaded this lesson's story
  // already, so the error also shows that the file is read anew.
  ASSERT_TRUE(files::Write(DataManager::Instance().GetLessonPath(1, 3) + GLOBAL::JSON_PATH_STORY, "[]"));
  LessonManager::Instance().StartLesson(1, 3, ActivityIndex::Audiobook);
  app.TapWhenReady("ErrorPopup//OK");
  EXPECT_EQ(app.Scene(), GLOBAL::SCENE_LOADING);
  EXPECT_EQ(ArriveHome(), Container_Main_State::ActMap);
  EXPECT_FALSE(app.Shows("Cover"));
}

TEST_F(Overlay, TheGameTitleStartsTheStageSpeaksAndCanBeSkipped) {
  ActivityGameTitle& title = AddActivityGameTitle(Scenes::ActiveRoot());
  title.Show(3, Stopwatch());
  app.Wait(0.7);
  title.SkipTitle();  // Too early.
  app.Until("GameTitle//Stage3");
  app.UntilGone("GameTitle");
  app.Wait(0.1);
  EXPECT_THAT(Heard(), ElementsAre("stage", "stage-3"));
  EXPECT_EQ(app.BodiesSentTo("/study/start").at(0)["stage"].AsInt(), 3);
  const double voices = Sound("shell/overlay/stage").Length() + Sound("shell/overlay/stage-3").Length();
  // The callback waits for both voices: clips of 0.5 and 0.7 seconds would put it at 1.3 + 1.2 =
  // 2.5 seconds.
  EXPECT_THAT(times, ElementsAre(testing::DoubleNear(1.3 + voices, 2 * kTwoFrames)));

  title.Show(1, {});
  app.Wait(0.9);
  title.Show(2, Stopwatch());  // Starts over.
  app.Wait(0.9);
  // The first skip comes 0.9 seconds after the second Show and the callback half a second later,
  // at 1.4. The second skip, at 1.14, must neither put that off to 1.64 nor call back twice.
  for (int i = 0; i < 2; ++i) {
    title.SkipTitle();
    app.Wait(0.24);
    EXPECT_FALSE(app.Shows("GameTitle/Number/Stage*"));
  }
  app.Wait(3);
  EXPECT_THAT(times, ElementsAre(testing::_, testing::DoubleNear(1.4, kTwoFrames)));

  app.proxy->Once("/study/start", Reply::Code(9999, "No"));
  title.Show(1, Stopwatch());
  app.TapWhenReady("ErrorPopup//OK");
  app.Wait(4);
  // Still the two entries from above: a refused start must not let the stage begin.
  EXPECT_EQ(times.size(), 2);
  EXPECT_TRUE(app.Find("Common/Home").pressable);
}

TEST_F(Overlay, HeartsGoOutFromTheEndAndBelowZero) {
  Ui().ShowHeart();
  Ui().SetScoreText(120);
  EXPECT_EQ(app.Find("Score/Points").text, "120");
  // Running count: 6 - 0 = 6, 6 - 2 = 4, 4 - 3 = 1, 1 - 2 = -1. It is not held at zero, and even a
  // loss of 0 plays the sound.
  for (const auto& [loss, left] : {std::pair{0, 6}, {2, 4}, {3, 1}, {2, -1}}) {
    Ui().SubHeart(loss);
    EXPECT_EQ(Ui().GetCurHeart(), left);
    EXPECT_EQ(Ui().IsFullHeart(), left == 6);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(app.Shows("Heart" + std::to_string(i)), i <= left);
    EXPECT_THAT(Heard(), ElementsAre("heart-lost"));
  }
  Ui().ShowHeart();
  EXPECT_TRUE(Ui().IsFullHeart() && app.Shows("Heart6"));
}

TEST_F(Overlay, FeedbackSaysWhatItShowsAndCallsBackOnTime) {
  for (const auto& [type, seconds] :
       {std::pair{FeedbackType::TryAgain, 1.0}, {FeedbackType::Right, 2.2}, {FeedbackType::Complete, 4.0}}) {
    times.clear();
    Ui().ShowFeedback(type, Stopwatch());
    app.Wait(0.4);
    const std::string voice = Heard().at(0);
    if (type != FeedbackType::Complete) {
      // Drops the last two characters of the voice's name, so a voice called "great-1" would have
      // to show "Great!"; case is ignored.
      const std::string said = voice.substr(0, voice.size() - 2) + "!";
      EXPECT_THAT(*app.Find("Feedback//Words").text, testing::StrCaseEq(said));
    }
    EXPECT_EQ(driver::PathHitAt({960, 540}), "");
    // Three calls, two callbacks: the repeated type calls back a full term after its own start,
    // and End does not. The wait below is counted from here, so it covers both.
    Ui().ShowFeedback(type, Stopwatch());
    Ui().ShowFeedback(FeedbackType::End, Stopwatch());
    app.Wait(seconds + 0.1);
    // Clears the repeated voice, or the next round's Heard().at(0) would return it.
    app.TakeSounds();
    const auto on_time = testing::DoubleNear(seconds, kTwoFrames);
    EXPECT_THAT(times, ElementsAre(on_time, on_time));
  }
}

TEST_F(Overlay, TheHintComesAfterTenIdleSecondsOfGameTimeAndActsItsPageOut) {
  const Template page = [](Node& root) {
    auto tile = root.Add<Picture>("Tile", "shell/kit/tile").At(-400, 0);
    AddDemonstration(root).Drag(tile, root.Add("Slot").At(400, 0));
  };
  Ui().StartAffordance(page);
  // A second start must replace the first, not add to it; the single Tile counted below depends on
  // this.
  Ui().StartAffordance(page);
  app.Wait(9);
  app.Press(Vec2{960, 900});
  app.Wait(3);
  app.Release();
  PopupManager::Instance().ShowOkPopup("Pause");
  app.Wait(5.5);
  app.Key(Key::kBack);
  // A touch restarts the ten seconds, and a popup's time hardly counts: if the 5.5 seconds did,
  // the hint would be up 4.5 seconds after the popup closed. It is due between 9.3 and 9.6
  // instead, so closing by the back key does not restart the count either.
  app.Wait(9.3);
  EXPECT_FALSE(Ui().IsShowAffordance() || app.Shows("Tile"));
  app.Wait(0.3);
  EXPECT_EQ(app.Tap(Vec2{960, 540}), "");
  EXPECT_TRUE(Ui().IsShowAffordance());
  EXPECT_EQ(Target("Tile").FindAll().size(), 1);
  // At half size the page's -400 and 400 become 960 - 200 = 760 and 960 + 200 = 1160. Seeing 1160
  // again after 760 proves that the drag repeats.
  for (const float x : {1160.0F, 760.0F, 1160.0F}) {  // Half size, and round after round.
    app.Until([&] { return std::abs(app.Find("Tile").point.x - x) < 1; }, "the tile's move", 5);
  }

  Ui().StartAffordance(Affordance_Type::Drag, {{-300, 0}, {300, 0}});
  app.Until("DragHand", 10.1);
  EXPECT_FALSE(app.Shows("Hint//Board") || app.Shows("TouchHand"));
  Ui().ShowResult({}, {}, ResultPopupType::Success, "1");
  EXPECT_FALSE(Ui().IsShowAffordance() || app.Shows("DragHand"));
}

TEST_F(Overlay, TheGuideShowsItsStagesPageUntilItIsClosed) {
  const Template page = [](Node& root) { root.Add<Picture>("Piece", "shell/kit/star"); };
  ActivityGuide& guide = AddActivityGuide(Scenes::ActiveRoot(), {page, page, page});
  // There are three pages, so stage 4 has none and nothing opens.
  guide.Show(4, Stopwatch());
  EXPECT_FALSE(app.Shows("Guide"));
  guide.Show(2, Stopwatch());
  EXPECT_THAT(Target("Page*/Piece").FindAll(),
              ElementsAre(testing::Field(&driver::VisibleNode::path, testing::EndsWith("Page2/Piece"))));
  app.Key(Key::kBack);
  EXPECT_FALSE(app.Shows("Guide") || app.Shows("ChoicePopup"));
  // Counts both Show calls: just one of the two stopwatches may have run.
  EXPECT_EQ(times.size(), 1);
}

TEST_F(Overlay, OnlyAFailedResultReportsTheStageAndEachButtonRunsItsOwnAction) {
  // The stage has to be started first, so that there is one to report when the result is a
  // failure.
  LessonManager::Instance().StudyStart_Game(1, {});
  app.Wait(0.1);
  std::string pressed;
  const auto show = [&](ResultPopupType type) {
    Ui().ShowResult({&Ui(), [&] { pressed += "retry;"; }}, {&Ui(), [&] { pressed += "next;"; }}, type, "40");
    app.Wait(0.4);
  };

  // Relies on Fail coming after every successful type in the enum; a type added behind it would go
  // untested.
  for (int type = 0; type < static_cast<int>(ResultPopupType::Fail); ++type) {
    show(static_cast<ResultPopupType>(type));
    EXPECT_EQ(app.Find("SuccessFace/Points").text, "40");
    EXPECT_EQ(app.Shows("Result//Share"), type == static_cast<int>(ResultPopupType::GoSongFolio));
    const std::vector<std::string> heard = Heard();
    const std::string praise = *app.Find("SuccessFace//Title").text;
    EXPECT_THAT(heard, ElementsAre("jingle", testing::StartsWith(praise.substr(0, praise.size() - 1))));
    driver::Next(app);
    // Emptied each round, so that an action left from the round before cannot pass for this one.
    EXPECT_EQ(std::exchange(pressed, ""), "next;");
    app.TakeSounds();
  }
  EXPECT_THAT(app.BodiesSentTo("/study/end"), testing::IsEmpty());

  show(ResultPopupType::Fail);
  EXPECT_TRUE(app.Shows("FailFace") && !app.Shows("SuccessFace"));
  EXPECT_THAT(Heard(), testing::Contains("fail"));
  driver::Retry(app);
  EXPECT_EQ(pressed, "retry;");
  EXPECT_FALSE(app.Shows("Result"));
  EXPECT_EQ(app.BodiesSentTo("/study/end").size(), 1);
}

TEST_F(Overlay, SharingASongLeavesTheResultOpen) {
  const std::string video = app.folder / "song.mp4";
  ASSERT_TRUE(files::Write(video, "a song"));
  app.Machine().DialogsTwin().save_folder = app.folder / "shared";
  Ui().ShowResult({}, {}, ResultPopupType::GoSongFolio, "10", video);
  app.TapWhenReady("Result//Share");
  app.Wait(0.1);
  EXPECT_EQ(files::ListFiles(app.folder / "shared").size(), 1);
  EXPECT_TRUE(app.Shows("Result"));
}

}  // namespace
}  // namespace lyrabee::test
