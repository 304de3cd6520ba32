/*
 * Opens the song activity of a lesson and checks that sound, lyrics, dance and slider keep
 * together. The song's time is read from the sound manager, the audible clips from the simulated
 * speaker and the knob from the widget, so that each can be held against the others. The song
 * waits behind a guide, which most tests close first. The last test drives a dancer of its own
 * with a made-up list of measures.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/scenes.h"
#include "engine/widgets/slider.h"
#include "journeys/journey.h"
#include "platform/simulated_machine.h"

#include "song/dancer/dancing_avatar.h"

namespace lyrabee::test {
namespace {

using namespace driver;
using namespace Container;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kListenPosition = 6;

SongData& Song() { return *DataManager::Instance().GetCurLessonData()->SongInfo; }

/// Where the song's sound stands, in seconds.
float SoundTime() {
  // The song is told from other sounds by its clip's name. Without one the result is -1, so
  // waiting for a time above 0 also waits for the song to be there.
  for (const auto& sound : SoundManager::Instance().m_PlaySoundList) {
    if (sound->m_AudioSource->clip.Name().starts_with("song:")) return sound->m_AudioSource->PlayTime();
  }
  return -1;
}

// The constructor opens the activity, so a test begins with the guide still to be closed. Each
// test gets a new fixture and with it a fresh app.
class Listening : public testing::Test {
 protected:
  Listening() { OpenLesson(app, 1, 1, kListenPosition); }

  void CloseGuide() {
    app.TapWhenReady("Guide/Close");
    app.Wait(1);
  }
  std::vector<std::string> Audible() { return app.Machine().SpeakerTwin().Audible(); }
  std::string Dance() const { return app.Find("Dancer/Avatar").state; }
  /// Where the slider's knob stands, in seconds of the first genre's song.
  double SliderTime() const {
    // The value is a share of the song: 0.5 in a song of 60 seconds gives 30. This holds only
    // while the start genre plays.
    const float value = Scenes::ActiveRoot().GetInChildren<Slider>(Search::kIncludeHidden)->Value();
    return value * Song().FindGenre(Song().GetStartGenre())->acSong.Length();
  }
  Vec2 OnSlider(float share) const {
    const Rect bar = app.Find("Controls/Progress").rect;
    return {bar.x + bar.width * share, bar.Centre().y};
  }

  Journey app;
};

TEST_F(Listening, WaitsForTheGuideOnceAndEarnsAPointAtTheEnd) {
  app.Wait(3);
  EXPECT_THAT(Audible(), IsEmpty());
  std::vector<std::string> dances;
  int bare_plates = 0;
  const auto watch = app.EachFrame([&] {
    bare_plates += app.Shows("Lyrics/Plate") && text::Trim(app.Find("Lyrics/Line").text.value_or("")).empty();
    const auto* dancer = Scenes::ActiveRoot().GetInChildren<SongPreform_Character>();
    if (dancer == nullptr || !dancer->CurAnimator) return;
    const std::string& state = dancer->CurAnimator->State();
    // Only a change of state is kept, so a dance that lasts a hundred frames is listed once.
    if (dances.empty() || dances.back() != state) dances.push_back(state);
  });
  EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
  EXPECT_THAT(dances, ElementsAre("AniClip_Idle", "Dance_1", "Dance_2", "Dance_3", "Dance_4", "Dance_1",
                                  "Dance_2", "AniClip_Idle"));
  EXPECT_EQ(bare_plates, 0) << "frames with a plate but no lyrics";
  ASSERT_EQ(app.BodiesSentTo("/study/end").size(), 1U);
  EXPECT_EQ(app.BodiesSentTo("/study/end")[0]["lpoint"], 1);

  Retry(app);
  app.Until([] { return SoundTime() > 0; }, "the song to start by itself", 10);
  EXPECT_FALSE(app.Shows("Guide"));
}

TEST_F(Listening, ControlsFadeOnlyWhilePlayingAndTheHomeQuestionHoldsTheSong) {
  CloseGuide();
  // CloseGuide has already waited a second, so the controls are looked at about 1.8 and 2.6
  // seconds after its tap, and must fade in between.
  app.Wait(0.8);
  EXPECT_TRUE(app.Shows("Controls/Pause"));
  app.Wait(0.8);
  EXPECT_FALSE(app.Shows("Controls/Pause") || app.Shows("Common/Home//Body"));

  // A tap in the open brings the faded controls back, so that Pause can be tapped.
  app.Tap(Vec2{960, 500});
  app.Tap("Controls/Pause");
  app.Wait(3);
  EXPECT_THAT(Audible(), IsEmpty());
  app.Tap("Controls/LyricsOn");
  EXPECT_TRUE(app.Shows(Target::Text("Hide Lyrics")));
  EXPECT_FALSE(app.Shows("Lyrics/Line"));
  app.Tap("Controls/Play");

  app.Tap("Common/Home");
  app.Wait(4);
  EXPECT_THAT(Audible(), IsEmpty());
  app.TapWhenReady("ChoicePopup//Cancel");
  app.Wait(1);
  EXPECT_THAT(Audible(), ElementsAre(StartsWith("song:")));
  EXPECT_NEAR(SoundTime(), SliderTime(), 0.06);
}

TEST_F(Listening, SeekingMovesSoundLyricsAndDanceAndTheEndWaitsForTheRelease) {
  CloseGuide();
  const SongTypeData& genre = *Song().FindGenre(Song().GetStartGenre());
  // If the measures are equally long, this is the middle of the one with index 3: at 2 seconds
  // each it gives 7, between 6 and 8.
  const float time = genre.MeasureList[0].fTime * 3.5F;
  const std::string first_line = *app.Find("Lyrics/Line").text;
  // While the knob is held the dancer idles and the old lyrics stay; the release brings the new
  // place.
  app.Press(OnSlider(time / genre.acSong.Length()));
  app.Wait(0.5);
  EXPECT_EQ(Dance(), "AniClip_Idle");
  EXPECT_EQ(app.Find("Lyrics/Line").text, first_line);
  app.Release();
  app.Step();
  EXPECT_NEAR(SoundTime(), time, 0.1);
  EXPECT_EQ(Dance(), "Dance_3");
  EXPECT_EQ(app.Find("Lyrics/Line").text, genre.MeasureList[3].strLyrics);

  app.Press(OnSlider(0.9));
  // A share of 1.1 lies beyond the bar's right end, so the knob is held at the end of the song.
  app.Move(OnSlider(1.1), 0.2);
  app.Wait(1);
  EXPECT_THAT(app.BodiesSentTo("/study/end"), IsEmpty());
  app.Release();
  app.Until("Result//Next", 5);
}

TEST_F(Listening, AnotherGenreStartsOverAndOneWithoutSoundLeadsHome) {
  CloseGuide();
  std::vector<VisibleNode> bands = Target("Genres/Row/*").FindAll();
  ASSERT_EQ(bands.size(), Song().SongTypeList.size());
  // Picks a genre that is not playing: 1 if the list begins with the start genre, else 0. With two
  // genres, 1 - other is the start genre. The bands are taken to stand in the list's order.
  const std::size_t other = Song().SongTypeList[0] == Song().GetStartGenre() ? 1 : 0;
  EXPECT_EQ(std::ranges::count(bands, false, &VisibleNode::pressable), 1);

  app.Tap("Controls/Pause");
  app.Tap(bands[other]);
  app.Wait(0.5);
  EXPECT_THAT(Audible(), ElementsAre("song:" + GetSongTypeString(Song().SongTypeList[other])));
  EXPECT_NEAR(SoundTime(), 0.5, 0.1);

  // Song() gives a reference into the loaded lesson, so the clip is gone for the app too.
  Song().SongList[Song().SongTypeList[1 - other]].acSong = {};
  app.Tap(bands[1 - other]);
  app.TapWhenReady("ErrorPopup//OK");
  app.Until("ActMap");
}

TEST_F(Listening, EachDanceLastsExactlyItsMeasure) {
  auto& dancer = *Scenes::ActiveRoot().Add<SongPreform_Character>("Probe");
  dancer.SongInfo = std::make_shared<SongData>();
  // A lead-in of 1 second, then measures of 4 and 0.5. Second 2 is 1 of 4 into the first, a share
  // of 0.25; second 4 gives 0.75, and second 5.25 is half-way through the last.
  dancer.SongInfo->SongList[SongType::Jazz].InitMeasureList("1|4_la|0.5_la");
  dancer.ChangeType(SongAvatarType::Girl, SongType::Jazz, true);
  // End stands for no avatar, so the call must change nothing, not even the genre.
  dancer.ChangeType(SongAvatarType::End, SongType::Rock, true);
  EXPECT_EQ(dancer.CurSongType, SongType::Jazz);
  const Animator& puppet = *dancer.CurAnimator;
  const auto expect_at = [&](const char* state, float share) {
    EXPECT_EQ(puppet.State(), state);
    EXPECT_NEAR(puppet.StateTime() / puppet.Length(), share, 0.04) << state;
  };

  dancer.Play(2);
  expect_at("Dance_1", 0.25);
  dancer.Pause();
  app.Wait(1);
  dancer.Resume();
  app.Wait(2);
  expect_at("Dance_1", 0.75);
  app.Wait(1.25);
  expect_at("Dance_2", 0.5);
  app.Wait(0.3);
  EXPECT_EQ(puppet.State(), "AniClip_Idle");
  EXPECT_EQ(puppet.Speed(), 1);

  // Beyond the list's 5.5 seconds the dancer begins with the first dance, not with the lead-in.
  dancer.Play(99);
  expect_at("Dance_1", 0);

  // The journey fails on a missing drawing.
  for (const SongType genre : kAllSongTypes) {
    for (int avatar = 0; avatar < static_cast<int>(SongAvatarType::End); ++avatar) {
      dancer.ChangeType(static_cast<SongAvatarType>(avatar), genre, false);
    }
  }
  // After all these changes one child is left, so each new puppet has replaced the last.
  EXPECT_EQ(dancer.GetNode().ChildCount(), 1);
  EXPECT_EQ(dancer.DanceList.size(), 3U);
}

}  // namespace
}  // namespace lyrabee::test
