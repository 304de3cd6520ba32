/*
 * Finds the face in a portrait and follows it through turned copies of the photo, in pixels of
 * that photo. Find needs only an image, while Follow starts from an earlier face, so each result
 * feeds the next call.
 */
#include "platform/face_finder.h"

#include <gtest/gtest.h>

#include "support/sample_media.h"
#include "support/temp_dir.h"

namespace lyrabee::platform {
namespace {

using namespace test;

constexpr Vec2 kBetweenTheEyes{225, 102};
constexpr Vec2 kPhotoCentre{256, 256};

Vec2 Middle(const Face& face) { return Lerp(face.left_eye, face.right_eye, 0.5F); }
float Tilt(const Face& face) {
  const Vec2 across = face.right_side - face.left_side;
  return Degrees(std::atan2(across.y, across.x));
}

TEST(FaceFinder, FindsTheFaceInAPhotoAndNoneElsewhere) {
  FaceFinder finder;
  const Image photo = Image::Load(kPortrait);
  const auto face = finder.Find(photo);
  ASSERT_TRUE(face);
  EXPECT_LT(Distance(Middle(*face), kBetweenTheEyes), 4);
  EXPECT_NEAR(Distance(face->left_side, face->right_side), 97, 12);
  EXPECT_NEAR(Tilt(*face), 3, 3);

  // The crop starts at row 220, well below the eyes at about 102. A single pixel and an empty
  // image must give no face either.
  for (const Image& faceless : {photo.Cropped(0, 220, 512, 292), Image::Filled(1, 1, kWhite), Image()}) {
    EXPECT_FALSE(finder.Find(faceless));
    EXPECT_FALSE(finder.Follow(faceless, *face));
  }
}

TEST(FaceFinder, FollowsAHeadThatLeansFurtherThanItCanFindOne) {
  const TempDir dir;
  // Nine pictures, each turned 5 degrees further, from 0 to 40.
  Ffmpeg("-loop 1 -i " + kPortrait + " -vf rotate=-n*PI/36 -frames:v 9 -start_number 0", dir / "%d.png");
  FaceFinder finder;
  auto face = finder.Find(Image::Load(dir / "0.png"));
  ASSERT_TRUE(face);
  // The head leans a little in the photo itself, so later tilts are measured from here.
  const float upright = Tilt(*face);
  for (int step = 1; step < 9; ++step) {
    const float degrees = -5.0F * step;
    face = finder.Follow(Image::Load(dir / (std::to_string(step) + ".png")), *face);
    ASSERT_TRUE(face) << degrees;
    EXPECT_NEAR(Tilt(*face) - upright, degrees, 4);
    // The photo turns about its centre, which carries the eyes along.
    const Vec2 expected = kPhotoCentre + Affine::Rotation(degrees).Apply(kBetweenTheEyes - kPhotoCentre);
    EXPECT_LT(Distance(Middle(*face), expected), 5) << degrees;
  }
}

}  // namespace
}  // namespace lyrabee::platform
