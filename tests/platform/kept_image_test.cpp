#include <gtest/gtest.h>

#include <cstdint>

#include "platform/drawing/qt_types.h"

namespace lyrabee::platform {
namespace {

constexpr std::uintptr_t kPageBytes = 4096;

bool OnPagesOfItsOwn(const QImage& image) {
  return reinterpret_cast<std::uintptr_t>(image.constBits()) % kPageBytes == 0;
}

TEST(KeptImage, GivesLargePixelsPagesOfTheirOwnAndCopiesAPartRowByRow) {
  // An odd width and a part that starts off the rows' edges, so that a slip of a row or a pixel shows.
  QImage picture(701, 503, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y, qRgba(x % 256, y % 256, (x + y) % 256, 255));
  }
  for (const QRect part : {QRect(13, 7, 601, 333), QRect(-20, 400, 900, 300), QRect(5, 5, 40, 30)}) {
    const QImage copy = KeptCopy(picture, part);
    EXPECT_EQ(copy, picture.copy(part & picture.rect())) << part.x() << "," << part.y();
  }
  EXPECT_TRUE(OnPagesOfItsOwn(KeptCopy(picture, QRect(13, 7, 601, 333))));

  QImage clear = ClearKeptImage({640, 480});
  EXPECT_TRUE(OnPagesOfItsOwn(clear));
  EXPECT_EQ(clear.pixel(639, 479), 0U);
  // A copy that is painted on leaves the kept one as it was.
  QImage painted = clear;
  painted.fill(Qt::red);
  EXPECT_EQ(clear.pixel(0, 0), 0U);
  EXPECT_EQ(ClearKeptImage({16, 16}).size(), QSize(16, 16));
}

}  // namespace
}  // namespace lyrabee::platform
