/*
 * Plays generated videos through the movie manager, its control bar and its captions, and checks
 * what is drawn, heard and noted. The fixture wires the widgets together once; a test then opens a
 * video, sends pointer events and lets simulated time pass. Finish, play and pause actions are
 * noted in the shell's call list, so a test can check their order as well as their number. The
 * last test runs without the fixture, on a desktop machine whose pictures are made in the
 * background.
 */
#include "base/files.h"
#include "core/content/movie_play_manager.h"
#include "core_support/core_fixture.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "support/sample_media.h"

namespace lyrabee {
namespace {

using Pointer = platform::InputEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kSliderWidth = 1000;

// Draws the node into a 16 by 9 image and reads a pixel at its middle, enough to tell the red half
// of the video from the blue.
Color Shown(const Node& screen) { return RenderToImage(screen, screen.WorldRect(), 16, 9).PixelAt(8, 4); }

/// A video screen with a fading bar, and a ten-second video that turns from red to blue half-way.
class Movie : public test::CoreFixture {
 protected:
  // Play and Pause share one place, as do the two caption buttons, so a tap at -800 or 800 reaches
  // whichever of the pair is shown. The members declared below, the video file among them, are
  // ready before this body runs.
  Movie() {
    const auto screen = App::Root().Add("Screen");
    player = screen.Add<VideoPlayer>("Video").Sized(kDesignSize);
    const auto view = screen.Add("Captions");
    caption = view.Add<Label>("Text", "", TextStyle{});
    const auto panel = screen.Add("Bar");
    const auto button = [&](const char* name, float x) {
      return panel.Add<Button>(name).At(x, 0).Sized(100, 100);
    };
    bar = panel.Attach<MovieControl_Ngui>({
        .mediaPlayer = player,
        .PlayButton = button("Play", -800),
        .PauseButton = button("Pause", -800),
        .videoSlider = panel.Add<Slider>("Slider", {}).Sized(kSliderWidth, 50),
        .txtCurTime = panel.Add<Label>("Now", "", TextStyle{}),
        .txtMaxTime = panel.Add<Label>("Length", "", TextStyle{}),
        .caption = view.Attach<MovieCaption_Ngui>({.txt_Caption = caption}),
        .btnCaption_On = button("On", 800),
        .btnCaption_Off = button("Off", 800),
        .objShowControl = AddBlocker(*screen, "Touch"),
    });
    movie = screen.Attach<MoviePlayManager>({.obj_controls = bar});
    movie->SetFinishEvent(Note("finished"));
    bar->onPlay = Note("play");
    bar->onPause = Note("pause");
  }

  void Open(bool start = true) { ASSERT_TRUE(movie->loadVideoWithUrl("file://" + video, "", start)); }
  /// Along the bar, from its middle.
  void Point(Pointer kind, float x) {
    Input::Send({.kind = kind, .position = kDesignSize / 2 + Vec2{x, 0}});
    Step();
  }
  void Tap(float x) {
    Point(Pointer::kPress, x);
    Point(Pointer::kRelease, x);
  }
  const MovieControl::Setup& Parts() const { return bar->Parts(); }

  const std::string video = test::WriteVideo(dir / "story.mp4", 10);
  Ref<VideoPlayer> player;
  Ref<Label> caption;
  Ref<MovieControl_Ngui> bar;
  Ref<MoviePlayManager> movie;
};

TEST_F(Movie, PlaysWithCaptionsAndFinishesOnceJustBeforeItsEnd) {
  ASSERT_TRUE(files::Write(dir / "story.smi", "<SYNC Start=5000><P Class=ENCC>Blue!"));
  movie->loadVideoWithUrl(video, dir / "story.smi", true);
  // 4.9 seconds lies before both the colour change and the caption at 5000 ms; the next 0.2
  // carries the video past both.
  Wait(4.9);
  EXPECT_GT(Shown(player->GetNode()).r, 0.9);
  EXPECT_FALSE(caption->IsShown());
  EXPECT_TRUE(Parts().PauseButton->IsShown());
  Wait(0.2);
  EXPECT_GT(Shown(player->GetNode()).b, 0.9);
  EXPECT_EQ(caption->Text(), "Blue!");
  EXPECT_EQ(Parts().txtCurTime->Text() + "/" + Parts().txtMaxTime->Text(), "00:05/00:10");
  EXPECT_THAT(Machine().SpeakerTwin().Audible(), ElementsAre("story"));

  // The waits add up to 9.75 seconds here and 9.85 after the next one, so the finish must fall
  // between them, short of the full ten.
  Wait(4.65);
  EXPECT_THAT(shell->calls, IsEmpty());
  Wait(0.1);
  EXPECT_THAT(shell->TakeCalls(), ElementsAre("finished"));
  EXPECT_EQ(player->CurrentTimeMs(), 0);
  EXPECT_EQ(shell->common_alpha, 1);
  EXPECT_THAT(Machine().SpeakerTwin().Audible(), IsEmpty());

  // This tap turns captions off, leaving the On button in view. The replay then passes five
  // seconds with no caption and reaches its end with only "play" noted.
  Tap(800);
  EXPECT_TRUE(Parts().btnCaption_On->IsShown());
  Tap(-800);
  Wait(6);
  EXPECT_FALSE(caption->IsShown());
  Wait(5);
  EXPECT_THAT(shell->calls, ElementsAre("play"));
  EXPECT_TRUE(Parts().PlayButton->IsShown());
}

TEST_F(Movie, TheSliderHoldsAPlayingVideoAndLeavesAPausedOnePaused) {
  Open();
  // The slider is 1000 wide around the middle, so -400 stands for a tenth of the video and 200 for
  // seven tenths, which is 7000 ms. While the pointer is down the time holds there and the bar
  // does not fade.
  Point(Pointer::kPress, -400);
  Point(Pointer::kMove, 200);
  Wait(3);
  EXPECT_NEAR(player->CurrentTimeMs(), 7000, 1);
  EXPECT_GT(Shown(player->GetNode()).b, 0.9);
  EXPECT_TRUE(bar->IsShowControl);
  Point(Pointer::kRelease, 200);
  Wait(1);
  EXPECT_NEAR(player->CurrentTimeMs(), 8000, 20);
  EXPECT_THAT(shell->TakeCalls(), ElementsAre("pause", "play"));

  // The first tap pauses. The second lands at a fifth of the slider, 2000 ms, and since the video
  // was not playing, letting go notes no "play".
  Tap(-800);
  Tap(-300);
  Wait(3);
  EXPECT_NEAR(player->CurrentTimeMs(), 2000, 1);
  EXPECT_TRUE(bar->IsShowControl);
  EXPECT_THAT(shell->calls, ElementsAre("pause"));
}

TEST_F(Movie, FinishesWhenTheSliderIsLetGoAtTheVeryEnd) {
  Open();
  Point(Pointer::kPress, 0);
  // The slider ends 500 from the middle, so this point is well past it and the value stops at the
  // end.
  Point(Pointer::kMove, kSliderWidth);
  Point(Pointer::kRelease, kSliderWidth);
  Step(3);
  EXPECT_THAT(shell->calls, ElementsAre("pause", "play", "finished"));
}

TEST_F(Movie, TheBarFadesWithTheHomeButtonAndATouchOnlyBringsItBack) {
  float told = -1;
  bar->OnHideUpdate = Do<float>([&](float alpha) { told = alpha; });
  Open();
  EXPECT_FALSE(Parts().btnCaption_On->IsShown() || Parts().btnCaption_Off->IsShown());
  Wait(2.25);
  EXPECT_NEAR(bar->GetNode().Alpha(), 0.5, 0.1);
  EXPECT_EQ(shell->common_alpha, told);
  // The tap lands on the Pause button while the bar is half faded. It only restores the bar, so
  // the video must still be playing a second later.
  Tap(-800);
  Wait(1);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(bar->GetNode().Alpha(), 1);
  EXPECT_EQ(told, 1);
}

TEST_F(Movie, ASilentVideoFinishesAndABrokenOneIsReported) {
  // The first 500 bytes of a good video are a file that exists but cannot be opened. Tapping the
  // slider afterwards must change nothing, and neither failure may add a "finished" to the list
  // checked at the end.
  ASSERT_TRUE(files::Write(dir / "broken.mp4", files::Read(video)->substr(0, 500)));
  for (const std::string& file : {dir / "broken.mp4", dir / "missing.mp4"}) {
    EXPECT_FALSE(movie->loadVideoWithUrl(file, "", true));
    Tap(0);
    Wait(1);
    EXPECT_EQ(Parts().txtMaxTime->Text(), "");
  }
  movie->loadVideoWithUrl(test::WriteVideo(dir / "silent.mp4", 2, false), "", true);
  Wait(1.9);
  EXPECT_THAT(shell->calls, ElementsAre("finished"));
}

TEST_F(Movie, IsMadeAtThePixelsThatItCoversOnTheScreenSoAsToBeCopiedThere) {
  Open(false);
  // The expected size is 1920 by 1080 times both scales, rounded. In the third case 0.7 times 0.3
  // is 0.21, which gives 403.2 by 226.8 and so 403 by 227.
  struct Case {
    float pixel_scale;
    float scale;
    platform::PictureSize pixels;
  };
  // A 16:9 film on a 16:9 node, of which the third is squeezed by rounding.
  for (const auto& [pixel_scale, scale, pixels] :
       {Case{1, 0.5, {960, 540}}, Case{2.0F / 3, 1, {1280, 720}}, Case{0.7F, 0.3F, {403, 227}}}) {
    Machine().device.pixel_scale = pixel_scale;
    player->GetNode().SetScale(scale);
    const platform::DrawList list = CollectDrawList(App::Root());
    const auto drawn = std::find_if(list.begin(), list.end(), [](const platform::DrawCommand& command) {
      return std::holds_alternative<platform::DrawPicture>(command.what);
    });
    ASSERT_NE(drawn, list.end());
    const auto& picture = std::get<platform::DrawPicture>(drawn->what);
    const auto& image = std::get<platform::Image>(picture.artwork);
    EXPECT_EQ((platform::PictureSize{image.Width(), image.Height()}), pixels) << pixel_scale;
    // The area covered, in device pixels, must match the image's size even after rounding;
    // otherwise drawing would have to resample the picture.
    const Vec2 covered = drawn->transform.ApplyToOffset(picture.destination.Size()) * pixel_scale;
    EXPECT_NEAR(covered.x, pixels.width, 1e-3) << pixel_scale;
    EXPECT_NEAR(covered.y, pixels.height, 1e-3) << pixel_scale;
    EXPECT_GT(image.PixelAt(pixels.width / 2, pixels.height / 2).r, 0.9);
  }
}

TEST(VideoPlayer, OnARealMachinePicturesComeFromTheBackground) {
  const test::TempDir dir;
  platform::DesktopMachine machine(platform::Folders::Below(dir.Path()));
  machine.speaker = std::make_unique<platform::SimulatedSpeaker>();
  App app(machine);
  const auto player = App::Root().Add<VideoPlayer>("Video").Sized(kDesignSize);
  ASSERT_TRUE(player->Open(test::WriteVideo(dir / "story.mp4", 2), true));
  for (int frame = 1; frame < 90; ++frame) {
    app.Step();
    // Waiting here lets the picture asked for in this frame be ready for the check. Frame 60 is
    // where red turns to blue, so either colour is accepted there.
    machine.work.WaitUntilIdle();
    if (frame != 60) EXPECT_EQ(Shown(player).b > 0.9, frame > 60) << frame;
  }
}

}  // namespace
}  // namespace lyrabee
