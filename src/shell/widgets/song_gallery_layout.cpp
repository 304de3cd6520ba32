/*
 * Builds the gallery's screen and the card used for its entries. `BuildSongGallery` lays out the
 * filters, the list, the two marks and the search bar, then hands them to the gallery component,
 * which binds the filters and the search input. The search, new song and back buttons follow,
 * since their actions need that component. `BuildItem` is passed on as a template and runs when an
 * entry is spawned. Widgets that share a place rely on the components to show one at a time.
 */
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/escape_event.h"
#include "shell/widgets/song_gallery.h"

namespace lyrabee::Container {
namespace {

using Gallery = Container_SongFolios;

constexpr Vec2 kCard{448, 410};
constexpr Vec2 kThumb{400, 225};
constexpr float kThumbY = 70;
constexpr float kTitleY = -92;
constexpr float kFactsY = -150;
// The search field and the count hang from this too. The gallery lowers the list by 220 for a
// search, which frees the strip from 290 down to 70, and the field at 290 - 110 = 180 sits in its
// middle. Change these together.
constexpr float kListTop = 290;
constexpr Color kRemoteTint = kit::kStone.deep;

void BuildItem(Node& item) {
  item.SetSize(kCard);
  kit::Panel(item, "Card", kCard);
  // The picture is cropped to the window's rounded shape, and the window also takes the taps.
  auto window = item.Add<ClipPanel>("Window", {.corner_radius = 28}).Sized(kThumb).At(0, kThumbY);
  auto thumb =
      window.Add<Picture>("Thumb", {.art = "shell/menus/song-thumbnail", .fit = Picture::Fit::kCover})
          .Sized(kThumb);

  auto badge = kit::Plate(item, "Badge", 250).At(-108, 162).Scaled(0.82).Rotated(4).Tinted(kit::kHoney.light);
  kit::Line(badge, "Caption", "my_song_lesson"_key, kit::BodyText(40), 122).At(-38, 3);
  auto lesson = kit::PlainLine(badge, "Lesson", kit::BodyText(46, kit::kCoral.deep), 60).At(70, 3);

  // Play and download can share this corner because the entry never shows both.
  constexpr Vec2 kCorner{142, 16};
  auto play = kit::RoundButton(item, "Play", kit::kPlay).At(kCorner).Scaled(0.8);
  auto download = kit::RoundButton(item, "Download", {"download-2-fill", kit::kSky}).At(kCorner).Scaled(0.8);
  auto downloading = item.Add("Downloading").At(0, kThumbY - 10);
  // The spin is on the ring alone, so the percentage beside it stays upright. At 200 degrees a
  // second a turn takes 1.8 seconds.
  downloading.Add<Picture>("Ring", "shell/overlay/ring")
      .Scaled(0.85)
      .With<Spin>({.degrees_per_second = -200});
  auto progress = kit::Text(downloading, "Progress", {}, kit::FaceText(44, kit::kGrape));

  auto title =
      kit::PlainLine(item, "Title", kit::BodyText(44, kit::kInk, TextAlign::kLeft), 320).At(-38, kTitleY);
  auto date =
      kit::PlainLine(item, "Date", kit::BodyText(34, kit::kSoftInk, TextAlign::kLeft), 320).At(-38, kFactsY);
  // Takes the title's place while renaming. Scaled, it is 460 * 0.72 = 331 wide, close to the
  // title's 320.
  auto input = kit::TextField(item, "TitleInput", {.width = 460}).At(-46, kTitleY - 36).Scaled(0.72);
  const auto add_small_button = [&](const char* name, kit::Sign sign) {
    auto button = kit::RoundButton(item, name, sign).At(168, kTitleY - 36).Scaled(0.52);
    // The button is drawn at about half size, so the margin makes it easier to hit.
    button->touch.margin = 50;
    return button;
  };
  item.Attach<Container_SongFolios_Item>(
      {.txtTitle = title,
       .txtRecordTime = date,
       .txtLesson = lesson,
       .spThumb = thumb,
       .thumb_touch = window.Attach<Pressable>(),
       .remote_tint = kRemoteTint,
       .Btn_DownLoad = download,
       .Obj_DownLoading = downloading,
       .Txt_DownProgress = progress,
       .Btn_Play = play,
       .Input_Title = input,
       .btnRename = add_small_button("Rename", {"pencil-fill", kit::kGrape}),
       .btnRenameDone = add_small_button("Done", kit::kDone)});
  play.GetNode().BringToFront();  // Over the small buttons' wide touch areas.
  download.GetNode().BringToFront();
}

/// What stands on the paper in place of a list.
Placed<Node> AddMark(Node& parent, std::string name, const char* art, TextKey words) {
  auto mark = parent.Add(std::move(name));
  // Only the picture sways; the words are a separate child and keep still.
  mark.Add<Picture>("Picture", art).At(0, 50).With<Sway>({.degrees = 2, .seconds = 3});
  kit::Line(mark, "Words", words, kit::BodyText(52), 1100).At(0, -180);
  return mark;
}

std::vector<Ref<Button>> AddFilters(Node& screen) {
  constexpr float kPitch = 236;
  auto row = screen.Add("Filters").At(-578, 378);
  const auto add = [&](const char* name, TextKey caption) -> Ref<Button> {
    // Counts the tabs already there, before the new one is added: 0, 236, 472 and 708 for the
    // four.
    const float x = kPitch * static_cast<float>(row->ChildCount());
    return kit::TabButton(row, name, caption, kPitch).At(x, 0);
  };
  // A braced list is evaluated from left to right, which the counting in `add` depends on. The
  // gallery takes the position in this list as the step number.
  return {add("All", "my_song_all"_key), add("Step1", "my_song_step_1"_key),
          add("Step2", "my_song_step_2"_key), add("Step3", "my_song_step_3"_key)};
}

}  // namespace

void BuildSongGallery(Node& screen) {
  screen.Add<Picture>("Theatre", "shell/menus/theatre");
  const std::vector<Ref<Button>> filters = AddFilters(screen);
  kit::Board(screen, "Board", {1500, 840}).At(0, -96);

  // Pivoted at its top edge, the list reaches from 290 down to 290 - 746 = -456. Lowering and
  // shortening it by the same amount leaves the bottom edge where it is.
  auto list =
      screen.Add<ScrollView>("List", {.padding = 24}).Sized(1430, 746).Pivoted(0.5, 1).At(0, kListTop);
  // Cells are 448 + 20 = 468 wide, so three columns take 1404 of the list's 1430. Starting at -468
  // spreads them evenly about the middle.
  auto grid = list->Content()
                  .Add<Grid>("Songs", {.cell = kCard + Vec2{20, 20}, .columns = 3, .pivot = {0, 1}})
                  .At(-kCard.x - 20, 0);
  auto empty = AddMark(screen, "Empty", "shell/menus/no-songs", "my_song_empty"_key).At(0, -50);

  // Parent of the input, the count and the mark for no result, so that switching this one node
  // shows or hides the whole search.
  auto search = screen.Add("SearchBar").Hidden();
  auto input =
      kit::TextField(search, "Input",
                     {.placeholder = "my_song_find_hint"_key, .width = 900, .glyph = "search-2-fill"})
          .At(-240, kListTop - 110);
  auto found = kit::Line(search, "Found", {}, kit::BodyText(48), 420).At(460, kListTop - 110);
  auto not_found =
      AddMark(search, "NotFound", "shell/menus/not-found", "my_song_find_no_result"_key).At(0, -170);

  kit::Panda(screen, "Panda", "Sing").At(-836, -510).Scaled(0.4);

  // The gallery stores the list's position and size when it is constructed, so the list must
  // already be in its final place.
  auto& gallery = screen.Attach<Gallery>({.scrollView = list,
                                          .gridItems = grid,
                                          .objSongItem = BuildItem,
                                          .objEmptyPanel = empty,
                                          .inputSearch = input,
                                          .objNotFoundItem = not_found,
                                          .objSearch = search,
                                          .txtFound = found,
                                          .arStepBtn = filters});
  kit::RoundButton(screen, "Search", {"search-2-fill", kit::kGrape}, {&gallery, &Gallery::OnClick_Search})
      .At(kit::kTopRight);
  kit::PillButton(screen, "NewSong",
                  {.caption = "my_song_new"_key, .tone = kit::kCoral, .width = 400, .glyph = "mic-fill"},
                  {&gallery, &Gallery::OnClick_GoMakeFolio})
      .At(540, 428);
  // One action serves both the button and the back key, so the two cannot drift apart.
  const Action<> back{&gallery, &Gallery::OnClick_Back};
  kit::RoundButton(screen, "Back", kit::kBack, back).At(kit::kTopLeft);
  OnBackKey(screen, back);
}

}  // namespace lyrabee::Container
