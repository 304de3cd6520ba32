/*
 * Lays out the three panels that follow a recording: the preview, the saving page and the result.
 * Preview and result share one video player, made by `AddPlayer`, and hang their own buttons on a
 * separate node so that these can fade along with the controls. The preview adds a row of voice
 * effects, a waiting popup and the question about sharing. The builders create the parts first,
 * attach the panel's component with references to them, and bind the clicks last.
 */
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/escape_event.h"
#include "shell/overlay/popup_frame.h"
#include "song/performance/layouts.h"
#include "song/performance/preview.h"
#include "song/performance/saving.h"

namespace lyrabee::SongPreform {
namespace {

using Preview = SongPreform_Preview;

constexpr Vec2 kVideoSize{1152, 648};
constexpr Vec2 kVideoPlace{0, 150};
constexpr Vec2 kVoiceButtonPlace{790, 150};

// What a panel needs from the player after it is built. The references point into the panel's
// nodes and are good for as long as those are.
struct Player {
  MoviePlayManager& manager;
  MovieControl_Ngui& controls;
  /// For the panel's own buttons, which fade with the controls.
  Node& buttons;
};

Player AddPlayer(Node& panel) {
  auto screen = panel.Add<Swatch>("Screen", kit::kInk).Sized(kVideoSize).At(kVideoPlace);
  auto video = screen.Add<VideoPlayer>("Video").Sized(kVideoSize);
  // The frame is 50 larger than the video both ways, 1202 x 698, so its edge stands out 25 on each
  // side.
  screen.Add<Picture>("Frame", {.art = "shell/overlay/video-frame", .slice = {64, 64, 64, 64}})
      .Sized(kVideoSize + Vec2{50, 50});

  constexpr Vec2 kPlayPlace{-790, 150};
  auto bar = panel.Add("Controls");
  auto buttons = panel.Add("Buttons");
  // Play and Pause share one place, to the left of the video.
  auto& controls = bar.Attach<MovieControl_Ngui>(
      {.mediaPlayer = video,
       .PlayButton = kit::RoundButton(bar, "Play", kit::kPlay).At(kPlayPlace),
       .PauseButton = kit::RoundButton(bar, "Pause", kit::kPause).At(kPlayPlace),
       .videoSlider = kit::SeekBar(bar, "Seek", 1100).At(0, -250),
       .objShowControl = AddBlocker(panel, "Waker")});
  return {panel.Attach<MoviePlayManager>({controls}), controls, buttons};
}

SongPreform_VoiceEffect& AddVoices(Node& panel, Button& opener) {
  auto popup = panel.Add("Voices");
  auto tray = kit::Tray(popup, "Tray", 1340).At(0, -425);
  // The scale shrinks the spacing too: a pitch of 190 becomes 180.5, so the seven buttons span
  // 1083 from first to last centre, within the tray's 1340.
  const ChoiceRow row = AddRingedRow(tray.Add("Choices").At(0, 8).Scaled(0.95), 190, 1);
  // The order must match `VOICE_CHANGE_TYPE`, as a button's position is the effect's number:
  // "normal" is 0 and "hexa" is 6. A new voice needs its place in both.
  for (const std::string voice :
       {"normal", "young-girl", "uncle", "singing-room", "megaphone", "fan", "hexa"})
    kit::PictureButton(row.gridGroup->GetNode(), "Voice-" + voice, "song/voices/" + voice);
  return popup.Attach<SongPreform_VoiceEffect>({row, opener});
}

Placed<Picture> AddTurningDisc(Node& parent) {
  // At 200 degrees a second, a full turn takes 1.8 seconds.
  return parent.Add<Picture>("Disc", "song/pages/record-disc").With<Spin>({.degrees_per_second = -200});
}

Node& AddWaitPopup(Node& panel) {
  const auto frame = Container::AddPopupFrame(panel, "Wait", {900, 560});
  AddTurningDisc(frame.board).At(0, 75).Scaled(0.5);
  kit::Line(frame.board, "Text", "perform_making_voice"_key, kit::BodyText(56), 780).At(0, -140);
  // The back key has to stay without effect here, since the answer of the voice filter still has
  // to come back to this panel.
  SwallowBackKey(frame.root);
  return frame.root;
}

SongPreform_Popup_Agree& AddSharePopup(Node& panel) {
  using Agree = SongPreform_Popup_Agree;
  const auto frame = Container::AddPopupFrame(panel, "Consent", {1100, 600}, "song/pages/icon-share");
  frame.board.With<Container::PopsIn>();
  AddSpokenHint(frame.root, "may-share");
  kit::Line(frame.board, "Question", "perform_may_share"_key, kit::BodyText(60), 940).At(0, 70);
  // Attached before the buttons, which call it. It learns which preview to answer only when it is
  // shown.
  auto& popup = frame.root.Attach<Agree>();
  // It borrows the glyph of the Close button, but in a colour of its own.
  kit::RoundButton(frame.board, "No", {kit::kClose.glyph, kit::kSky}, {&popup, &Agree::OnClick_Disagree})
      .At(-170, -110);
  kit::RoundButton(frame.board, "Yes", kit::kDone, {&popup, &Agree::OnClick_Agree}).At(170, -110);
  return popup;
}

}  // namespace

void BuildPreview(Node& panel, const Theatre& theatre) {
  const Player player = AddPlayer(panel);
  // The voice button comes in two steps. The popup needs it as its opener and the preview needs
  // the popup, so its click can be bound only after both exist.
  auto voice = kit::RoundButton(player.buttons, "Voice", {"magic-2-fill", kit::kGrape}).At(kVoiceButtonPlace);
  auto& voices = AddVoices(panel, voice);
  auto& preview = panel.Attach<Preview>({.mediaManager = player.manager,
                                         .controls = player.controls,
                                         .panelButtons = player.buttons,
                                         .objEffectPopup = AddWaitPopup(panel),
                                         .popupVoiceEffect = voices,
                                         .popupAgree = AddSharePopup(panel),
                                         .SongUI = theatre.controller});
  voice->SetOnClick({&preview, &Preview::OnClick_ShowFilter});
  // Close lies on the same spot as the voice button, so one place opens and shuts the row. As a
  // child of the popup, it comes and goes with it.
  kit::RoundButton(voices.GetNode(), "Close", kit::kClose, {&preview, &Preview::OnClick_HideFilter})
      .At(kVoiceButtonPlace);
  kit::RoundButton(player.buttons, "Prev", kit::kBack, {&preview, &Preview::OnClick_Back}).At(kPrevPlace);
  kit::RoundButton(player.buttons, "Save", kit::kDone, {&preview, &Preview::OnClick_Save})
      .At(kNextPlace)
      .With<Sway>(kit::kPulse);
}

void BuildSaving(Node& panel, const Theatre& theatre) {
  AddBlocker(panel, "Blocker");
  // Saving takes its course; the back key must not cut it short.
  SwallowBackKey(panel);
  AddHeading(panel, "perform_saving"_key);
  AddTurningDisc(panel).At(590, 40);
  auto card = kit::Board(panel, "Card", {1240, 600}).At(-60, 20);
  AddTile(card, kit::kHoney, 1).At(-370, 15);
  // The four lines differ in name, size and height alone; they share the left edge, width and
  // colour.
  const auto line = [&](const char* name, float size, float y) {
    return kit::PlainLine(card, name, kit::BodyText(size, kit::kInk, TextAlign::kLeft), 680).At(200, y);
  };
  // The percentage starts out empty, and the component gets the labels to fill in.
  panel.Attach<SongPreform_Encoding>(
      {.txtProgress = kit::Line(panel, "Percent", {}, kit::FaceText(60, kit::kWood), 240).At(0, -450),
       .ProgressBar = kit::ProgressBar(panel, "Progress", 1100, kit::kHoney).At(0, -370),
       .spPanda = AddDanceDummy(card, {-370, -130}, 0.46),
       .arBG = {theatre.camera.GetNode(), theatre.backstage},
       .txtNick = line("Nick", 76, 160),
       .txtTitle = line("Title", 56, 60),
       .txtType = line("Genre", 52, -30),
       .txtTime = line("Length", 48, -120),
       .SongUI = theatre.controller});
}

void BuildResult(Node& panel, const Theatre& theatre) {
  // `side` is the sign of x and flips after each figure: the panda stands at -700 with `Dance_1`,
  // the cupid at 700 with `Dance_3`. A third template would land on top of the panda.
  for (float side = -1; const Template& figure : BackDancerTemplates()) {
    // The shadow is added before the dancer, so that it lies beneath the feet.
    kit::Shadow(panel, 200).At(700 * side, -400);
    auto dancer = AddDanceDummy(panel, {700 * side, -400}, 0.5);
    dancer->Dress(figure);
    dancer->Dance(side < 0 ? SongDanceType::Dance_1 : SongDanceType::Dance_3);
    side = -side;
  }
  const Player player = AddPlayer(panel);
  auto& result =
      panel.Attach<SongPreform_Result>({player.manager, player.controls, player.buttons, theatre.controller});
  kit::RoundButton(player.buttons, "Share", kit::kShare, {&result, &SongPreform_Result::OnClick_Share})
      .At(-130, -425);
  kit::RoundButton(player.buttons, "Skip", kit::kNext, {&result, &SongPreform_Result::OnClick_Skip})
      .At(130, -425)
      .With<Sway>(kit::kPulse);
}

}  // namespace lyrabee::SongPreform
