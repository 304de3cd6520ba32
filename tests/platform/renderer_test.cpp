/*
 * Draws small lists of commands and judges the pixels, either by sampling colours at a grid of
 * points or by comparing every byte with a second drawing. The second drawing mostly comes from a
 * fresh renderer's Render, which stands for the exact picture, while RenderFrame is the path that
 * borrows rasters and leaves work to the background. Tests of that path therefore draw frame after
 * frame until the renderer is settled before they compare. The raster count and the cached bytes
 * show how much work was done on the way.
 */
#include "platform/renderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace lyrabee::platform {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
/// Taller than two bands, so that every case crosses their borders.
constexpr RenderTarget kSquare{.width = 200, .height = 200, .view = {0, 0, 200, 200}};
constexpr Rect kAll{0, 0, 200, 200};

VectorImage Svg(const std::string& body) {
  return VectorImage::FromText("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>" + body +
                               "</svg>");
}

/// Red and green above, blue and white below.
VectorImage Quarters() {
  // Later paths cover earlier ones: white fills the whole canvas first, and what the other three
  // leave of it is the quarter at the lower right.
  return Svg(
      "<path d='M0 0h100v100H0z' fill='#FFF'/><path d='M0 0h50v50H0z' fill='#F00'/>"
      "<path d='M50 0h50v50H50z' fill='#0F0'/><path d='M0 50h50v50H0z' fill='#00F'/>");
}

/// The colours at a grid of sixteen points, a letter each; '.' is black.
std::string Sampled(const Image& image) {
  std::string letters;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // The points lie at 1/8, 3/8, 5/8 and 7/8 of each side, so on a 200 pixel image at 25, 75,
      // 125 and 175. Two fall in each half, well away from the border at 100.
      const Color c = image.PixelAt(image.Width() * (2 * column + 1) / 8, image.Height() * (2 * row + 1) / 8);
      // Red counts 1, green 2 and blue 4, so yellow is 1 + 2 = 3, the letter 'y'. Each channel is
      // only held against one half, so a blend reads as the colour it is nearest to.
      letters += ".rgybmcw"[(c.r > 0.5F) + 2 * (c.g > 0.5F) + 4 * (c.b > 0.5F)];
    }
    if (row < 3) letters += ' ';
  }
  return letters;
}

// Both images must have the same size and stride: the number of bytes compared is taken from `a`
// alone.
bool SamePixels(const Image& a, const Image& b) {
  return std::memcmp(a.Pixels(), b.Pixels(), std::size_t(a.Stride()) * a.Height()) == 0;
}

TEST(Renderer, DrawsEachKindOfCommandWhereItBelongs) {
  // Rotation applies first, then the move. The turn sends (x, y) to (-y, x), and adding 200 brings
  // it back into view, so the red corner at the upper left ends at the upper right.
  const Affine quarter_turn = Affine::Translation({200, 0}) * Affine::Rotation(90);
  // Turns about the origin and then moves to the centre, so a square of 100 around the origin
  // becomes a diamond reaching about 71 from the centre.
  const Affine diamond = Affine::Translation({100, 100}) * Affine::Rotation(45);
  const auto mesh = [](const Artwork& art) {
    // One triangle with the picture laid on it mirrored: its left edge takes the picture's right
    // side. The lower corner is at 190, not 200, because an edge from (200, 0) to (0, 200) would
    // run exactly through sample points such as (75, 125).
    return DrawMesh{art, {{{{0, 0}, {1, 0}}, {{200, 0}, {0, 0}}, {{0, 190}, {1, 0.95}}}}};
  };
  // Each case must look the same from a vector picture and from a bitmap.
  for (const Artwork& art : {Artwork(Quarters()), Artwork(Quarters().Rasterize(640, 640))}) {
    const DrawCommand whole{DrawPicture{art, kAll}};
    const auto filled = [&](FillFrom from, float amount) {
      return DrawCommand{
          DrawPicture{.artwork = art, .destination = kAll, .fill_amount = amount, .fill_from = from}};
    };
    // The expected letters follow from the quarters. A source of {0.5, 0, 2, 1} starts at the
    // picture's middle and spans two widths, so it repeats as green, red, green, red. A clockwise
    // fill starts at the top, so 0.75 leaves out the upper left quarter. In the last case a fifth
    // of red over blue still reads as blue; had the blue been skipped as hidden, the points would
    // read black or as the quarters' own colours.
    const std::pair<DrawList, const char*> cases[] = {
        {{whole}, "rrgg rrgg bbww bbww"},
        {{{whole.what, {-1, 0, 0, 1, 200, 0}}}, "ggrr ggrr wwbb wwbb"},
        {{{whole.what, quarter_turn}}, "bbrr bbrr wwgg wwgg"},
        {{{DrawPicture{.artwork = art, .destination = kAll, .tint = {1, 1, 0, 1}}}}, "rrgg rrgg ..yy ..yy"},
        {{{DrawPicture{art, {0, 0, 100, 200}, {0.5, 0, 0.5, 1}}}}, "gg.. gg.. ww.. ww.."},
        {{{DrawPicture{art, kAll, {0.5, 0, 2, 1}}}}, "grgr grgr wbwb wbwb"},
        {{filled(FillFrom::kLeft, 0.25)}, "r... r... b... b..."},
        {{filled(FillFrom::kBottom, 0.25)}, ".... .... .... bbww"},
        {{filled(FillFrom::kClockwise, 0.75)}, "..gg ..gg bbww bbww"},
        {{filled(FillFrom::kCounterClockwise, 0.25)}, "rr.. rr.. .... ...."},
        {{{DrawPicture{.artwork = art, .destination = {0, 0, 0, 200}}}, {DrawPicture{Image(), kAll}}},
         ".... .... .... ...."},
        {{{DrawRect{kAll, kRed, 100}}}, ".rr. rrrr rrrr .rr."},
        {{{mesh(art)}}, "ggr. gg.. w... ...."},
        {{{PushClip{.rect = kAll, .ellipse = true}}, whole, {PopClip{}}}, ".rg. rrgg bbww .bw."},
        {{{PushClip{{-50, -50, 100, 100}}, diamond}, whole, {PopClip{}}}, ".... .rg. .bw. ...."},
        // Clips nest, and end at their own pop.
        {{{PushClip{{0, 0, 100, 200}}},
          {PushClip{.rect = kAll, .ellipse = true}},
          whole,
          {PopClip{}},
          {DrawRect{{0, 0, 200, 50}, kBlue}},
          {PopClip{}},
          {DrawRect{{150, 150, 50, 50}, kRed}}},
         "bb.. rr.. bb.. .b.r"},
        // An opaque picture hides what is below it only where it is not clipped or faded.
        {{{DrawRect{kAll, kBlue}}, {PushClip{{0, 0, 50, 200}}}, whole, {PopClip{}}}, "rbbb rbbb bbbb bbbb"},
        {{{DrawRect{kAll, kBlue}}, {whole.what, {}, 0.2F}}, "bbbb bbbb bbbb bbbb"},
    };
    // One renderer draws all the cases, so whatever it keeps from one list must not show in the
    // next.
    Renderer renderer;
    for (const auto& [list, expected] : cases) EXPECT_EQ(Sampled(renderer.Render(list, kSquare)), expected);
  }
}

TEST(Renderer, FillsATurnedClipRightToItsEdgesInEveryBand) {
  // A long, thin strip across several bands, as a fold is, with its ends inside bands; the picture in it
  // reaches far beyond it, as the page beside a fold does.
  constexpr RenderTarget kTall{.width = 200, .height = 300, .view = {0, 0, 200, 300}};
  // Centred on the origin, so that the strip turns about its own middle before it is moved to the
  // middle of the target.
  const Rect strip{-15, -110, 30, 220};
  const Image paper = Image::Filled(4, 4, kRed);
  for (const float degrees : {20.0F, -63.0F, 90.0F}) {
    SCOPED_TRACE(degrees);
    const Affine placed = Affine::Translation({100, 150}) * Affine::Rotation(degrees);
    const DrawList list{{DrawRect{{0, 0, 200, 300}, kBlue}},
                        {PushClip{strip}, placed},
                        {DrawPicture{paper, {-300, -300, 600, 600}}, placed},
                        {PopClip{}}};
    const Image shown = Renderer().Render(list, kTall);
    // Taking each pixel's centre back into the strip's own space turns the test against a slanted
    // shape into one against an upright rectangle.
    const Affine to_strip = placed.Inverse();
    // Counted instead of checked one by one, so that a bad edge gives one failure for each angle
    // and not thousands.
    int wrong = 0;
    for (int y = 0; y < kTall.height; ++y) {
      for (int x = 0; x < kTall.width; ++x) {
        const Vec2 p = to_strip.Apply({x + 0.5F, y + 0.5F});
        // How far the pixel's centre lies outside the strip; negative within.
        const float out = std::max(std::abs(p.x) - strip.width / 2, std::abs(p.y) - strip.height / 2);
        const Color c = shown.PixelAt(x, y);
        // A pixel's corners lie at most 0.71 from its centre, so beyond 0.75 the edge cannot touch
        // it and its colour must be pure. The pixels in between are blended and are not judged.
        if (out < -0.75F && !(c.r > 0.99F && c.b < 0.01F)) ++wrong;
        if (out > 0.75F && !(c.b > 0.99F && c.r < 0.01F)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(Renderer, KeepsTheCornersOfANineSliceAtTheirSize) {
  const VectorImage frame =
      Svg("<path d='M0 0h100v100H0z' fill='#F00'/><path d='M10 10h80v80H10z' fill='#00F'/>");
  // The target has two pixels to a unit, so a border of 10 is 20 pixels wide on each side: columns
  // 0 to 19 are red and 20 to 779 blue, rows 20 to 59 blue. Stretched as a whole, the picture
  // would have side borders of 80 pixels.
  const Image image = Renderer().Render(
      {{DrawPicture{.artwork = frame, .destination = {0, 0, 400, 40}, .borders = {10, 10, 10, 10}}}},
      {.width = 800, .height = 80, .view = {0, 0, 400, 40}});
  EXPECT_EQ(image.PixelAt(19, 40), kRed);
  EXPECT_EQ(image.PixelAt(20, 20), kBlue);
  EXPECT_EQ(image.PixelAt(779, 59), kBlue);
  EXPECT_EQ(image.PixelAt(400, 60), kRed);
}

TEST(Renderer, LeavesNoGapBetweenTilesAtAnAwkwardScale) {
  const VectorImage tile = Svg("<path d='M0 0h100v100H0z' fill='#F00'/>");
  Renderer renderer;
  // At 231 pixels for 300 units a tile is 77 pixels wide, and a shift of 0.37 moves its edges by
  // about 0.28 of a pixel, so they fall between pixels. Two blended edges that do not add up to
  // full cover would let the background through. Four tiles reach to at least 397, past the view's
  // end at 300.
  for (float shift = 0; shift < 3; shift += 0.37F) {
    DrawList list;
    for (int i = 0; i < 4; ++i)
      list.push_back({DrawPicture{tile, {0, 0, 100, 200}}, Affine::Translation({100 * i - shift, 0})});
    const Image image = renderer.RenderFrame(list, {.width = 231, .height = 154, .view = {0, 0, 300, 200}});
    for (int x = 0; x < image.Width(); ++x)
      ASSERT_EQ(image.PixelAt(x, 70), kRed) << x << " shifted " << shift;
  }
}

/// Draws `list` frame after frame, as a window does while the renderer is not settled, until it is.
Image DrawUntilSettled(Renderer& renderer, const DrawList& list, const RenderTarget& target = kSquare) {
  Image image = renderer.RenderFrame(list, target);
  // Bounded, so that a renderer that never settles fails its test and does not hang it. The last
  // image is returned either way, and the caller's checks have to tell the two apart.
  for (int frame = 0; frame < 5000 && !renderer.IsSettled(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    image = renderer.RenderFrame(list, target);
  }
  return image;
}

TEST(Renderer, RasterisesAGrowingPictureAFewTimesBehindTheFramesAndEndsSharp) {
  const VectorImage disc = Svg("<circle cx='50' cy='50' r='40' fill='#FB0'/>");
  // Once growing from 0.4 and once shrinking from 1.3; both end at exactly 1 in frame 60.
  for (const float from : {0.4F, 1.3F}) {
    Renderer renderer;
    DrawList list;
    for (int frame = 0; frame <= 60; ++frame) {
      list = {{DrawPicture{disc, kAll}, Affine::Scaling(Vec2{1, 1} * Lerp(from, 1, frame / 60.0F))}};
      renderer.RenderFrame(list, kSquare);
      // Only the first frame has nothing to borrow and makes a raster itself. Later sizes are
      // shown from one that is already there.
      EXPECT_EQ(renderer.FrameRasterizedCount(), frame == 0 ? 1 : 0) << from << " at frame " << frame;
    }
    // The last frame is still shown from a borrowed raster, so there is work left to do.
    EXPECT_FALSE(renderer.IsSettled());
    EXPECT_TRUE(SamePixels(DrawUntilSettled(renderer, list), Renderer().Render(list, kSquare))) << from;
    // There were 61 sizes, so making each of them would go far beyond this.
    EXPECT_LE(renderer.RasterizedCount(), 6) << from;
  }
}

TEST(Renderer, KeepsTheRasterOfATurnedPictureThatPausesAHairOffItsSize) {
  const VectorImage disc =
      Svg("<circle cx='50' cy='50' r='40' fill='#FB0'/><path d='M50 10v40' stroke='#000'/>");
  const auto shown = [&](float scale) {
    return DrawList{
        {DrawPicture{disc, Rect::Around({}, {100, 100})},
         Affine::Translation({100, 100}) * Affine::Rotation(30) * Affine::Scaling(Vec2{1, 1} * scale)}};
  };
  Renderer renderer;
  DrawUntilSettled(renderer, shown(1));
  // The count runs on over the renderer's life, so later counts are held against this mark.
  const std::size_t made = renderer.RasterizedCount();
  DrawUntilSettled(renderer, shown(1.01F));
  EXPECT_EQ(renderer.RasterizedCount(), made) << "resampled as it is, a hair's difference does not show";
  DrawUntilSettled(renderer, shown(1.2F));
  EXPECT_GT(renderer.RasterizedCount(), made) << "well off its size, it is made again";
}

// Idle motion takes a step only every few frames: a pause of a frame or three between two is no rest.
TEST(Renderer, KeepsTheStandInOfAPictureThatPausesBetweenStepsAndMakesItsOwnOnceItSettles) {
  const VectorImage disc =
      Svg("<circle cx='50' cy='50' r='40' fill='#FB0'/><path d='M50 10v40' stroke='#000'/>");
  const auto shown = [&](float side) { return DrawList{{DrawPicture{disc, {20, 20, side, side}}}}; };
  Renderer renderer;
  DrawUntilSettled(renderer, shown(100));
  const std::size_t made = renderer.RasterizedCount();
  // Six steps of one pixel, each held for two frames and about 40 ms. A renderer that took such a
  // pause for rest would have made a raster by then.
  for (float side = 101; side <= 106; ++side) {
    for (int frame = 0; frame < 2; ++frame) {
      renderer.RenderFrame(shown(side), kSquare);
      // Time enough for whatever was asked of the background.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  EXPECT_EQ(renderer.RasterizedCount(), made) << "each step is shown from the raster it began with";
  EXPECT_FALSE(renderer.IsSettled());
  // The same size as the last step, so what changes now is only that it stays.
  const DrawList rest = shown(106);
  EXPECT_TRUE(SamePixels(DrawUntilSettled(renderer, rest), Renderer().Render(rest, kSquare)));
  EXPECT_EQ(renderer.RasterizedCount(), made + 1) << "at rest, it is made at its size";
}

TEST(Renderer, SettlesOnWhatWasMadeBehindTheFramesThoughItsBudgetIsFull) {
  const VectorImage disc = Svg("<circle cx='50' cy='50' r='40' fill='#FB0'/>");
  const auto shown = [&](float side) { return DrawList{{DrawPicture{disc, {0, 0, side, side}}}}; };
  // Room for 160000 bytes, which the raster of 200 x 200 fills by itself. The one of 190 x 190
  // needs 144400, so the two cannot be held together, and a finished raster that was turned away
  // for lack of room would be asked for again without end.
  Renderer renderer(200 * 200 * 4);
  renderer.RenderFrame(shown(200), kSquare);
  const DrawList rest = shown(190);
  EXPECT_TRUE(SamePixels(DrawUntilSettled(renderer, rest), Renderer().Render(rest, kSquare)));
  // Checked on its own, because DrawUntilSettled also returns when it has run out of frames.
  EXPECT_TRUE(renderer.IsSettled());
}

TEST(Renderer, CopiesAPictureThatStepsByWholePixelsAndSmoothsOneThatCreeps) {
  const VectorImage disc = Svg("<circle cx='50' cy='50' r='40' fill='#FB0'/>");
  const auto at = [&](float x) { return DrawList{{DrawPicture{disc, {x, 30.4F, 90, 90}}}}; };
  Renderer renderer;
  renderer.RenderFrame(at(20.4F), kSquare);
  // These differ from 20.4 by whole pixels, so the edges fall on the same fractions of a pixel and
  // the raster can be copied as it is. One of them steps back, so direction must not matter.
  for (const float x : {21.4F, 23.4F, 22.4F}) {
    EXPECT_TRUE(SamePixels(renderer.RenderFrame(at(x), kSquare), Renderer().Render(at(x), kSquare))) << x;
    EXPECT_TRUE(renderer.IsSettled()) << x;
  }
  // 0.3 on from the last place, so the fraction is no longer the same.
  renderer.RenderFrame(at(22.7F), kSquare);
  EXPECT_FALSE(renderer.IsSettled()) << "creeping by a fraction is smoothed until it rests";
}

TEST(Renderer, ShrinksABitmapShownSmallerOnceItComesToRest) {
  const Image bitmap = Quarters().Rasterize(240, 240);
  const auto shown = [&](float side) { return DrawList{{DrawPicture{bitmap, {0, 0, side, side}}}}; };
  Renderer renderer;
  renderer.RenderFrame(shown(230), kSquare);
  EXPECT_EQ(renderer.CachedBytes(), 240 * 240 * 4) << "too little to save";
  // Thirty steps from 200 down to 170, each a size of its own.
  for (int frame = 0; frame <= 30; ++frame) renderer.RenderFrame(shown(200.0F - frame), kSquare);
  EXPECT_EQ(renderer.RasterizedCount(), 1) << "a tween borrows the bitmap";
  // The side at which the tween ended. The one raster added to the count is the bitmap shrunk to
  // it.
  const DrawList rest = shown(170);
  EXPECT_TRUE(SamePixels(DrawUntilSettled(renderer, rest), Renderer().Render(rest, kSquare)));
  EXPECT_EQ(renderer.RasterizedCount(), 2);
}

TEST(Renderer, DrawsAFlippedPictureAsItsMirrorImage) {
  const DrawList plain{{DrawPicture{Quarters(), kAll}}};
  const struct {
    Affine flip;
    const char* seen;
  } cases[] = {{{-1, 0, 0, 1, 200, 0}, "ggrr ggrr wwbb wwbb"},
               {{1, 0, 0, -1, 0, 200}, "bbww bbww rrgg rrgg"},
               {{-1, 0, 0, -1, 200, 200}, "wwbb wwbb ggrr ggrr"}};
  for (const auto& [flip, seen] : cases) {
    DrawList flipped = plain;
    flipped[0].transform = flip;
    Renderer renderer;
    // Three frames go first, so that the one checked is drawn by a renderer that has already had
    // time to keep something for this flip.
    for (int frame = 0; frame < 3; ++frame) renderer.RenderFrame(flipped, kSquare);
    const Image shown = renderer.RenderFrame(flipped, kSquare);
    EXPECT_EQ(Sampled(shown), seen);
    // Mirrored swaps left and right, so it only fits the case that leaves the vertical axis alone,
    // where d is 1.
    if (flip.d > 0) EXPECT_TRUE(SamePixels(shown, Renderer().Render(plain, kSquare).Mirrored()));
  }
}

TEST(Renderer, DrawsAPartThatCoversLittleOfItsCanvasOnlyWhereItPaintsAndAsTheWholeWould) {
  // A stroked ring and a dot in one corner of the canvas: the margins found must hold the stroke and the
  // antialiasing, flipped or turned, at a scale that puts the edges between pixels.
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 300 300'>"
      "<circle cx='70' cy='60' r='25' fill='none' stroke='#F00' stroke-width='9'/>"
      "<circle cx='160' cy='150' r='4' fill='#00F'/></svg>";
  // Both are made from the same text. Only `part` is announced as covering little, so any
  // difference between the two comes from drawing the inked area alone.
  const VectorImage whole = VectorImage::FromText(svg);
  const VectorImage part = VectorImage::FromText(svg, VectorImage::Coverage::kLittle);
  const InkRaster ink = part.RasterizeInk(150, 150);
  // The ring and the dot span about 124 of 300 units each way, so at 150 pixels about 62 x 62 out
  // of 150 x 150.
  EXPECT_LT(ink.image.Width() * ink.image.Height(), 150 * 150 / 2);
  // `left` and `top` tell where the inked area sits on the full raster, so cutting the same area
  // from the whole must give the same bytes.
  EXPECT_TRUE(SamePixels(ink.image, whole.Rasterize(150, 150).Cropped(ink.left, ink.top, ink.image.Width(),
                                                                      ink.image.Height())));
  for (const Affine& placement : {Affine{}, Affine{-1, 0, 0, 1, 200, 0}, Affine{1, 0, 0, -1, 0, 200},
                                  Affine::Translation({100, 100}) * Affine::Rotation(30)}) {
    // 173 pixels for 300 units, starting at fractions, keep the edges off the pixel grid.
    const auto shown = [&](const VectorImage& picture) {
      return Renderer().Render({{DrawPicture{picture, {7.3F, 11.6F, 173, 173}}, placement}}, kSquare);
    };
    EXPECT_TRUE(SamePixels(shown(part), shown(whole)));
  }
  // A canvas on which nothing is painted has no inked area, so the image is empty.
  EXPECT_FALSE(VectorImage::FromText("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'/>",
                                     VectorImage::Coverage::kLittle)
                   .RasterizeInk(9, 9)
                   .image);
}

TEST(Renderer, MakesAPartThatIsKnownToPaintLittleAtItsSizeFromItsFirstShowing) {
  // On a canvas that is large on the target, a picture is first shown soft; a part whose paint is known to
  // be small is not, since it is cheap to make.
  constexpr RenderTarget kLarge{.width = 800, .height = 800, .view = {0, 0, 200, 200}};
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'><circle cx='20' cy='20' r='9' "
      "fill='#F00'/></svg>";
  const VectorImage part = VectorImage::FromText(svg, VectorImage::Coverage::kLittle);
  // Measures the paint before the first frame. The coverage given above is only a hint, and the
  // test is about a part whose paint is known.
  part.FindInk();
  for (const VectorImage& picture : {VectorImage::FromText(svg), part}) {
    const DrawList list{{DrawPicture{picture, kAll}}};
    Renderer renderer;
    renderer.RenderFrame(list, kLarge);
    EXPECT_EQ(renderer.IsSettled(), picture == part);
    // One raster each, but for the plain picture it is the soft one, with the sharp one still to
    // come.
    EXPECT_EQ(renderer.RasterizedCount(), 1);
  }
}

TEST(Renderer, LaysAPictureOverAFlippedMeshTheRightWayRound) {
  const VectorImage art = Quarters();
  // Each vertex pairs a place on the target with a place in the picture, where 0 to 1 spans a
  // side.
  const MeshVertex top_left{{0, 0}, {0, 0}}, top_right{{200, 0}, {1, 0}};
  const MeshVertex bottom_left{{0, 200}, {0, 1}}, bottom_right{{200, 200}, {1, 1}};
  const DrawList flipped{
      {DrawMesh{art, {{top_left, top_right, bottom_right}, {top_left, bottom_right, bottom_left}}},
       Affine{-1, 0, 0, 1, 200, 0}}};
  Renderer renderer;
  // Every frame is checked, since the raster behind the mesh may change after the first.
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_EQ(Sampled(renderer.RenderFrame(flipped, kSquare)), "ggrr ggrr wwbb wwbb");
}

TEST(Renderer, ShowsALargeFlippedPictureSoftAtFirstAndThenSharpFromOneRasterMadeBehind) {
  constexpr RenderTarget kLarge{.width = 800, .height = 800, .view = {0, 0, 200, 200}};
  const DrawList flipped{{DrawPicture{Quarters(), kAll}, Affine{-1, 0, 0, 1, 200, 0}}};
  Renderer renderer;
  EXPECT_EQ(Sampled(renderer.RenderFrame(flipped, kLarge)), "ggrr ggrr wwbb wwbb");
  EXPECT_FALSE(renderer.IsSettled());
  const Image sharp = DrawUntilSettled(renderer, flipped, kLarge);
  EXPECT_TRUE(SamePixels(sharp, Renderer().Render(flipped, kLarge)));
  EXPECT_EQ(renderer.RasterizedCount(), 2) << "the soft one, then the mirrored one at its size";
}

TEST(Renderer, KeepsAPictureThatCreepsOnWholePixelsAndResamplesOneThatDrifts) {
  const VectorImage picture = Quarters();
  const auto at = [&](float x) { return DrawList{{DrawPicture{picture, {x, 50, 100, 100}}}}; };
  // Draws four frames of steady motion and tells whether the fifth equals a drawing by a fresh
  // renderer, which knows of no motion. With steps of 0.1 the fifth is at 20.4, with steps of 0.55
  // at 22.2.
  const auto moved = [&](float from, float step) {
    Renderer renderer;
    for (int frame = 0; frame < 4; ++frame) renderer.RenderFrame(at(from + step * frame), kSquare);
    const DrawList last = at(from + step * 4);
    return SamePixels(renderer.RenderFrame(last, kSquare), Renderer().Render(last, kSquare));
  };
  EXPECT_TRUE(moved(20, 0.1F)) << "a step of a pixel now and then is not seen";
  EXPECT_FALSE(moved(20, 0.55F)) << "but would be seen to hop at this speed";
}

TEST(Renderer, PaintsAFrameStraightIntoRowsOfAWiderImage) {
  const DrawList list = {{DrawPicture{Quarters(), kAll}}};
  // 828 bytes a row: 800 for the 200 pixels and 28 that belong to the wider image.
  constexpr int kStride = (kSquare.width + 7) * 4;
  // Filled with 7 so that a write beyond a row's pixels can be seen.
  std::vector<std::uint8_t> pixels(std::size_t{kStride} * kSquare.height, 7);
  Renderer().RenderFrameInto(list, kSquare, pixels.data(), kStride);
  const Image straight =
      Image::FromPixels(kSquare.width, kSquare.height, pixels.data(), kStride, PixelFormat::kBgrx);
  EXPECT_TRUE(SamePixels(straight, Renderer().RenderFrame(list, kSquare)));
  // Byte 800 is the first one past the pixels of the first row.
  EXPECT_EQ(pixels[kSquare.width * 4], 7) << "the rows' ends are left alone";
}

TEST(Renderer, DoesNotPaintOverAFrameThatIsStillHeld) {
  Renderer renderer;
  // Holding `first` keeps its pixels in use, so the next frame needs others to paint on. Painted
  // into the same ones, it would turn this image blue.
  const Image first = renderer.RenderFrame({{DrawRect{kAll, kRed}}}, kSquare);
  renderer.RenderFrame({{DrawRect{kAll, kBlue}}}, kSquare);
  EXPECT_EQ(first.PixelAt(5, 5), kRed);
}

TEST(Renderer, KeepsToItsBudgetAndForgetsPicturesThatAreGone) {
  constexpr std::size_t kOnePicture = 200 * 200 * 4;
  Renderer renderer(3 * kOnePicture);
  std::vector<VectorImage> pictures;
  for (int i = 0; i < 8; ++i)
    renderer.RenderFrame({{DrawPicture{pictures.emplace_back(Quarters()), kAll}}}, kSquare);
  // Eight pictures of 160000 bytes went through, and the budget has room for the last three, 5 to
  // 7.
  EXPECT_EQ(renderer.CachedBytes(), 3 * kOnePicture);

  // Picture 6 is still held. Picture 0 was dropped long ago, but at 300 it lies beyond the view's
  // edge at 200 and need not be made for this frame. Dropping a raster does not lower the count,
  // which stays at 8.
  renderer.RenderFrame({{DrawPicture{pictures[6], kAll}}, {DrawPicture{pictures[0], {300, 0, 200, 200}}}},
                       kSquare);
  EXPECT_EQ(renderer.RasterizedCount(), 8) << "one is recent and the other off the screen";

  // The vector held the pictures, so after this the renderer is left with rasters of pictures that
  // are gone. A further frame, though empty, lets it drop them.
  pictures.clear();
  renderer.RenderFrame({}, kSquare);
  EXPECT_EQ(renderer.CachedBytes(), 0);
}

TEST(Renderer, MakesWhatIsJustOffTheScreenInTheBackgroundAndNothingFarther) {
  for (const Affine flip : {Affine{}, Affine{-1, 0, 0, 1, 200, 0}}) {
    // Built separately, so that each counts as a picture of its own though all three look alike.
    const VectorImage shown = Quarters();
    const VectorImage next = Quarters();
    const VectorImage far = Quarters();
    // The view ends at 200: `next` begins 10 below it, `far` 800 below it.
    const DrawList list{{DrawPicture{shown, kAll}},
                        {DrawPicture{next, {0, 210, 200, 200}}, flip},
                        {DrawPicture{far, {0, 1000, 200, 200}}}};
    Renderer renderer;
    renderer.RenderFrame(list, kSquare);
    EXPECT_EQ(renderer.RasterizedCount(), 1) << "nothing is made ahead beside a frame's own new pictures";

    // The next one is made between frames, however long that takes on a busy machine.
    for (int frame = 0; frame < 5000 && renderer.RasterizedCount() < 2; ++frame) {
      renderer.RenderFrame(list, kSquare);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // `shown` and `next`; a third would mean that `far` was made too.
    EXPECT_EQ(renderer.RasterizedCount(), 2);
    // Moves `next` up by 210, a whole number of pixels, to where it fills the view, with the same
    // flip.
    const DrawList scrolled{{DrawPicture{next, kAll}, flip}};
    EXPECT_TRUE(SamePixels(renderer.RenderFrame(scrolled, kSquare), Renderer().Render(scrolled, kSquare)));
    EXPECT_EQ(renderer.RasterizedCount(), 2) << "what was made ahead is what is shown, flipped or not";
  }
}

TEST(Renderer, PaintsEachSpanInItsColourInsideItsLetterBoxes) {
  // The second span names no colour and takes the layout's blue.
  const TextLayout text({{"I", kRed}, {"I"}}, {.font = Font::kLearning, .size = 150, .color = kBlue});
  const Image image = Renderer().Render({{DrawText{text}}}, kSquare);
  for (const auto& [letter, color] : {std::pair{text.Letters()[0], kRed}, {text.Letters()[1], kBlue}}) {
    EXPECT_EQ(image.PixelAt(int(letter.box.Centre().x), int(letter.box.Centre().y)), color);
  }
}

}  // namespace
}  // namespace lyrabee::platform
