/*
 * Builds the pages on which a performance is put together before recording. The camera's set has
 * stickers and genres; the avatar's has avatars, stages, genres and dances. Each Add function lays
 * out one page and attaches the component that handles its choices, giving it the parts it needs
 * and the shared controller. The pages of a set are children of one node, which goes to a wizard
 * component that the Prev and Next buttons call. Several loops take a choice's enum value from its
 * position, so the order in their lists matters.
 */
#include <fmt/core.h>

#include <array>

#include "shell/camera/camera_layout.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "song/dancer/dancer_puppet.h"
#include "song/performance/layouts.h"
#include "song/performance/setup_pages.h"
#include "song/performance/setup_wizard.h"
#include "song/song_scenery.h"

namespace lyrabee::SongPreform {
namespace {

using namespace kit;

constexpr Color kLockedTint = Color::Hex(0x6A5F94);
constexpr Color kUnchosenTint = Color::Hex(0xCFC6E6);
// The dance page gets this many number buttons and no more.
constexpr int kMostMeasures = 8;

Placed<Node> AddPage(Node& pages, std::string name, TextKey title, const char* spoken,
                     const Theatre& theatre) {
  auto page = AddBackstagePage(pages, std::move(name), theatre);
  AddHeading(page, title);
  AddSpokenHint(page, spoken);
  return page;
}

Placed<Node> AddSpotlight(Node& page) {
  Node& light = page.Add<Picture>("Light", "song/pages/spotlight");
  // The light is added after the page's other parts, so it is moved to the front of the child list
  // to lie behind them.
  light.SetSiblingIndex(0);
  return light;
}

/// Returns the label that says what opens it.
Label& AddPadlock(Node& cover, float y, float caption_y) {
  cover.Add<Picture>("Padlock", "song/pages/lock").At(0, y).With<Sway>({.degrees = 4});
  // The caption starts empty; the item that receives this label as txtTooltip fills it in.
  return AddCaption(cover, {}, 370, {0, caption_y});
}

void AddStickerPage(Node& pages, const Theatre& theatre) {
  // Built without AddPage, so it has a caption of its own in place of the common heading. The
  // chooser works directly on the theatre's camera.
  auto page = pages.Add("Stickers").Hidden();
  AddSpokenHint(page, "pick-sticker");
  AddCaption(page, "perform_pick_sticker"_key, 480, {660, 460});
  page.Attach<SongPreform_Setting_AR>(
      {.PopupFilter = AddStickerChooser(page, "Chooser", theatre.camera).At(0, -430).Scaled(0.96),
       .objARGroup = theatre.camera.GetNode(),
       .SongUI = theatre.controller});
}

void AddAvatarItem(Node& row, SongAvatarType avatar, const Tone& tone) {
  // Called twice for each avatar, once for the coloured figure and once for the stone one of the
  // lock. The same offsets put both in the same spot, so neither seems to move when one replaces
  // the other.
  const auto stand = [avatar](Node& group, const Tone& pedestal) {
    group.Add<Picture>("Pedestal", Toned("song/pages/pedestal", pedestal)).At(0, -210).Scaled(0.92);
    return AddDancer(group, "Dancer", avatar, SongType::End).At(0, -185).Scaled(0.68);
  };
  auto button = BareButton(row, fmt::format("Avatar{}", static_cast<int>(avatar)), {360, 580});
  auto figure = FaceOf(button).Add("Figure");
  stand(figure, tone);
  // The lock is a child of the button and not of its face, so it can be shown without the figure.
  auto lock = button.Add("Lock");
  stand(lock, kStone)->SetTint(kLockedTint);
  auto& item = button.Attach<SongPreform_Setting_Avatar_Item>(
      {.objLock = lock, .objFigure = figure, .txtTooltip = AddPadlock(lock, -70, -232), .btnAvatar = button});
  // The item sits on the very button that calls it, so the pointer lasts as long as the button.
  button->SetOnClick({&item, &SongPreform_Setting_Avatar_Item::OnClick_Avatar});
}

void AddAvatarPage(Node& pages, const Theatre& theatre) {
  auto page = AddPage(pages, "Avatars", "perform_pick_avatar"_key, "pick-avatar", theatre);
  auto row = page.Add<Grid>("Row", {.cell = {390, 0}}).At(0, -60);
  // The list sets both the number of avatars and their values: teal goes to value 0, coral to 1,
  // and so on. Reordering it changes only the colours, but a longer list would need more avatars.
  for (int i = 0; const Tone& tone : {kTeal, kCoral, kSky, kGrape})
    AddAvatarItem(row, static_cast<SongAvatarType>(i++), tone);
  page.Attach<SongPreform_Setting_Avatar>({{row, AddSpotlight(page).At(0, 50)}, theatre.controller});
}

void AddBackgroundPage(Node& pages, const Theatre& theatre) {
  constexpr Vec2 kFrameSize{840, 504};
  constexpr float kStageScale = 0.4F;
  auto page = AddPage(pages, "Stages", "perform_pick_stage"_key, "pick-stage", theatre);
  auto view = page.Add<ScrollView>("View", {.horizontal = true, .padding = 540, .clip = false})
                  .Sized(kDesignSize.x, 600);
  auto row = view->Content().Add<Grid>("Row", {.cell = {900, 0}, .pivot = {0, 0.5}});
  auto& centring = row.Attach<CenterOnChild>();
  for (int i = 0; const Template& stage : StageTemplates()) {
    auto button = BareButton(row, fmt::format("Stage{}", i++), kFrameSize);
    // A click only brings the stage to the middle. The reference is to a component on the row,
    // which outlives this function, while the button is a loop variable and must be copied.
    button->SetOnClick({&centring, [&centring, button] { centring.CenterOn(button.GetNode()); }});
    Node& face = FaceOf(button);
    // The preview is the real stage, built at full design size and shrunk, with a clip for what
    // reaches over its edge.
    stage(face.Add("Picture").Sized(kDesignSize).Scaled(kStageScale).With<ClipPanel>());
    // Sized to the shrunken picture instead of being scaled like it, so it covers the same area
    // while the padlock and caption inside keep their size.
    auto lock = face.Add<Swatch>("Lock", kDim).Sized(kDesignSize * kStageScale);
    face.Add<Picture>("Frame", "song/pages/stage-frame");
    auto tick = face.Add<Picture>("Chosen", "shell/kit/mark-done").At(385, 220).Scaled(1.5).Hidden();
    button.Attach<SongPreform_Setting_BG_Item>(
        {.objLock = lock, .txtTooltip = AddPadlock(lock, 40, -110), .btnBG = button, .objSelected = tick});
  }
  // Lays the cards out once the last one is in, before the page's component is attached.
  row->Reposition();
  page.Attach<SongPreform_Setting_BG>({centring, theatre.controller});
}

void DressGenreButton(Node& button, bool chosen) {
  const Color tint = chosen ? kWhite : kUnchosenTint;
  // The paths must match the parts AddGenrePage puts on each button, as both results are used
  // without a check. The genre page calls this through its dress setting.
  button.Find("Face/Tile")->Get<Picture>()->SetTint(tint);
  auto& musician = *button.Find("Face/Musician")->Get<Puppet>();
  musician.SetTint(tint);
  musician.SetDefaultState(chosen ? "Dance" : "Still");
  musician.Play(chosen ? "Dance" : "Still");
}

void AddGenrePage(Node& pages, const Theatre& theatre) {
  // The entries stand in the order of SongType, since the loop below turns the position into the
  // type. The array's length comes from kAllSongTypes, so an entry too many does not compile.
  constexpr std::array<std::pair<TextKey, Tone>, Container::kAllSongTypes.size()> kGenres = {
      {{"perform_genre_edm"_key, kGrape},
       {"perform_genre_rock"_key, kSky},
       {"perform_genre_hiphop"_key, kTeal},
       {"perform_genre_jazz"_key, kHoney},
       {"perform_genre_reggae"_key, kSky},
       {"perform_genre_classic"_key, kCoral},
       {"perform_genre_marching"_key, kLeaf},
       {"perform_genre_country"_key, kHoney}}};
  constexpr float kPitch = 220;
  constexpr float kLargestScale = 1.7F;

  auto page = AddPage(pages, "Genres", "perform_pick_genre"_key, "pick-genre", theatre);
  // The fewer genres the song has, the larger they stand.
  const auto offered = static_cast<float>(std::max<std::size_t>(CurrentSong()->SongTypeList.size(), 1));
  // With eight entries in the table, eight genres give 1 and five give 1.6; four would give 2 and
  // are held at 1.7.
  const float scale = std::min(kLargestScale, kGenres.size() / offered);
  // A larger row is also lifted: y is -20 at scale 1 and 10 at scale 1.6.
  auto row = page.Add<Grid>("Row", {.cell = {kPitch, 0}}).At(0, -20 + 50 * (scale - 1)).Scaled(scale);
  // Every genre gets a button here, whether or not the song offers it; the size above goes by the
  // offered ones alone.
  for (int i = 0; const auto& [caption, tone] : kGenres) {
    const std::string name = GenreArtName(static_cast<SongType>(i++));
    // Ten units narrower than the cell, which leaves a gap between neighbours.
    Node& face = FaceOf(BareButton(row, "Genre-" + name, {kPitch - 10, 270}));
    AddTile(face, tone, 0.62);
    face.Add<Puppet>("Musician",
                     {.art = "shell/scenes/genre-" + name, .clips = "shell/scenes/genre", .state = "Still"})
        .At(0, -90)
        .Scaled(0.33);
    AddCaption(face, caption, kPitch - 6, {0, -175});
  }
  // The light grows with the row, but more in width than in height: at scale 1.6 it is scaled by
  // 1.12 across and 0.98 upwards.
  page.Attach<SongPreform_Setting_Genre>(
      {.arButtons = {row, AddSpotlight(page).At(0, 90).Scaled(0.7F * scale, 0.8F + 0.3F * (scale - 1))},
       .dress = DressGenreButton,
       .SongUI = theatre.controller});
}

void AddDancePage(Node& pages, const Theatre& theatre) {
  constexpr const char* kRound = "shell/kit/button-round";
  auto page = AddPage(pages, "Dances", "perform_pick_dances"_key, "pick-dances", theatre);
  auto previews = page.Add<Grid>("Row", {.cell = {380, 0}}).At(0, 30);
  for (int i = 1; const Tone& tone : {kCoral, kHoney, kTeal, kSky}) {
    auto button = BareButton(previews, fmt::format("Dance{}", i++), {340, 420});
    AddTile(FaceOf(button), tone, 1);
    button.Attach<SongPreform_Setting_Dance_Item>({AddDanceDummy(FaceOf(button), {0, -145}, 0.44), button});
  }
  // The slice keeps 22 units at the left and right ends unstretched when the picture is drawn 280
  // wide.
  auto line =
      page.Add<Picture>("Line", {.art = Toned("shell/kit/progress-fill", kHoney), .slice = {22, 0, 22, 0}})
          .Sized(280, 44)
          .At(0, -220)
          .Hidden();

  auto numbers = page.Add<Grid>("Numbers", {.cell = {180, 0}}).At(0, -410).Scaled(0.92);
  std::vector<SongPreform_Setting_Dance::NumberButton> items;
  // All the buttons are made in advance and hidden, and the page's component receives them in
  // order through items.
  for (int i = 1; i <= kMostMeasures; ++i) {
    auto button = BareButton(numbers, fmt::format("Number{}", i), {160, 170}).Hidden();
    Node& face = FaceOf(button);
    auto body = face.Add<Picture>("Body", Toned(kRound, kGrape));
    auto current = face.Add<Picture>("Current", "shell/camera/choice-ring").At(0, 4).With<Sway>(kPulse);
    items.push_back({button, body, Line(face, "Text", {}, FaceText(84, kGrape), 120).At(0, 11), current});
  }
  // spSelected names the plain art of the same shape as each toned body, so one can stand in for
  // the other without a change of layout.
  page.Attach<SongPreform_Setting_Dance>({.gridGroup = numbers,
                                          .arBtnItems = std::move(items),
                                          .trDanceGroup = {previews, line},
                                          .spSelected = kRound,
                                          .SongUI = theatre.controller});
}

void AddPagingButtons(Node& panel, SetupWizard& wizard) {
  RoundButton(panel, "Prev", kBack, {&wizard, &SetupWizard::OnClick_Prev}).At(kPrevPlace);
  RoundButton(panel, "Next", kNext, {&wizard, &SetupWizard::OnClick_Next}).At(kNextPlace).With<Sway>(kPulse);
}

}  // namespace

void BuildCameraSetup(Node& panel, const Theatre& theatre) {
  auto pages = panel.Add("Pages");
  AddStickerPage(pages, theatre);
  AddGenrePage(pages, theatre);
  // The wizard is attached when the node already holds its pages, and the paging buttons come last
  // because they point at it.
  AddPagingButtons(panel, panel.Attach<SongPreform_AR_Setting>({pages, theatre.controller}));
}

void BuildAvatarSetup(Node& panel, const Theatre& theatre) {
  auto pages = panel.Add("Pages");
  AddAvatarPage(pages, theatre);
  AddBackgroundPage(pages, theatre);
  AddGenrePage(pages, theatre);
  AddDancePage(pages, theatre);
  AddPagingButtons(panel, panel.Attach<SongPreform_Dance_Setting>({pages, theatre.controller}));
}

}  // namespace lyrabee::SongPreform
