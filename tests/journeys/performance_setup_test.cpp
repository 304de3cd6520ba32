/*
 * Walks the set-up pages of a song performance as a child would, by pressing, dragging and paging,
 * then compares what the screen shows with what the scene's components hold. The fixture starts on
 * the start page; from there Choose, NextPage and PrevPage move between pages, and GoOnToRecording
 * goes through the remaining ones. Choices carry over from page to page through the component
 * behind Choices(), so the order of steps within a test matters. The last two tests open small
 * choosers on top of the recording page by calling their components directly.
 */
#include <gmock/gmock.h>

#include "core/account/account_manager.h"
#include "journeys/performance_journey.h"
#include "platform/simulated_machine.h"
#include "song/performance/choosers.h"
#include "song/performance/recording.h"

namespace lyrabee::test {
namespace {

using namespace driver;
using namespace Container;
using namespace SongPreform;
using enum SongDanceType;
using testing::Contains;
using testing::ElementsAre;

class PerformanceSetup : public PerformanceJourney {
 protected:
  // Gives one clear to each act position of lessons 1 to `count`, so that no position leaves a
  // lesson unfinished. The tests that need it call it before Choose.
  static void ClearLessons(int count) {
    for (int lesson = 1; lesson <= count; ++lesson) {
      for (int position = 0; position < GLOBAL::MAX_LESSON_ACT_COUNT; ++position)
        AccountManager::Instance().AddClearCount(1, lesson, position);
    }
  }
  static std::vector<std::string> Texts(const Target& labels) {
    std::vector<std::string> texts;
    for (const VisibleNode& label : labels.FindAll()) texts.push_back(*label.text);
    return texts;
  }
  // With `by` at 1 the finger goes from x 1260 to x 660, a leftward swipe that brings in the next
  // stage; -1 would swipe back. The wait lets the stage settle before its place is measured.
  void TurnStages(int by) {
    app.Drag(Vec2{960 + 300 * by, 540}, Vec2{960 - 300 * by, 540}, 1);
    app.Wait(1);
  }
  void PrevPage() {
    app.Tap("Panels//Prev");
    app.Wait(0.1);
  }
  std::vector<std::string> Audible() { return app.Machine().SpeakerTwin().Audible(); }
};

TEST_F(PerformanceSetup, FiveClearedLessonsOpenOneMoreAvatarAndStage) {
  ClearLessons(5);
  Choose("Avatar");
  EXPECT_THAT(Texts("Avatars//Lock//Text"), ElementsAre("Finish 15 lessons", "Finish 30 lessons"));
  app.Tap("Avatar1");
  // Avatar2 is still locked, so this press must leave the girl from the press before.
  app.Tap("Avatar2");
  EXPECT_EQ(Choices().AvatarType, SongAvatarType::Girl);

  NextPage();
  TurnStages(1);
  // A locked stage can be looked at but not chosen: Stage2 comes to the middle while the chosen
  // index stays at 1. Coming back to the page centres the chosen Stage1 again.
  TurnStages(1);
  EXPECT_NEAR(app.Find("Stage2").rect.Centre().x, 960, 5);
  EXPECT_EQ(Choices().BG_Index, 1);
  PrevPage();
  NextPage();
  app.Wait(1);
  EXPECT_NEAR(app.Find("Stage1").rect.Centre().x, 960, 5);

  GoOnToRecording();
  EXPECT_EQ(app.Find("Star/Avatar").picture, "song/dancers/girl");
  EXPECT_TRUE(app.Shows(Target::Picture("song/stages/stage-1")));
}

TEST_F(PerformanceSetup, PickedDancesLastUntilTheGenrePageShowsAgain) {
  Choose("Avatar");
  NextPage();
  NextPage();
  app.Tap("Genre-jazz");
  app.Wait(0.1);
  EXPECT_THAT(Audible(), Contains("song:Jazz"));
  NextPage();
  // The genre's song belongs to its page and must stop on the way to the dances.
  EXPECT_THAT(Audible(), testing::Each(testing::Not(testing::StartsWith("song:"))));

  EXPECT_FALSE(app.Find("Dance1").pressable) << "it is the first measure's dance already";
  // A pick fills the current measure and moves on. From 1 2 3 4 1 2, Dance4 goes to measure 1 and
  // Dance3 to measure 2; Number6 jumps ahead, and Dance1 fills the last one, which opens the
  // recording page. Measures 3 to 5 keep their defaults, which gives 4 3 3 4 1 1 between the two
  // idle ends.
  app.Tap("Dance4");
  app.Tap("Dance3");
  app.Tap("Number6");
  app.Tap("Dance1");
  ASSERT_TRUE(app.Shows("Record"));
  PrevPage();
  EXPECT_TRUE(app.Shows("Pages/Dances"));
  const auto& plan = Choices().Character->DanceList;
  EXPECT_THAT(plan, ElementsAre(Idle, Dance_4, Dance_3, Dance_3, Dance_4, Dance_1, Dance_1, Idle));
  PrevPage();
  // `plan` refers to the live list, so it now shows the defaults that the genre page has put back.
  EXPECT_THAT(plan, ElementsAre(Idle, Dance_1, Dance_2, Dance_3, Dance_4, Dance_1, Dance_2, Idle));

  // Without a sung measure there is nothing to fill: no number shows, no dance can be pressed, and
  // yet the next page must stay within reach.
  for (auto& measure : CurrentSong()->SongList[SongType::Jazz].MeasureList) measure.IsLyrics = false;
  NextPage();
  EXPECT_FALSE(app.Shows("Number1") || app.Find("Dance2").pressable);
  NextPage();
  EXPECT_TRUE(app.Shows("Record"));
}

TEST_F(PerformanceSetup, TheCameraRunsOnlyWhileItsPictureShows) {
  using State = platform::Camera::State;
  app.Machine().CameraTwin().Show(platform::Image::Filled(64, 36, kWhite));
  const auto camera = [&] { return app.Machine().camera->CurrentState(); };
  CurrentSong()->SongTypeList = {SongType::Rock};
  Choose("Camera");
  EXPECT_EQ(camera(), State::kRunning);
  app.Tap("Chooser//Choice3");
  GoOnToRecording();
  EXPECT_EQ(camera(), State::kRunning);

  // With the camera there is no dance page, so one step back from the recording leads to the
  // genres.
  PrevPage();
  EXPECT_EQ(camera(), State::kClosed);
  EXPECT_EQ(Target("Genres/Row/Genre*").FindAll().size(), 1U);
  EXPECT_EQ(Choices().RecordSongType, SongType::Rock);
  PrevPage();
  // A choice that is already taken cannot be pressed, which shows that Choice3 was remembered.
  EXPECT_FALSE(app.Find("Chooser//Choice3").pressable);
  PrevPage();
  EXPECT_TRUE(app.Shows("Choice/Camera"));
  EXPECT_EQ(camera(), State::kClosed);
}

TEST_F(PerformanceSetup, TheDanceEditorHandsItsDancesOverOnlyOnCheck) {
  Choose("Avatar");
  GoOnToRecording();
  auto& editor = The<SongPreform_Popup_Dance>();
  const auto& plan = Choices().Character->DanceList;
  editor.Show();
  app.Tap("Tile1/Left");
  app.Tap("DanceEditor/Close");
  EXPECT_EQ(plan[1], Dance_1);

  editor.Show();
  EXPECT_FALSE(app.Shows("Earlier"));
  // The abandoned press must leave no trace. From A, Left wraps round to D; had the first press
  // been kept, this one would go from D to C. Right on the fourth tile wraps from D to A.
  app.Tap("Tile1/Left");
  app.Tap("Tile4/Right");
  EXPECT_THAT(Texts("Tile*/Letter"), ElementsAre("D", "B", "C", "A"));
  // Four tiles look onto six measures, so two steps reach the end, 3 to 6. The changes to measures
  // 1 and 4 must survive this move, as the plan after Check shows.
  app.Tap("Later");
  app.Tap("Later");
  EXPECT_THAT(Texts("Tile*/Number"), ElementsAre("3", "4", "5", "6"));
  EXPECT_TRUE(app.Shows("Earlier") && !app.Shows("Later"));
  app.Tap("Check");
  EXPECT_THAT(plan, ElementsAre(Idle, Dance_4, Dance_2, Dance_3, Dance_1, Dance_1, Dance_2, Idle));
}

TEST_F(PerformanceSetup, TheSmallChoosersChangeTheShow) {
  ClearLessons(5);
  Choose("Avatar");
  GoOnToRecording();
  auto& recording = The<SongPreform_Dance>();

  // The handler has two duties: it marks the genre in the chooser and passes it on to the
  // recording.
  auto& genres = The<SongPreform_SongType>();
  genres.Init({SongType::Rock, SongType::Jazz}, {&recording, [&](int genre) {
                                                   genres.ChangeType(static_cast<SongType>(genre));
                                                   recording.OnClick_ChangeType(static_cast<SongType>(genre));
                                                 }});
  genres.OnHide = {&recording, &RecordingPanel::OnClick_HideChangeType};
  genres.Show();
  app.Tap("GenreChooser//Genre-jazz");
  app.Tap("GenreChooser/Close");
  app.Wait(0.1);
  // Closing silences the song but keeps the genre, so the next Show plays Jazz again.
  EXPECT_THAT(Audible(), testing::Not(Contains("song:Jazz")));
  genres.Show();
  EXPECT_THAT(Audible(), Contains("song:Jazz"));
  genres.Hide();

  auto& avatars = The<SongPreform_Popup_Avatar>();
  avatars.Init({&recording, [&](int avatar) {
                  avatars.ChangeAvatar(static_cast<SongAvatarType>(avatar));
                  recording.OnClick_ChangeAvatar(static_cast<SongAvatarType>(avatar));
                }});
  avatars.Show();
  app.Step();
  app.Tap("AvatarChooser//Avatar1");
  app.Tap("AvatarChooser//Avatar2");
  EXPECT_EQ(Choices().Character->CurAvatarType, SongAvatarType::Girl) << "the boy is still locked";
  avatars.Hide();

  auto& stages = The<SongPreform_Popup_Stage>();
  // No handler is passed here, so the chooser has to change the stage behind the show by itself.
  stages.Init();
  stages.Show();
  app.Tap("StageChooser//Stage3");
  app.Tap("StageChooser/Close");
  EXPECT_TRUE(app.Shows(Target::Picture("song/stages/stage-3")));
}

}  // namespace
}  // namespace lyrabee::test
