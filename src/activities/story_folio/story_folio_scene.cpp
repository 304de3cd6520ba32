/*
 * Builds the story folio scene: the viewer, its edit and replay buttons, the sticker editor and
 * the guide's page. The viewer comes first, because the buttons hang on its nodes and the editor
 * hides some of them. Editor and guide are then handed to the viewer, and last comes
 * StoryFolio_UI, whose OnStart loads and shows the book.
 */
#include "activities/story_folio/story_folio_scene.h"

#include "activities/story_folio/sticker_editor.h"
#include "activities/story_folio/viewer_layout.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/escape_event.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::StoryBookFolio {
namespace {

constexpr kit::Sign kEdit{"pencil-fill", kit::kGrape};
constexpr int kStickerPlaces = 8;
constexpr Vec2 kStickerOnPage{200, 200};

std::vector<Ref<StoryFolio_Sticker>> AddStickers(Node& board, Node& page) {
  std::vector<Ref<StoryFolio_Sticker>> stickers;
  for (int i = 0; i < kStickerPlaces; ++i) {
    // Two columns and four rows: place 0 is at (-90, 280), place 1 at (72, 280), and place 7, in
    // row 3, at (72, -248).
    const int row = i / 2;
    auto spot = board.Add<Picture>("Spot", "activities/story_folio/sticker-spot")
                    .At(i % 2 == 0 ? -90 : 72, static_cast<float>(280 - 176 * row));
    auto& sticker = kit::WordPicture(spot, "Word" + std::to_string(i + 1), 130)
                        .Attach<StoryFolio_Sticker>({.TargetWidget = page, .size_on_page = kStickerOnPage});
    sticker.touch.margin = 15;
    stickers.emplace_back(sticker);
  }
  return stickers;
}

/// It leaves the top left corner free: Home is still there, though it cannot be seen.
StoryFolio_Editor& AddEditor(Node& scene, Node& edit_button, Node& page_controls) {
  auto root = scene.Add("Editor");
  // Only this layer is hidden and shown. The editor sits on the root above it, and a board sticker
  // hangs there too while it is dragged.
  auto layer = root.Add("Layer").Hidden();
  AddBlocker(layer, "Blocker");
  auto page = layer.Add<Picture>("Page").Sized(kBookSize);
  layer.Add<Picture>("Gutter", "activities/story_folio/gutter");
  auto board = layer.Add<Picture>("Board", "activities/story_folio/sticker-board").At(-770, -90);
  board.Attach<Pressable>();
  const auto add_handle = [&](const char* name, const char* glyph, float x) {
    return kit::RoundButton(board, name, {glyph, kit::kGrape}).At(x, 0).Scaled(0.88);
  };
  // Both handles slide with the board, and SlideBoard shows one at a time. Show hangs 54 further
  // out, as it is needed while the board is away.
  auto show = add_handle("Show", "right-fill", 290);
  auto hide = add_handle("Hide", "left-fill", 236);

  // The editor's constructor takes the board's position as its resting place, so the board must be
  // placed before this.
  auto& editor = root.Attach<StoryFolio_Editor>({
      .objEditBtn = edit_button,
      .objPageLabel = page_controls,
      .objEditUI = layer,
      .spEditBoard = board,
      .objShowBtn = show,
      .objHideBtn = hide,
      .arStickers = AddStickers(board, page),
      .texSavePage = page,
      .trStickerGroup = page.Add("Stickers"),
  });
  show->SetOnClick({&editor, &StoryFolio_Editor::OnClick_Show});
  hide->SetOnClick({&editor, &StoryFolio_Editor::OnClick_Hide});
  kit::RoundButton(layer, "Save", kit::kDone, {&editor, &StoryFolio_Editor::OnClick_Save})
      .At(842, -410)
      .Scaled(1.15);
  // The button and the back key share one action, so either way the unsaved stickers are
  // destroyed.
  const Action<> close{&editor, &StoryFolio_Editor::Close};
  kit::RoundButton(layer, "Close", kit::kClose, close).At(kit::kTopRight);
  OnBackKey(layer, close);
  return editor;
}

void BuildGuidePage(Node& page) {
  page.Add<Picture>("Desk", "activities/story_folio/desk");
  page.Add<Picture>("Turn", "activities/story_folio/guide-turn").At(-465, -40).Scaled(1.36);
  page.Add<Picture>("Decorate", "activities/story_folio/guide-sticker").At(465, -40).Scaled(1.36);
  auto pencil = page.Add("Pencil").At(790, 330).Scaled(1.4);
  // A button of no size keeps its look and is never hit.
  kit::RoundButton(pencil, "Look", kEdit).Sized({})->touch.margin = 0;
  // The first swipe runs over the left picture, for turning a page; the tap on the pencil and the
  // second swipe belong to the right one, for decorating.
  AddDemonstration(page).Swipe({-280, -110}, {-680, -60}).Tap(pencil).Swipe({120, -40}, {690, -110});
}

}  // namespace

void BuildStoryFolioScene(Node& scene) {
  const auto [viewer, open_book, controls] = AddViewer(scene);
  // It hangs on the open book and so is not seen with the cover.
  auto edit =
      kit::RoundButton(open_book, "Edit", kEdit, {viewer, &StoryFolio::OnClick_ShowEdit}).At(kit::kTopRight);
  // As a child of the controls it disappears while editing. It need not start hidden, because
  // ShowStoryBook hides it before the book is shown.
  auto replay =
      kit::RoundButton(controls, "Replay", kit::kRetry).At(kit::kBottomRight).With<Sway>(kit::kPulse);
  // Show uses the editor for any book with a folder, so this must be set before StoryFolio_UI
  // starts.
  viewer->BookEditor = AddEditor(scene, edit, controls);
  viewer->ActGuide = AddActivityGuide(scene, {BuildGuidePage});

  auto& folio = scene.Attach<StoryFolio_UI>({.StoryBook = viewer, .objReplay = replay});
  replay->SetOnClick({&folio, &StoryFolio_UI::OnClick_Replay});
}

}  // namespace lyrabee::StoryBookFolio
