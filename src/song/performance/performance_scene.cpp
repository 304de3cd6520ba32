/*
 * Puts the whole song performance together under one root node. `BuildScene` lays down the
 * backstage and the camera view, attaches the controller, and then adds one panel per state, each
 * filled by its own builder. The start panel is built here: a choice of two cards, a how-to page
 * for recording, another for filming, and a guide that acts out the steps. Its buttons are wired
 * last, when the component that they call exists.
 */
#include "song/performance/performance_scene.h"

#include <array>

#include "shell/camera/camera_layout.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/how_to.h"
#include "song/dancer/dancer_puppet.h"
#include "song/performance/layouts.h"
#include "song/song_scenery.h"

namespace lyrabee::SongPreform {
namespace {

using Select = SongPreform_Select;

// The guide shows the same two cards as the start page, so that the child recognises them.
constexpr const char* kAvatarCard = "song/pages/choice-avatar";
constexpr const char* kCameraCard = "song/pages/choice-camera";

// Puts a dancing panda on the avatar card, dressed for the genre that the current song starts
// with.
void AddStarToCard(Node& card) {
  auto star = AddDanceDummy(card, {0, -220}, 0.62);
  star->Dress(DancerTemplate(SongAvatarType::Panda, CurrentSong()->GetStartGenre()));
  star->Dance(SongDanceType::Dance_1);
}

/// Choose how to perform, press the red button, and sing.
void BuildGuidePage(Node& page) {
  page.Add<Picture>("Stage", "song/stages/backstage");
  auto avatar = page.Add<Picture>("Avatar", kAvatarCard).At(-360, 20);
  AddStarToCard(avatar);
  auto camera = page.Add<Picture>("Camera", kCameraCard).At(360, 20);
  // These two lie exactly where the cards are, at x -360 and 360. The demonstration takes the
  // cards away before it reveals them.
  auto press = page.Add<Picture>("Press", "song/pages/how-press").At(-360, 20).Scaled(1.35);
  auto sing = page.Add<Picture>("Sing", "song/pages/how-sing").At(360, 20).Scaled(1.35);
  // The steps are told in order: the avatar card is tapped, both cards go, the red button appears
  // and is tapped, and the singing picture follows.
  AddDemonstration(page)
      .Look(camera)
      .Tap(avatar)
      .Conceal(avatar)
      .Conceal(camera)
      .Reveal(press)
      .Tap(press)
      .Reveal(sing)
      .Listen(sing)
      .Approve(sing);
}

// The wording and pictures of one how-to page. `spoken` is a bare name, which `AddSpokenHint`
// completes: "how-film" becomes "song/performance/how-film".
struct HowTo {
  const char* name;
  TextKey title;
  const char* spoken;
  std::array<std::pair<const char*, TextKey>, 3> cards;
};

constexpr HowTo kHowToRecord{"HowToRecord",
                             "perform_how_record"_key,
                             "how-record",
                             {{{"song/pages/how-listen", "perform_tip_sound"_key},
                               {"song/pages/how-press", "perform_tip_press"_key},
                               {"song/pages/how-sing", "perform_tip_sing"_key}}}};
constexpr HowTo kHowToFilm{"HowToFilm",
                           "perform_how_film"_key,
                           "how-film",
                           {{{"shell/scenes/guide-camera", "perform_tip_face"_key},
                             {"song/pages/how-light", "perform_tip_light"_key},
                             {"song/pages/how-alone", "perform_tip_alone"_key}}}};

/// Returns the page's Next button.
Placed<Button> AddHowToPage(Node& panel, const HowTo& how_to) {
  auto page = panel.Add(how_to.name).Hidden();
  AddHeading(page, how_to.title);
  AddSpokenHint(page, how_to.spoken);
  // `i` runs from -1, which puts the three cards at x -520, 0 and 520. It is raised as `x` is
  // worked out, so the sway below already sees 0, 1 and 2 and gets phases of 0, 1/3 and 2/3: the
  // cards do not bob in step. A fourth card would land at x 1040.
  for (int i = -1; const auto& [art, caption] : how_to.cards) {
    const auto x = static_cast<float>(520 * i++);
    page.Add<Picture>("Card", art).At(x, 20).With<Sway>(kit::Bob(i / 3.0));
    AddCaption(page, caption, 470, {x, -260});
  }
  return kit::RoundButton(page, "Next", kit::kNext).At(kNextPlace).With<Sway>(kit::kPulse);
}

void BuildStartPage(Node& panel, const Theatre& theatre) {
  auto choice = panel.Add("Choice");
  // Left empty here; `SongPreform_Select::Init` writes the song's title into it.
  Label& title = AddHeading(choice, {});
  // A title is plain data, so signs in it must not be read as markup.
  title.SetMarkup(false);
  AddSpokenHint(choice, "choose");
  auto avatar = kit::PictureButton(choice, "Avatar", kAvatarCard).At(-360, -30).With<Sway>(kit::Bob());
  AddStarToCard(kit::FaceOf(avatar));
  AddCaption(choice, "perform_with_avatar"_key, 380, {-360, -400});
  auto camera = kit::PictureButton(choice, "Camera", kCameraCard).At(360, -30).With<Sway>(kit::Bob(0.5));
  AddCaption(choice, "perform_with_camera"_key, 380, {360, -400});

  auto after_record = AddHowToPage(panel, kHowToRecord);
  // `AddHowToPage` returns the button, which sits directly on the page, so its parent is the page.
  // Wrapping the button in another node would break this.
  Node& record_page = *after_record.GetNode().Parent();
  AddHand(record_page, "Hand").At(30, -10).Scaled(0.8).With<Sway>({.offset = {10, -14}, .seconds = 1.2});
  auto after_film = AddHowToPage(panel, kHowToFilm);

  auto& select = panel.Attach<Select>({.txtSongTitle = title,
                                       .ActGuide = AddActivityGuide(panel, {BuildGuidePage}),
                                       .ObjSelect = choice,
                                       .objRecordGuide = record_page,
                                       .Obj_ARGuide = after_film.GetNode().Parent(),
                                       .SongUI = theatre.controller});
  // These need `select`, which in turn needs the pages, so the clicks come after both.
  avatar->SetOnClick({&select, &Select::OnClick_Type_3D});
  camera->SetOnClick({&select, &Select::OnClick_Type_AR});
  after_record->SetOnClick({&select, &Select::OnClick_Next});
  after_film->SetOnClick({&select, &Select::OnClick_Type_ARGuide});
}

}  // namespace

void BuildScene(Node& root) {
  auto backstage = AddStageScenery(root, "backstage").Hidden();
  auto camera = AddStickerCamera(root, "CameraView").Hidden();
  auto panels = root.Add("Panels");
  // The controller is attached while `panels` is still empty, because the builders need a
  // reference to it. It collects the panels in `OnStart`, so they must all be added by then.
  const Theatre theatre{root.Attach<SongPreform_UI>({.trPanels = panels}), backstage, camera};

  // In the order of the states.
  BuildStartPage(AddBackstagePage(panels, "Start", theatre), theatre);
  // The set-up and recording panels get plain hidden nodes, without the filter that shows the
  // backstage.
  BuildCameraSetup(panels.Add("CameraSetup").Hidden(), theatre);
  BuildAvatarSetup(panels.Add("AvatarSetup").Hidden(), theatre);
  BuildCameraRecording(panels.Add("CameraRecording").Hidden(), theatre);
  BuildAvatarRecording(panels.Add("AvatarRecording").Hidden(), theatre);
  BuildPreview(AddBackstagePage(panels, "Preview", theatre), theatre);
  BuildSaving(AddBackstagePage(panels, "Saving", theatre), theatre);
  BuildResult(AddBackstagePage(panels, "Premiere", theatre), theatre);
}

}  // namespace lyrabee::SongPreform
