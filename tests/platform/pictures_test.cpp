/*
 * Turns pictures, icons and HTML into pixels, bounds or text and compares them with values that
 * can be worked out by hand. Bitmaps go through encoding and back, vector pictures are cut up,
 * measured and rasterised. An empty result converts to false, which is how a refusal is checked.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <chrono>
#include <thread>

#include "base/files.h"
#include "platform/html_page.h"
#include "platform/image.h"
#include "platform/vector_image.h"
#include "support/temp_dir.h"

namespace lyrabee::platform {
namespace {

constexpr Color kRed{1, 0, 0, 1};

TEST(Image, SurvivesEncodingAndRefusesWhatIsNoPicture) {
  const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 0, 0};
  const Image image = Image::FromPixels(2, 1, pixels, sizeof pixels, PixelFormat::kRgba);
  const Image png = Image::Decode(image.EncodePng());
  EXPECT_EQ(png.PixelAt(0, 0), kRed);
  EXPECT_EQ(png.PixelAt(1, 0).a, 0);
  // The part runs from column -5 up to 1, so only column 0 of the picture lies in it. The next one
  // starts at column 2, just past the last, and comes out empty.
  EXPECT_EQ(png.Cropped(-5, -5, 6, 60).Width(), 1);
  EXPECT_FALSE(png.Cropped(2, 0, 5, 5));

  // JPEG holds no alpha, so clear pixels must land on some colour, here white.
  const Image jpeg = Image::Decode(Image::Filled(400, 100, kTransparent).EncodeJpeg());
  EXPECT_EQ(jpeg.PixelAt(9, 9), kWhite);
  EXPECT_EQ(jpeg.Shrunk(100, 100).Height(), 25);

  EXPECT_FALSE(Image::Decode(""));
  EXPECT_FALSE(Image::Decode("<html>Not found</html>"));
  // A PNG's signature and header take 33 bytes, so the size can still be read here but the pixels
  // are cut off.
  EXPECT_FALSE(Image::Decode(image.EncodePng().substr(0, 40)));
}

TEST(Image, KeepsTheColourOfClearPixelsGivenWithStraightAlpha) {
  const std::uint8_t pixels[] = {255, 0, 0, 255, 255, 255, 255, 0};
  const Image image = Image::FromPixels(2, 1, pixels, sizeof pixels, PixelFormat::kRgba).Named("corner");
  // The clear white pixel reads as plain transparent, yet its white must still reach the file.
  EXPECT_EQ(image.PixelAt(1, 0), kTransparent);

  // Read back by Qt itself, which leaves the stored alpha as it is.
  const std::string png = image.EncodePng();
  const QImage stored =
      QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()));
  EXPECT_EQ(stored.pixel(0, 0), qRgba(255, 0, 0, 255));
  EXPECT_EQ(stored.pixel(1, 0), qRgba(255, 255, 255, 0));
}

TEST(VectorImage, IsCutIntoPartsThatKeepTheirPlaceAndWhatTheyReferTo) {
  const SvgParts cut = CutIntoParts(VectorImage::FromText(R"svg(<?xml version="1.0"?>
    <svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 100 50"
         data-origin="5 6"><!-- <g id="not-a-part"> -->
      <defs><linearGradient id="red"><stop stop-color="#F00"/></linearGradient></defs>
      <g id="arm" data-pivot="1 2" display="none"><g><path id="hand" d="M10 10h20v30H10z" fill="url(#red)"/></g></g>
      <g id="twin"><use xlink:href="#hand" x="50"/></g>
    </svg>)svg"));
  EXPECT_EQ(cut.data, (SvgData{{"origin", "5 6"}}));
  ASSERT_EQ(cut.parts.size(), 2);
  EXPECT_EQ(cut.parts[0].data, (SvgData{{"pivot", "1 2"}}));
  EXPECT_TRUE(cut.parts[0].hidden);
  // The path spans 20 by 30 from (10, 10), and the twin's copy of it is moved right by 50. The
  // twin paints only through `#hand` in the other part and the gradient in `defs`, so both must
  // come along when it is cut out.
  EXPECT_EQ(cut.parts[0].image.InkBounds(), (Rect{10, 10, 20, 30}));
  EXPECT_EQ(cut.parts[1].id, "twin");
  EXPECT_EQ(cut.parts[1].image.InkBounds(), (Rect{60, 10, 20, 30}));
  EXPECT_EQ(cut.parts[1].image.Rasterize(100, 50).PixelAt(70, 20), kRed);
  // Where the parts paint is found behind the frames: each covers 600 of the canvas's 5000.
  for (const SvgPart& part : cut.parts) {
    // Coverage reads 1 until it has been measured; the wait ends after 500 rounds of 10 ms at the
    // latest.
    for (int wait = 0; wait < 500 && part.image.KnownCoverage() == 1; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_NEAR(part.image.KnownCoverage(), 0.12, 0.01) << part.id;
  }
  EXPECT_FALSE(VectorImage::FromText("<svg/>"));
}

TEST(VectorImage, FindsIconsByNameAndAlias) {
  EXPECT_GT(FindIcon(IconSet::kNoto, "cat").InkBounds().width, 100);
  EXPECT_EQ(FindIcon(IconSet::kNoto, "womans-flat-shoe").Text(),
            FindIcon(IconSet::kNoto, "flat-shoe").Text());
  EXPECT_EQ(FindIcon(IconSet::kMingCute, "play-fill").Rasterize(48, 48).PixelAt(24, 24), kWhite);
  EXPECT_FALSE(FindIcon(IconSet::kNoto, "no-such-icon"));
}

TEST(HtmlPage, GrowsWithItsTextAndShowsNoLocalFile) {
  const test::TempDir folder;
  // The write is asserted, since a missing file would leave the page white too.
  ASSERT_TRUE(files::Write(folder / "secret.png", Image::Filled(300, 300, kRed).EncodePng()));
  const Image page = RenderHtmlPage("<img width=300 height=300 src='" + folder / "secret.png" + "'>", 600);
  EXPECT_EQ(page.PixelAt(200, 200), kWhite);
  EXPECT_GT(RenderHtmlPage("<h1>Terms</h1><p>하나</p><p>two</p>", 600).Height(),
            RenderHtmlPage("one", 600).Height());
}

}  // namespace
}  // namespace lyrabee::platform
