/*
 * Assembles the nodes of a flip book and wires them to its component. The order of the children
 * sets what covers what: open pages at the bottom, then the uncovered page, the gutter, and the
 * lifted page over them. Two invisible grips, one per half, turn drags into the book's start and
 * release calls. Sizes and positions of the pages are left to Init.
 */
#include "activities/story_folio/flip_book.h"
#include "engine/pressable.h"

namespace lyrabee {
namespace {

/// One half of the book, to the finger.
class PageGrip : public Pressable {
 public:
  PageGrip(Action<> on_start, Action<> on_end) : on_start_(std::move(on_start)), on_end_(std::move(on_end)) {}

 protected:
  // Takes a drag in whatever direction it goes, since a page can be pulled up or down as well as
  // across.
  bool TakesDrag(Vec2 /*way*/) const override { return true; }
  void OnDragStart() override { on_start_(); }
  void OnDragEnd() override { on_end_(); }

 private:
  Action<> on_start_;
  Action<> on_end_;
};

/// A page of a turn, which confines the shadows on it.
Placed<Picture> AddTurningPage(Node& panel, std::string name) {
  // Hidden from the start, because a visible lifted page means that a turn is under way.
  auto page = panel.Add<Picture>(std::move(name)).Hidden();
  page.Attach<ClipPanel>();
  return page;
}

/// A strip along the fold, whose dark edge is at `pivot_x`.
Placed<Picture> AddShadow(Node& page, const Art& art, float length, float pivot_x, bool flipped) {
  auto shadow = page.Add<Picture>("Shadow", art).Sized(art.Size().x, length).Pivoted(pivot_x, 0.5);
  shadow->SetFlip(flipped);
  return shadow;
}

}  // namespace

Placed<UIFlipBook> AddFlipBook(Node& parent, std::string name, Vec2 size) {
  auto root = parent.Add(std::move(name)).Sized(size);
  auto left = root.Add<Picture>("LeftPage").Pivoted(1, 0);
  auto right = root.Add<Picture>("RightPage").Pivoted(0, 0);
  auto beneath = root.Add<ClipPanel>("Beneath");
  auto uncovered = AddTurningPage(beneath, "Uncovered");
  root.Add<Picture>("Gutter", "activities/story_folio/gutter");
  auto above = root.Add<ClipPanel>("Above");
  auto lifted = AddTurningPage(above, "Lifted");
  auto edged = root.Add<Picture>("EdgedPage").Pivoted(0, 0).Hidden();
  edged.Attach<Picture>({.art = "activities/story_folio/page-edge", .slice = {12, 12, 12, 12}});

  const Art shade("activities/story_folio/fold-shadow");
  const Art shadow("activities/story_folio/page-shadow");
  // As long as the clip panels that Init sizes, so the shadows span the fold at a steep tilt too.
  const float length = 2 * size.x;
  auto& book = root.Attach<UIFlipBook>({
      .txLeft = left,
      .txRight = right,
      .txLeftNext = lifted,
      .txRightNext = uncovered,
      .panelClip = above,
      .panelNextClip = beneath,
      .spShadow_Right = AddShadow(lifted, shade, length, 1, /*flipped=*/false),
      .spShadow_Left = AddShadow(lifted, shade, length, 0, /*flipped=*/true),
      .objNextShadow_Left = AddShadow(uncovered, shadow, length, 0, /*flipped=*/false),
      .objNextShadow_Right = AddShadow(uncovered, shadow, length, 1, /*flipped=*/true),
      .txEdgedPage = edged,
  });

  const auto add_grip = [&](const char* grip, float side, Action<> on_start) {
    // In a book 1000 wide the grips are 500 wide, centred at -250 and 250, and meet at the spine.
    // Both report their release to the same method, which ignores it when no page is held.
    root.Add<PageGrip>(grip, std::move(on_start), Action<>{&book, &UIFlipBook::OnMouseRelease})
        .At(side * size.x / 4, 0)
        .Sized(size.x / 2, size.y);
  };
  add_grip("Left", -1, {&book, &UIFlipBook::OnDragStart_Left});
  add_grip("Right", 1, {&book, &UIFlipBook::OnDragStart_Right});
  return book;
}

}  // namespace lyrabee
