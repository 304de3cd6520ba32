/*
 * Builds the node trees of two labs and binds their keys to the components that do the work. The
 * recording lab collects references to its widgets in a Setup while it creates them, attaches the
 * script with that Setup, and only then adds the keys whose actions call the script. The recorder
 * lab needs no widgets in its component, so it has just a stage to film and a row of keys. Small
 * helpers give both labs the same look for keys and keyboards.
 */
#include "song/lab/lab_scenes.h"

#include "engine/sounds.h"
#include "engine/widgets/layout.h"
#include "shell/camera/camera_layout.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/popup_frame.h"
#include "song/dancer/dancer_puppet.h"
#include "song/lab/recorder_lab.h"
#include "song/lab/recording_lab.h"
#include "song/song_scenery.h"

namespace lyrabee {
namespace {

using Lab = ARTestScript;

constexpr const char* kBackingTrack = "common/music-play";

/// The button is named by its caption, without the blanks.
Placed<Button> AddKey(Node& parent, const std::string& caption, Action<> action = {},
                      const kit::Tone& tone = kit::kGrape) {
  // The blanks go from a copy, so the key still shows them: "Camera On" is the caption and
  // "CameraOn" the node's name.
  std::string name = caption;
  std::erase(name, ' ');
  return kit::PillButton(parent, name, {.caption = caption, .tone = tone, .width = 440}, std::move(action));
}

// A cell is 10 wider than a key's 440, which leaves the gap between columns. At a scale of 0.66 a
// cell takes up 297 by about 103 of the parent's units.
Placed<Grid> AddKeyboard(Node& parent, std::string name, int columns, Vec2 place) {
  return parent.Add<Grid>(std::move(name), {.cell = {450, 156}, .columns = columns}).At(place).Scaled(0.66);
}

Placed<Label> AddNote(Node& parent, std::string name, Vec2 size, Vec2 place) {
  return parent
      .Add<Label>(std::move(name),
                  {.style = kit::BodyText(32, kit::kInk, TextAlign::kLeft), .markup = false, .top = true})
      .Sized(size)
      .At(place);
}

/// Its label is "Board/Text".
Placed<Node> AddNotice(Node& root, std::string name, const char* text) {
  // The text goes on the board, but callers get the root, so that one SetActive shows or hides the
  // whole popup.
  const auto frame = Container::AddPopupFrame(root, std::move(name), {1000, 460});
  kit::Line(frame.board, "Text", text, kit::BodyText(60), 860).At(0, 70);
  return frame.root;
}

// Writes the labels into ui, so it has to run before the script is attached with that Setup.
void AddReport(Node& root, Lab::Setup& ui) {
  auto report = kit::Panel(root, "Report", {620, 640}).At(630, 60);
  for (int i = 0; i < Lab::kStepCount; ++i) {
    // Rows are 50 apart, at 265, 215 and 165. A fourth step would land at 115, on top of the
    // effect line at 110.
    const auto y = static_cast<float>(265 - 50 * i);
    ui.arProgressText[i] = AddNote(report, "Step", {440, 44}, {-60, y});
    ui.arProgressTime[i] = AddNote(report, "StepTime", {120, 44}, {225, y});
  }
  ui.txtEffect = AddNote(report, "Effect", {560, 44}, {0, 110});
  ui.logLabel = AddNote(report, "Log", {560, 350}, {0, -105});
}

void AddRecordKeys(Node& tab, Lab& lab, const Lab::Setup& ui) {
  auto keys = AddKeyboard(tab, "Keys", 3, {-300, -430});
  AddKey(keys, "Camera On", {&lab, &Lab::OnStartWebcam});
  AddKey(keys, "Camera Off", {&lab, &Lab::OnStopWebcam});
  // A recording started while this popup is open waits in CoStartRecord until the OK key hides it.
  AddKey(keys, "Earphones", {ui.objEarphonePopup, &Node::SetActive, true});
  ui.objRecrodButton->Get<Button>()->SetOnClick({&lab, &Lab::OnStartRecord});
  ui.objRecordStopButton->Get<Button>()->SetOnClick({&lab, &Lab::OnStopRecord});
  ui.BGMVolumeSlider->on_change = {&lab, &Lab::OnChangedVolumeValue};
}

void AddPreviewKeys(Lab& lab, const Lab::Setup& ui) {
  Node& keys = *ui.trButtons;
  // This key and "With Encode" already exist, because Setup refers to them. They could not get
  // their actions before there was a lab to call.
  ui.btnEncode->SetOnClick({&lab, &Lab::OnEncode});
  // Setup holds only the tick, which is a child of its key, so the key is reached through the
  // parent.
  ui.objWithEncodeCheck->Parent()->Get<Button>()->SetOnClick({&lab, &Lab::OnWithEncode});
  AddKey(keys, "Clip Type", {&lab, &Lab::OnChangeEncodeType, Lab::EncodeType::MergeClipWav});
  AddKey(keys, "Mp4 Type", {&lab, &Lab::OnChangeEncodeType, Lab::EncodeType::WavMergeMp4Audio});
  AddKey(keys, "Merge Mp4", {&lab, &Lab::WavMergeMp4Audio});
  AddKey(keys, "Play Output", {&lab, &Lab::OnEncodePlay});
  AddKey(keys, "Play Local", {&lab, &Lab::OnLocalEncodePlay});
  AddKey(keys, "Pause", {&lab, &Lab::Preview_Pause}, kit::kHoney);
  AddKey(keys, "Resume", {&lab, &Lab::Preview_Resume}, kit::kHoney);
  // A name's place in this list is the effect number given to OnEffectVoice: "Young Girl" is 1 and
  // "Hexa" is 6. Changing the order changes which effect each key asks for.
  for (int effect = 0; const std::string name :
                       {"Normal", "Young Girl", "Uncle", "Singing Room", "Megaphone", "Fan", "Hexa"}) {
    auto key = AddKey(keys, name, {&lab, &Lab::OnEffectText, name}, kit::kTeal);
    // This second action follows the one that shows the name. Number 0 is the plain recording,
    // which needs no filter, so it goes to OnBaseVoice.
    key->AddOnClick(effect == 0 ? Action<>{&lab, &Lab::OnBaseVoice}
                                : Action<>{&lab, &Lab::OnEffectVoice, effect});
    ++effect;
  }
  ui.objPreviewButton->Get<Button>()->SetOnClick({&lab, &Lab::OnPlayPreview});
  ui.objPreviewStopButton->Get<Button>()->SetOnClick({&lab, &Lab::OnStopPreview});
}

}  // namespace

void BuildRecordingLab(Node& root) {
  constexpr Vec2 kViewPlace{-300, 90};
  constexpr float kViewScale = 0.5F;
  constexpr Vec2 kStartPlace{-860, -130};
  AddStageScenery(root, "backstage");
  Lab::Setup ui;
  AddReport(root, ui);

  auto record = root.Add("RecordTab");
  ui.objRecord = record;
  // The camera is laid out at the full design size and the window is halved as a whole, so
  // whatever is placed inside keeps its proportions.
  auto window = record.Add("Window").Sized(kDesignSize).At(kViewPlace).Scaled(kViewScale).With<ClipPanel>();
  ui.webcam = AddStickerCamera(window, "CameraView");
  ui.webcam->head->ChangeItem(0);
  window.Attach<FaceCamTest>();
  window.Attach<webCamTest>().feed = ui.webcam->GetNode().Get<CameraFeed>();
  ui.objRecrodButton = kit::RoundButton(record, "Record", kit::kRecord).At(kStartPlace);
  // Record and Stop share one place. Stop starts hidden, and ShowRecording swaps the two from then
  // on.
  ui.objRecordStopButton = kit::RoundButton(record, "Stop", kit::kStop).At(kStartPlace).Hidden();
  ui.rtProgressBar = kit::ProgressBar(record, "Progress", 960).At(-300, -220);
  ui.BGMVolumeSlider = kit::SeekBar(record, "Volume", 560).At(630, -430);

  auto preview = root.Add("PreviewTab");
  ui.objPreview = preview;
  // Covers the same rectangle as the camera window, here through its size instead of a scale, so
  // the picture stays put when the tabs change.
  ui.mediaplayer = preview.Add<Swatch>("Screen", kit::kInk)
                       .At(kViewPlace)
                       .Sized(kDesignSize * kViewScale)
                       .Attach<VideoPlayer>();
  // Neither button of this pair is hidden here, because OnPreviewTab calls ShowPreviewPlaying,
  // which leaves just one of them on.
  ui.objPreviewButton = kit::RoundButton(preview, "Play", kit::kPlay).At(kStartPlace);
  ui.objPreviewStopButton = kit::RoundButton(preview, "Stop", kit::kStop).At(kStartPlace);
  ui.rtPreviewBar = kit::ProgressBar(preview, "Progress", 960).At(-300, -215);
  ui.trButtons = AddKeyboard(preview, "Keys", 6, {0, -385}).Scaled(0.56);
  // Made ahead of the other preview keys, since the script needs both this button and the tick
  // below in its Setup.
  ui.btnEncode = AddKey(*ui.trButtons, "Encode", {}, kit::kLeaf);
  ui.objWithEncodeCheck =
      AddKey(*ui.trButtons, "With Encode").Add<Picture>("Check", "shell/kit/mark-done").At(190, 50).Hidden();

  auto tabs = AddKeyboard(root, "Tabs", 2, {-300, 450});
  ui.objEncodePopup = AddNotice(root, "EncodePopup", "");
  ui.txtEncoding = ui.objEncodePopup->Find("Board/Text")->Get<Label>();
  ui.objEffecPopup = AddNotice(root, "EffectPopup", "Making the voice...");
  ui.objEarphonePopup = AddNotice(root, "EarphonePopup", "Put your earphones on");
  AddKey(*ui.objEarphonePopup->Find("Board"), "OK", {ui.objEarphonePopup, &Node::SetActive, false},
         kit::kLeaf)
      .At(0, -80);

  // Voice and backing track have a source each, so the volume slider and the stops act on one
  // without the other. The backing clip's length also limits how long a recording and a preview
  // last.
  ui.asRecord = root.Attach<AudioSource>();
  ui.audio_source = root.Attach<AudioSource>();
  ui.audio_source->clip = Sound(kBackingTrack);
  // The script keeps its own copy of ui. A reference filled in after this line would not reach it.
  auto& lab = root.Attach<Lab>(ui);
  // Its caption would name the key "RecordTab", which is already the name of the page. The same
  // goes for the key below.
  AddKey(tabs, "Record Tab", {&lab, &Lab::OnRecordTab}, kit::kSky).GetNode().SetName("ToRecord");
  AddKey(tabs, "Preview Tab", {&lab, &Lab::OnPreviewTab}, kit::kSky).GetNode().SetName("ToPreview");
  AddRecordKeys(record, lab, ui);
  AddPreviewKeys(lab, ui);
}

void BuildRecorderLab(Node& root) {
  using Manager = RecorderTestManager;
  // The recording service is given this node, so the keys, which hang from the root, are not part
  // of what it is asked to film.
  auto show = root.Add("Show");
  AddStageScenery(show, "stage-2");
  AddDancer(show, "Dancer", SongAvatarType::Panda, Container::SongType::EDM)
      .At(0, -290)
      .Scaled(0.9)
      ->Play(DanceState(SongDanceType::Dance_2));

  auto& lab = root.Attach<Manager>(Manager::Setup{});
  auto keys = AddKeyboard(root, "Keys", 5, {0, -450});
  // Plays through SoundManager, the service whose sounds the lab's recorder mixes into its film.
  AddKey(keys, "Music", {&lab, [] { Container::SoundManager::Instance().PlayRandomBGM(); }}, kit::kHoney);
  AddKey(keys, "Recorder Start", {&lab, &Manager::OnClick_RecordStart});
  AddKey(keys, "Recorder Stop", {&lab, &Manager::OnClick_RecordStop}, kit::kCoral);
  // The key is pressed after this function has returned, so the lambda takes a copy of show. The
  // reference to lab is to the attached component, not to a local.
  AddKey(keys, "Service Start", {&lab, [&lab, show] { lab.OnClicked_Start(show); }});
  AddKey(keys, "Service Stop", {&lab, &Manager::OnClicked_Stop}, kit::kCoral);
}

}  // namespace lyrabee
