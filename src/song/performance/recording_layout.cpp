/*
 * Builds the two recording pages, one for the camera and one for the avatar, around the same
 * controls. AddControls makes the widgets and hands them over as a Controls, the page's component
 * is attached with them, and BindButtons then connects the buttons to that component. The pages
 * differ in the node they film: the camera's own node, or a "Show" node that holds the stage and
 * the dancers.
 */
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "song/performance/layouts.h"
#include "song/performance/recording.h"
#include "song/song_scenery.h"

namespace lyrabee::SongPreform {
namespace {

// Record and Stop share this place, since the panel shows only one of them at a time.
constexpr Vec2 kRecordPlace{820, -420};
constexpr float kRecordScale = 1.15F;

/// Everything that lies over the picture, and is not filmed.
RecordingPanel::Controls AddControls(Node& panel, Node& filmed, const Theatre& theatre) {
  auto count_down = panel.Add("CountDown").At(0, 350);
  auto count = AddPlatedLine(count_down, 640, kit::BodyText(96, kit::kHoney.light));
  auto clock = kit::Plate(panel, "Timer", 240).At(760, 470);
  auto time = kit::Line(clock, "Time", {}, kit::BodyText(48), 200).At(0, 4);

  // Stop hangs directly under Controls and not under Buttons. It therefore stays when StartRecord
  // hides the button group, and still fades with the rest.
  auto controls = panel.Add("Controls");
  auto buttons = controls.Add("Buttons");
  AddSpokenHint(buttons, "press-record");
  kit::RoundButton(buttons, "Prev", kit::kBack).At(kPrevPlace);
  kit::RoundButton(buttons, "Record", kit::kRecord)
      .At(kRecordPlace)
      .Scaled(kRecordScale)
      .With<Sway>(kit::kPulse);

  return {.SliderBar = kit::ProgressBar(panel, "Progress", 1000, kit::kHoney).At(0, 470),
          .Caption = AddLyricsView(panel).At(0, -440),
          .CaptionCountDown = count_down.Attach<MovieCaption_CountDown>({.Txt_CountDown = count}),
          .RecordTimer = clock.Attach<SongPreform_RecordTimer>({time}),
          .RecordCam = filmed,
          .objButtonGroup = buttons,
          .objBtnStop = kit::RoundButton(controls, "Stop", kit::kStop).At(kRecordPlace).Scaled(kRecordScale),
          .panelControl = panel.Attach<FadingControls>({controls, RecordingPanel::CONTROL_HIDE_TIME}),
          .SongUI = theatre.controller};
}

// The names must be those AddControls gave its buttons, because each search result is used at
// once. The component has to be attached by then, as the actions point at it.
void BindButtons(RecordingPanel& recording) {
  const auto bind = [&](const char* button, Action<> action) {
    recording.GetNode().FindDeep(button)->Get<Button>()->SetOnClick(std::move(action));
  };
  bind("Prev", {&recording, &RecordingPanel::OnClick_Prev});
  bind("Record", {&recording, &RecordingPanel::StartRecord});
  bind("Stop", {&recording, &RecordingPanel::OnClick_Stop});
}

}  // namespace

void BuildCameraRecording(Node& panel, const Theatre& theatre) {
  // One node serves twice: it is what the recorder films and what the page shows and hides as
  // objARGroup.
  Node& view = theatre.camera.GetNode();
  BindButtons(panel.Attach<SongPreform_AR>({.controls = AddControls(panel, view, theatre),
                                            .webcam = theatre.camera,
                                            .objStageGroup = theatre.backstage,
                                            .objARGroup = view}));
}

void BuildAvatarRecording(Node& panel, const Theatre& theatre) {
  constexpr Vec2 kStarFeet{0, -330};
  constexpr Vec2 kBackDancerFeet{-400, -280};
  // Whatever goes under this node gets into the video. The controls are added to the panel beside
  // it and stay out.
  auto show = panel.Add("Show");
  auto background = show.Add("Background");
  // Background, back dancer and star are added from back to front, each dancer after its shadow.
  kit::Shadow(show, 220).At(kBackDancerFeet);
  auto back_dancer = show.Add("BackDancer").At(kBackDancerFeet).Scaled(0.5);
  kit::Shadow(show, 380).At(kStarFeet);
  auto star = show.Add<SongPreform_Character>("Star").At(kStarFeet).Scaled(0.9);
  // The controller is given the star too, besides the page itself.
  theatre.controller.Character = star;

  BindButtons(panel.Attach<SongPreform_Dance>({.controls = AddControls(panel, show, theatre),
                                               .Character = star,
                                               .trBackDancer = back_dancer,
                                               .trBG = background,
                                               .back_dancers = BackDancerTemplates(),
                                               .backgrounds = StageTemplates()}));
  AddChoosers(panel, star, background);
}

}  // namespace lyrabee::SongPreform
