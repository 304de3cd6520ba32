/*
 * Checks the page-turning book at two levels. The geometry is tested as plain numbers, for a
 * forward turn and its mirror image. The widget is then driven by simulated presses and steps, and
 * judged by the events it reports and by the colours in a rendered picture, where each spread has
 * a colour of its own.
 */
#include "activities/story_folio/flip_book.h"

#include "engine/canvas.h"
#include "engine/engine_fixture.h"

namespace lyrabee::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kForward = UIFlipBook_MoveType::Right_To_Left;
constexpr auto kBackward = UIFlipBook_MoveType::Left_To_Right;

TEST(PageFold, FollowsTheFingerAsFarAsThePaperAllows) {
  // The book is 800 x 300, so the corner rests at (400, -150). The fold lies midway between there
  // and the lifted corner: a finger at (100, -150) puts its foot at x = 250. The corner stays
  // within 400, the page's width, of the spine's foot, and within 500, the page's diagonal, of its
  // head.
  const struct {
    const char* what;
    Vec2 finger;
    PageFold fold;
  } cases[] = {
      {"at rest", {400, -150}, {{400, -150}, {400, -150}, 0, 0}},
      {"along the bottom edge", {100, -150}, {{100, -150}, {250, -150}, 0, 0}},
      {"a dog-ear", {300, -50}, {{300, -50}, {300, -150}, -45, -90}},
      {"held by the spine's foot", {0, 900}, {{0, 250}, {0, -150}, -45, -90}},
      {"held by the spine's head", {0, -900}, {{0, -350}, {150, -150}, 26.57F, 53.13F}},
      {"all the way over", {-900, -150}, {{-400, -150}, {0, -150}, 0, 0}},
  };
  const BookShape book(800, 300);
  for (const auto& [what, finger, expected] : cases) {
    // A backward turn is the mirror image of a forward one.
    for (const float side : {1, -1}) {
      SCOPED_TRACE(testing::Message() << what << ", side " << side);
      // For side -1 the x values and both angles change sign: the dog-ear is then expected at
      // (-300, -50) with angles 45 and 90.
      const Vec2 mirror{side, 1};
      const PageFold fold = book.Fold(side > 0 ? kForward : kBackward, finger * mirror);
      EXPECT_LT(Distance(fold.corner, expected.corner * mirror), 0.1);
      EXPECT_LT(Distance(fold.foot, expected.foot * mirror), 0.1);
      EXPECT_NEAR(fold.fold_angle, expected.fold_angle * side, 0.1);
      EXPECT_NEAR(fold.page_angle, expected.page_angle * side, 0.1);
    }
  }
}

/// Three spreads of one colour each.
class FlipBook : public EngineFixture {
 protected:
  // The order matters to `SpreadsAt`: the strongest channel's index, red 0, green 1 or blue 2, is
  // also the spread's number.
  static constexpr std::array kSpreads{Color::Hex(0xFF0000), Color::Hex(0x00FF00), Color::Hex(0x0000FF)};

  FlipBook() {
    // A black table fills the rendered area, so points off the book have no strong channel and
    // read as -1.
    root.Add<Swatch>("Table", Color::Hex(0)).Sized(2000, 1000).AtDepth(-1);
    std::vector<platform::Image> pages;
    for (const Color color : kSpreads) pages.emplace_back(platform::Image::Filled(8, 4, color));
    book->Init(pages);
    book->OnChangePage = {&owner, [this](int page) { diary.push_back("page " + std::to_string(page)); }};
    book->OnDragStart = Note("drag");
  }

  void Hold(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to);
    Step(40);
  }
  Lines Turn(Vec2 from, Vec2 to) {
    Hold(from, to);
    Release(to);
    Step(20);
    return Noted();
  }
  /// The spread whose colour shows at each point; -1 for none.
  std::vector<int> SpreadsAt(const std::vector<Vec2>& points) const {
    // One pixel covers ten units and rows run downwards, so the point (200, 100) is read at pixel
    // (120, 40).
    const platform::Image picture = RenderToImage(root, Rect::Around({}, {2000, 1000}), 200, 100);
    std::vector<int> spreads;
    for (const Vec2 point : points) {
      const Color c =
          picture.PixelAt(static_cast<int>(100 + point.x / 10), static_cast<int>(50 - point.y / 10));
      const std::array channels{c.r, c.g, c.b};
      const auto* strongest = std::ranges::max_element(channels);
      spreads.push_back(*strongest < 0.1 ? -1 : static_cast<int>(strongest - channels.data()));
    }
    return spreads;
  }

  Ref<UIFlipBook> book = AddFlipBook(root, "Book", {800, 400});
};

TEST_F(FlipBook, AFingerTurnsAPageOnlyPastHalfWayAndWithinTheBook) {
  // The spine, x = 0, is half way. Letting go at 40 falls back to page 0, while exactly 0 already
  // turns. A drag before the first spread or beyond the last reports nothing, not even "drag".
  EXPECT_THAT(Turn({-380, -180}, {300, -180}), IsEmpty());
  EXPECT_THAT(Turn({380, -180}, {40, -100}), ElementsAre("drag", "page 0"));
  EXPECT_THAT(Turn({380, -180}, {0, -100}), ElementsAre("drag", "page 1"));
  EXPECT_THAT(Turn({380, -180}, {-300, -100}), ElementsAre("drag", "page 2"));
  EXPECT_THAT(Turn({380, -180}, {-300, -100}), IsEmpty());
  EXPECT_THAT(Turn({-380, -180}, {40, -100}), ElementsAre("drag", "page 1"));
  EXPECT_THAT(SpreadsAt({{-200, 0}, {200, 0}}), ElementsAre(1, 1));
}

TEST_F(FlipBook, AHeldCornerShowsThePagesBackAndTheNextPageOnEitherSideOfTheFold) {
  // The corner goes from (400, -200) to (200, 0), so the fold runs from (200, -200) to (400, 0).
  // The point (230, -40) is on the turned-up flap and (370, -170) on the page uncovered below the
  // fold; both belong to spread 1.
  Hold({380, -180}, {200, 0});
  EXPECT_THAT(SpreadsAt({{-200, 0}, {150, -100}, {300, 100}, {230, -40}, {370, -170}, {450, -100}}),
              ElementsAre(0, 0, 0, 1, 1, -1));
}

TEST_F(FlipBook, ALiftedPageShowsThePictureThatReplacedIt) {
  Turn({380, -180}, {-300, -100});
  Turn({380, -180}, {-300, -100});
  // The back of the page that a backward turn lifts, and beside it the page that it uncovers.
  const std::vector<Vec2> lifted_and_uncovered{{-230, -40}, {-370, -170}};
  Hold({-380, -180}, {-200, 0});
  EXPECT_THAT(SpreadsAt(lifted_and_uncovered), ElementsAre(1, 1));
  // Let go short of the spine, the page falls back and the book stays on spread 2.
  Release({-200, 0});
  Step(20);
  // Spread 1 gets the red of spread 0, so the new picture reads as 0 where a stale one would still
  // read as 1.
  book->ChangePageImg(1, platform::Image::Filled(8, 4, kSpreads[0]));
  Turn({380, -180}, {-300, -100});
  Hold({-380, -180}, {-200, 0});
  EXPECT_THAT(SpreadsAt(lifted_and_uncovered), ElementsAre(0, 0));
}

TEST_F(FlipBook, AnAutomaticTurnStartsFlatAndTakesNoDragsOrOtherTurns) {
  for (const bool forward : {true, false}) {
    const int open = forward ? 0 : 1;
    forward ? book->FlipNextPage(Note("done")) : book->FlipBackPage(Note("done"));
    // No step has run yet, so the open spread must fill the book, with nothing sticking out beside
    // or below it.
    EXPECT_THAT(SpreadsAt({{-600, 0}, {-200, 0}, {200, 0}, {600, 0}, {-200, -300}, {200, -300}}),
                ElementsAre(-1, open, open, -1, -1, -1));
    book->FlipNextPage(Note("again"));
    Hold({380, -180}, {-300, -100});
    Release({-300, -100});
    // The turn is still unfinished after the 40 steps in `Hold` and these 4, and ends within the
    // next 2. Only "done" is noted, so the second flip and the drag were both dropped.
    Step(4);
    EXPECT_THAT(Noted(), IsEmpty());
    Step(2);
    EXPECT_THAT(Noted(), ElementsAre("done"));
    EXPECT_THAT(SpreadsAt({{-200, 0}, {200, 0}}), ElementsAre(1 - open, 1 - open));
  }
}

}  // namespace
}  // namespace lyrabee::test
