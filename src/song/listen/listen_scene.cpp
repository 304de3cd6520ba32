/*
 * Lays out the listening page and its guide. The page's parts are made first and then handed as
 * references to the component that runs them, so this code only decides what exists, where it
 * stands and which parts fade together. The guide's page is passed on as a function and reuses the
 * same bandstand, so that it looks like the real page.
 */
#include "song/listen/listen_scene.h"

#include <array>

#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/how_to.h"
#include "song/dancer/dancer_puppet.h"
#include "song/listen/listen_ui.h"
#include "song/song_scenery.h"

namespace lyrabee::ListenPreform {
namespace {

using Container::SongType;

// The shadow, the page's dancer and both guide dancers use this one point, so a dancer always
// stands on the shadow.
constexpr Vec2 kDancerFeet{0, -280};
constexpr float kDancerScale = 0.8F;
constexpr const char* kRing = "shell/camera/choice-ring";

void AddBandstand(Node& parent) {
  AddStageScenery(parent, "listen");
  kit::Shadow(parent, 300).At(kDancerFeet);
}

// Returns the word pictures, not the balloons, in the order of the table below.
std::vector<Ref<Picture>> AddWordBalloons(Node& group) {
  struct Balloon {
    Vec2 place;
    kit::Tone tone;
  };
  // Two balloons on either side, mirrored about the middle, which stays free for the dancer.
  constexpr std::array<Balloon, 4> kBalloons = {{{{-775, 150}, kit::kCoral},
                                                 {{-615, -60}, kit::kHoney},
                                                 {{615, -60}, kit::kGrape},
                                                 {{775, 150}, kit::kSky}}};
  std::vector<Ref<Picture>> pictures;
  for (const auto& [place, tone] : kBalloons) {
    // Read before the balloon is added, so in an empty group the phases are 0, 0.3, 0.6 and 0.9,
    // and the balloons don't sway in step.
    const double phase = 0.3 * group.ChildCount();
    auto balloon = group.Add<Picture>("Balloon", kit::Toned("song/pages/word-balloon", tone))
                       .At(place)
                       .Scaled(0.9)
                       .With<Sway>({.offset = {0, 14}, .seconds = 3, .phase = phase});
    // The word is a child of its balloon and so sways along with it.
    pictures.emplace_back(kit::WordPicture(balloon, "Word", 150).At(0, 70));
  }
  return pictures;
}

Placed<ListenPreform_TypeBoard> AddTypeBoard(Node& controls) {
  auto board = controls.Add("Genres").At(0, 436).Scaled(0.9);
  auto grid = board.Add<Grid>("Row", {.cell = {186, 178}});
  // A genre added to this list gets its button here without further changes, as long as there is
  // art for it.
  for (const SongType genre : Container::kAllSongTypes) {
    kit::PictureButton(grid, GenreArtName(genre), GenreButtonArt(genre));
  }
  // Kept beside the grid, not in it, or the grid would lay it out as one more button.
  auto mark = board.Add("Mark");
  mark.Add<Picture>("Ring", kRing).At(0, 4);
  return board.Attach<ListenPreform_TypeBoard>({.gridGroup = grid, .mark = mark});
}

/// Listen to the song; a tap on another band brings another dancer.
void BuildGuidePage(Node& page) {
  AddBandstand(page);
  auto first = AddDancer(page, "First", SongAvatarType::Panda_Girl, SongType::EDM).At(kDancerFeet);
  // Both dancers share one spot, so concealing one and revealing the other looks like a change of
  // dancer.
  auto second = AddDancer(page, "Second", SongAvatarType::Panda, SongType::Rock).At(kDancerFeet);
  first->SetDefaultState(DanceState(SongDanceType::Dance_1));
  second->SetDefaultState(DanceState(SongDanceType::Dance_2));
  auto speaker = AddSpeakerSign(page).At(-700, 60);
  page.Add<Picture>("FirstBand", GenreButtonArt(SongType::EDM)).At(700, 300).Scaled(1.6);
  auto band = page.Add<Picture>("SecondBand", GenreButtonArt(SongType::Rock)).At(700, -10).Scaled(1.6);
  // The steps are written in the order in which they are shown: listen to the first band, tap the
  // second, swap the dancers, listen again.
  AddDemonstration(page).Listen(speaker).Wait(1).Tap(band).Conceal(first).Reveal(second).Listen(speaker).Wait(
      1);
}

Placed<Node> AddToast(Node& parent) {
  auto toast = kit::Plate(parent, "Toast", 300).At(790, -290).Hidden();
  kit::Line(toast, "Words", {}, kit::BodyText(42), 250).At(0, 3);
  return toast.GetNode();
}

}  // namespace

void BuildScene(Node& scene) {
  auto panel = scene.Add("Listen");
  AddBandstand(panel);
  auto words = panel.Add("Words");
  const std::vector<Ref<Picture>> word_pictures = AddWordBalloons(words);
  auto dancer = panel.Add<SongPreform_Character>("Dancer").At(kDancerFeet).Scaled(kDancerScale);
  auto lyrics = AddLyricsView(panel).At(0, -380);
  // The toast hangs from the panel, outside the controls, so it doesn't fade with them.
  lyrics->spToast = AddToast(panel);

  // What is under this node fades away when the screen is left alone. Balloons, dancer and lyrics
  // are its siblings and stay.
  auto controls = panel.Add("Controls");
  // Sits on the panel, because a component on the controls would be hidden together with them. The
  // reference goes to the page's component below.
  auto& fading = panel.Attach<FadingControls>(
      {.panelControl = controls, .CONTROL_HIDE_TIME = ListenPreform_UI::CONTROL_HIDE_TIME});
  // Play and Pause share one corner, and the two lyrics buttons the other, so only one of each
  // pair should show at a time. The braces evaluate their entries in the written order, which is
  // therefore also the order in which the controls are added. The guide hangs from the scene and
  // not from the panel.
  panel.Attach<ListenPreform_UI>(
      {.SliderBar = kit::SeekBar(controls, "Progress", 1280).At(0, -484),
       .Caption = lyrics,
       .TypeBoard = AddTypeBoard(controls),
       .btnPlay = kit::RoundButton(controls, "Play", kit::kPlay).At(kit::kBottomLeft).With<Sway>(kit::kPulse),
       .btnPause = kit::RoundButton(controls, "Pause", kit::kPause).At(kit::kBottomLeft),
       .panelControl = fading,
       .trWordGroup = words,
       .arWordImg = word_pictures,
       .Character = dancer,
       .btnCaption_on =
           kit::RoundButton(controls, "LyricsOn", {"subtitle-fill", kit::kGrape}).At(kit::kBottomRight),
       .btnCaption_off =
           kit::RoundButton(controls, "LyricsOff", {"subtitle-line", kit::kStone}).At(kit::kBottomRight),
       .ActGuide = AddActivityGuide(scene, {BuildGuidePage})});
}

}  // namespace lyrabee::ListenPreform
