/*
 * Builds the pieces that the account's screens have in common, from the back button and rows to
 * scrolling lists and the settings board. The functions add nodes under the parent they are given
 * and, where the caller has to place or fill a piece, return it. Only the mark beside a scroll
 * view has behaviour of its own: it works out its length and place anew in its late update.
 */
#include "shell/account/furniture.h"

#include "shell/overlay/escape_event.h"

namespace lyrabee::Container {
namespace {

constexpr float kMarkWidth = 14;

/// Keeps its node's height and place true to the part of a scroll view's content that shows.
class ScrollMark : public Swatch {
 public:
  explicit ScrollMark(ScrollView& view) : Swatch(kit::kPaper.deep, kMarkWidth / 2), view_(view) {}

 protected:
  // No row count is ever -1, so the next update measures the content even if the number of rows is
  // the same as before.
  void OnEnable() override { rows_ = -1; }
  void OnLateUpdate() override {
    const Node& content = view_->Content();
    // Measuring the rows is too dear for every frame, so it waits until their number changes.
    const int rows =
        content.ChildCount() > 0 ? std::ssize(content.Child(0).Children(Search::kActiveOnly)) : 0;
    // The exchange stands first, so the new count is stored whatever the height is. A height of 1
    // or less is taken as not laid out yet and is measured again in the next frame.
    if (std::exchange(rows_, rows) != rows || bounds_.height <= 1) bounds_ = content.ContentBounds();

    const float window = view_->GetNode().Size().y;
    const float hidden = bounds_.height - window;
    // Alpha hides the mark but leaves its node active, so this update goes on and can bring it
    // back once the content outgrows the window.
    GetNode().SetAlpha(hidden > 0 ? 1 : 0);
    if (hidden <= 0) return;
    // With a window of 600 and content of 1500, the mark is 600 * 600 / 1500 = 240 long and 900
    // stays hidden. At the top `share` is 0 and the mark's centre is at 180, so its upper end
    // meets the window's edge at 300; at the bottom `share` is 1 and the centre is at -180.
    const float length = window * window / bounds_.height;
    const float share = Clamp01((content.Y() + bounds_.Max().y - window / 2) / hidden);
    GetNode().SetSize({kMarkWidth, length});
    GetNode().SetY((window - length) * (0.5F - share));
  }

 private:
  Ref<ScrollView> view_;
  Rect bounds_;
  int rows_ = -1;
};

}  // namespace

void AddBackButton(Node& screen, const Action<>& back) {
  kit::RoundButton(screen, "Back", kit::kBack, back).At(kit::kTopLeft);
  OnBackKey(screen, back);
}

// `step` runs from 1 to 3; for any other value `at` throws.
Placed<Button> AddStepTab(Node& parent, int step, float width) {
  constexpr std::array kCaptions{"report_step_1"_key, "report_step_2"_key, "report_step_3"_key};
  return kit::TabButton(parent, "Step" + std::to_string(step), kCaptions.at(step - 1), width);
}

void AddHoveringBee(Node& parent, Vec2 position, float scale) {
  parent.Add<Puppet>("Bee", "shell/kit/bee")
      .At(position)
      .Scaled(scale)
      .With<Sway>({.offset = {10, 22}, .degrees = 6, .seconds = 3});
}

Placed<Node> AddStandingPanda(Node& parent, const char* state) {
  auto figure = parent.Add("Friend");
  kit::Shadow(figure, 380);
  kit::Panda(figure, "Panda", state);
  return figure;
}

Placed<Button> AddRowButton(Node& parent, std::string name, Vec2 size, Action<> on_click) {
  auto row = kit::BareButton(parent, std::move(name), size, std::move(on_click));
  kit::Panel(kit::FaceOf(row), "Ground", size);
  return row;
}

Placed<Node> AddRoundSign(Node& parent, kit::Sign sign) {
  auto disc = parent.Add<Picture>("Sign", kit::Toned("shell/kit/button-round", sign.tone)).Sized(96, 102);
  disc.Add<Picture>("Glyph", kit::GlyphArt(sign.glyph)).Sized(52, 52).At(0, 6);
  return disc.GetNode();
}

Placed<ScrollView> AddScroller(Node& parent, std::string name, Vec2 size) {
  auto view = parent.Add<ScrollView>(std::move(name), {.padding = 6}).Sized(size);
  // The mark is a child of the view and not of its content, so it does not scroll away. In a view
  // 1320 wide its centre is at 653 and its right side at 660, flush with the edge.
  view.Add<ScrollMark>("Mark", *view).At((size.x - kMarkWidth) / 2, 0);
  return view;
}

Placed<Grid> AddCells(const ScrollView& view, std::string name, Vec2 cell, int columns) {
  // The pivot is at the top centre, so further rows extend the grid downwards and leave the first
  // one in place.
  return view.Content().Add<Grid>(std::move(name), {.cell = cell, .columns = columns, .pivot = {0.5, 1}});
}

Placed<Picture> AddSettingsBoard(Node& page, TextKey title) {
  AddHoveringBee(page, {850, 400}, 0.55);
  auto board = kit::Board(page, "Board", {1500, 880}).At(0, -50);
  kit::Ribbon(board, "Ribbon", title, kit::kGrape).At(0, 435);
  return board;
}

}  // namespace lyrabee::Container
