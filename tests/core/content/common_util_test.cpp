/*
 * Tests small helpers for angles, random jitter and picture editing. Pictures are drawn and
 * compared as strings, so an expected result can be read as a tiny image: Draw turns text into
 * pixels, the helper under test changes them, and Rows turns them back into text.
 */
#include "core/content/common_util.h"

#include <set>

#include "core_support/core_fixture.h"

namespace lyrabee::CommonUtil {
namespace {

using platform::Image;
using CommonUtilTest = test::CoreFixture;

/// Rows from the top, joined by "/": "#" is white, "." black and "_" clear. Rows() writes grey as "+".
Image Draw(std::string_view rows) {
  // With a single row find gives npos, and the minimum falls back to the length of the text.
  const int width = static_cast<int>(std::min(rows.find('/'), rows.size()));
  std::string bytes;
  for (const char pixel : rows) {
    if (pixel != '/') bytes += std::string(3, pixel == '#' ? '\xFF' : '\0') + (pixel == '_' ? '\0' : '\xFF');
  }
  const int height = static_cast<int>(bytes.size()) / 4 / width;
  return Image::FromPixels(width, height, bytes.data(), width * 4, platform::PixelFormat::kRgba);
}

std::string Rows(const Image& image) {
  std::string rows;
  for (int y = 0; y < image.Height(); ++y) {
    if (y > 0) rows += '/';
    // Red values 0, 0.5 and 1 become the indices 0, 1 and 2. Alpha is not looked at, so a clear
    // pixel would print as black.
    for (int x = 0; x < image.Width(); ++x) rows += ".+#"[std::lround(image.PixelAt(x, y).r * 2)];
  }
  return rows;
}

TEST_F(CommonUtilTest, AnglesAreNotWrappedAndJitterStopsShortOfItsRange) {
  EXPECT_FLOAT_EQ(GetAngle({1, 0}, {0, 0}), 270);
  EXPECT_FLOAT_EQ(GetAngle({5, 6}, {5, 5}), 360);
  EXPECT_FLOAT_EQ(GetAngle({-1, 0}, {0, 0}), 450);

  std::set<std::pair<float, float>> places;
  for (int round = 0; round < 100; ++round) {
    const Vec2 place = GetRandRangePos({10, 20}, 1);
    places.emplace(place.x, place.y);
  }
  // A range of 1 yields offsets -1 and 0 but not +1, which leaves four places. A hundred draws
  // make it all but certain that each turns up.
  EXPECT_EQ(places, (decltype(places){{9, 19}, {9, 20}, {10, 19}, {10, 20}}));
}

TEST_F(CommonUtilTest, PicturesAreMeasuredFromTheCornerThatEachOperationNames) {
  const Image sticker = Draw("#_/##");
  const auto merged = [](auto merge) {
    Image base = Draw(".../.../...");
    merge(base);
    return Rows(base);
  };
  // Without a rect the sticker lands in the bottom left corner, and its clear pixel lets the base
  // show through.
  EXPECT_EQ(merged([&](Image& base) { MergeTexture(base, sticker); }), ".../#../##.");
  EXPECT_EQ(merged([&](Image& base) {
              // A single rect counts y from the top. The base is 3 wide, so the sticker's second
              // column falls outside and is clipped.
              MergeTextureByRects(base, sticker, Rect{2, 0, 2, 2});
            }),
            "..#/..#/...");
  EXPECT_EQ(merged([&](Image& base) {
              MergeTextureByRects(base, sticker, std::array{Rect{1, 2, 2, 2}});
            }),
            ".##/.#./...");
  // Blending gives the grey: pixel 2 of 4 falls midway between black and white.
  EXPECT_EQ(Rows(ScaleTexture(Draw(".#"), 4, 1)), "..+#");
  EXPECT_EQ(Rows(ResizeTexture(Draw("..##"), 2, 1)), ".+");
}

}  // namespace
}  // namespace lyrabee::CommonUtil
