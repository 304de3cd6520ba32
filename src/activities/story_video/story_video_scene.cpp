/*
 * Builds the film's screen into a given node: backdrop, player, captions, two characters and a
 * control bar. Parts are made before whatever refers to them, so the player and captions go into
 * the controls, the controls into the movie manager, and the manager into the activity component.
 */
#include "activities/story_video/story_video_scene.h"

#include "activities/story_line.h"
#include "activities/story_video/story_video.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"

namespace lyrabee::StoryApp {
namespace {

// With the film centred on y 50, its lower edge is at 50 - 810 / 2 = -355, so the bar lies below
// the picture.
constexpr float kBarY = -452;

MovieControl& AddControls(Node& scene, VideoPlayer& film, MovieCaption& captions) {
  auto bar = scene.Add("Controls").At(0, kBarY);
  kit::Tray(bar, "Tray", 1100).At(0, -8);
  const auto add_time = [&](const char* name, float x) {
    return kit::Text(bar, name, {}, kit::BodyText(40)).At(x, -2);
  };
  // Play and Pause share x -640 and the two caption buttons share x 640, so each pair takes up one
  // spot on the bar.
  const auto add_button = [&](const char* name, kit::Sign sign, float x) {
    return kit::RoundButton(bar, name, sign).At(x, 0).Scaled(0.9);
  };
  return bar.Attach<MovieControl_Ngui>({
      .mediaPlayer = film,
      .PlayButton = add_button("Play", kit::kPlay, -640),
      .PauseButton = add_button("Pause", kit::kPause, -640),
      .videoSlider = kit::SeekBar(bar, "Seek", 720, kit::kLeaf).At(0, -2),
      .txtCurTime = add_time("Time", -460),
      .txtMaxTime = add_time("Length", 460),
      .caption = captions,
      .btnCaption_On = add_button("CaptionsOn", {"subtitle-fill", kit::kStone}, 640),
      .btnCaption_Off = add_button("CaptionsOff", {"subtitle-fill", kit::kGrape}, 640),
      .objShowControl = AddBlocker(scene, "ShowControls"),
  });
}

}  // namespace

void BuildStoryVideoScene(Node& scene) {
  scene.Add<Picture>("Theatre", "activities/story_video/theatre");
  auto film = scene.Add<VideoPlayer>("Film").At(0, 50).Sized(1440, 810);
  auto view = scene.Add("Captions");
  auto& captions = view.Attach<MovieCaption_Ngui>(
      {.txt_Caption = AddCaption(view, Rect::Around({0, -288}, {1200, 110}), 56)});
  kit::Panda(scene, "Panda").At(-835, -560).Scaled(0.46);
  kit::Child(scene, "Child").At(835, -560).Scaled(0.46).Mirrored();

  auto& movie = scene.Attach<MoviePlayManager>({.obj_controls = AddControls(scene, film, captions)});
  scene.Attach<StoryApp_UI>({.movieManager = movie});
}

}  // namespace lyrabee::StoryApp
