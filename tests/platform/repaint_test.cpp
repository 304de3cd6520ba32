#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>
#include <vector>

#include "platform/renderer.h"

// A frame that paints only what changed must look just like one painted whole.

namespace lyrabee::platform {
namespace {

constexpr RenderTarget kTarget{.width = 320, .height = 240, .view = {0, 0, 320, 240}};
/// The same view on a target large enough that its changes are painted on several threads.
constexpr RenderTarget kLarge{.width = 960, .height = 720, .view = kTarget.view};
constexpr int StrideOf(const RenderTarget& target) { return target.width * 4 + 12; }
constexpr int kStride = StrideOf(kTarget);

VectorImage Svg(const std::string& body) {
  return VectorImage::FromText("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>" + body +
                               "</svg>");
}

/// Something with edges and colours in every quarter, so that a hair's shift shows.
VectorImage Sprite(const char* colour) {
  return Svg(std::string("<circle cx='50' cy='50' r='45' fill='") + colour +
             "'/><path d='M20 20h30v30H20z' fill='#FFF'/><path d='M55 55h25v25H55z' fill='#222'/>");
}

struct Scene {
  VectorImage drawn_backdrop =
      Svg("<path d='M0 0h100v100H0z' fill='#8CF'/><path d='M0 60h100v40H0z' fill='#6B4'/>");
  Image backdrop = drawn_backdrop.Rasterize(320, 240);
  VectorImage ball = Sprite("#F80");
  VectorImage star = Sprite("#FD0");
  VectorImage leaf = Sprite("#3A5");

  /// Moving, turning, appearing, disappearing, clipped, translucent and reordered commands. `drawn`: the
  /// backdrop is drawn at the target's size, instead of a bitmap of the view's.
  DrawList At(int frame, bool drawn = false) const {
    const auto t = static_cast<float>(frame);
    // For one frame, nearly everything moves.
    const Rect backdrop_at{frame == 10 ? 2.0F : 0.0F, 0, 320, 240};
    DrawList list{{DrawPicture{drawn ? Artwork(drawn_backdrop) : Artwork(backdrop), backdrop_at}}};
    // Still, but turned: a change that crosses it must take its rows from its left edge.
    list.push_back({DrawPicture{leaf, Rect::Around({}, {90, 90})},
                    Affine::Translation({110, 120}) * Affine::Rotation(20)});
    // Bobbing by less than a pixel a frame, and drifting sideways by a fraction.
    list.push_back({DrawPicture{ball, {150 + 0.35F * t, 90 + 3 * std::sin(t / 2), 60, 60}}});
    list.push_back({DrawPicture{star, Rect::Around({}, {40, 40})},
                    Affine::Translation({260, 60}) * Affine::Rotation(9 * t)});
    if (frame >= 3 && frame < 7) list.push_back({DrawRect{{30, 150, 80, 50}, Color{1, 0, 0, 0.5F}, 8}});
    // Two that overlap swap places.
    const DrawCommand red{DrawRect{{200, 170, 50, 40}, Color{0.9F, 0.1F, 0.1F, 1}}};
    const DrawCommand blue{DrawRect{{225, 185, 50, 40}, Color{0.1F, 0.2F, 0.9F, 1}}, {}, 0.8F};
    if (frame % 4 < 2) {
      list.insert(list.end(), {red, blue});
    } else {
      list.insert(list.end(), {blue, red});
    }
    // A clipped window with a scrolling picture, and an ellipse inside it whose content fades.
    list.push_back({PushClip{{10, 10, 90, 70}, 6}});
    list.push_back({DrawPicture{star, {10 - 2 * t, 10, 50, 50}}});
    list.push_back({PushClip{.rect = {50, 20, 40, 50}, .ellipse = true}});
    list.push_back({DrawPicture{ball, {40, 15, 60, 60}}, {}, 0.4F + 0.05F * t});
    list.push_back({PopClip{}});
    list.push_back({PopClip{}});
    // A turned clip whose content moves.
    list.push_back({PushClip{{-30, -20, 60, 40}}, Affine::Translation({160, 200}) * Affine::Rotation(-15)});
    list.push_back({DrawPicture{leaf, {-40 + 3 * t, -25, 50, 50}},
                    Affine::Translation({160, 200}) * Affine::Rotation(-15)});
    list.push_back({PopClip{}});
    if (frame == 8)
      list.push_back({DrawMesh{ball, {{{{280, 150}, {0, 0}}, {{318, 160}, {1, 0}}, {{290, 230}, {0, 1}}}}}});
    return list;
  }
};

bool SamePixels(const std::vector<std::uint8_t>& kept, const Image& whole,
                const RenderTarget& target = kTarget) {
  const Image partly =
      Image::FromPixels(target.width, target.height, kept.data(), StrideOf(target), PixelFormat::kBgrx);
  return std::memcmp(partly.Pixels(), whole.Pixels(), std::size_t(whole.Stride()) * whole.Height()) == 0;
}

int AreaOf(const std::vector<PixelRect>& rects) {
  return std::accumulate(rects.begin(), rects.end(), 0,
                         [](int sum, const PixelRect& rect) { return sum + rect.width * rect.height; });
}

/// Paints the frames of `at` where they change, each into the last, checks each against the frame painted
/// whole, and tells `painted` how many pixels each painted.
void PaintEachChange(const std::function<DrawList(int)>& at, int frames,
                     const std::function<void(int, std::int64_t)>& painted) {
  Renderer partly(0, Renderer::Pace::kPatient);
  Renderer whole(0, Renderer::Pace::kPatient);
  std::vector<std::uint8_t> kept(std::size_t{kStride} * kTarget.height);
  for (int frame = 0; frame < frames; ++frame) {
    const DrawList list = at(frame);
    partly.PlanChanges(list, kTarget, frame > 0);
    partly.PaintChangesInto(kept.data(), kStride);
    ASSERT_TRUE(SamePixels(kept, whole.RenderFrame(list, kTarget))) << "frame " << frame;
    painted(frame, partly.PaintedArea());
  }
}

TEST(Repaint, PaintsOnlyWhatChangedAndMatchesAWholeFrame) {
  const Scene scene;
  for (const RenderTarget& target : {kTarget, kLarge}) {
    // Patient, so that both make the same rasters in the same frames.
    Renderer partly(0, Renderer::Pace::kPatient);
    Renderer whole(0, Renderer::Pace::kPatient);
    std::vector<std::uint8_t> kept(std::size_t(StrideOf(target)) * target.height);
    const std::vector<PixelRect> all{{0, 0, target.width, target.height}};
    for (int frame = 0; frame < 12; ++frame) {
      const DrawList list = scene.At(frame, target.width != kTarget.width);
      const std::vector<PixelRect> changed = partly.PlanChanges(list, target, frame > 0);
      partly.PaintChangesInto(kept.data(), StrideOf(target));
      ASSERT_TRUE(SamePixels(kept, whole.RenderFrame(list, target), target))
          << target.width << " wide, frame " << frame;
      // The backdrop moves in frame 10 and back in frame 11.
      if (frame == 0 || frame == 10 || frame == 11) {
        EXPECT_EQ(changed, all) << "frame " << frame;
      } else {
        EXPECT_LT(AreaOf(changed), target.width * target.height * 7 / 10) << "frame " << frame;
      }
    }
  }
}

TEST(Repaint, PaintsNothingWhenNothingChangedAndAllOnAFreshTarget) {
  const Scene scene;
  Renderer renderer(0, Renderer::Pace::kPatient);
  std::vector<std::uint8_t> kept(std::size_t{kStride} * kTarget.height);
  const DrawList list = scene.At(0);
  const std::vector<PixelRect> all{{0, 0, kTarget.width, kTarget.height}};
  EXPECT_EQ(renderer.PlanChanges(list, kTarget, true), all) << "nothing has been painted yet";
  renderer.PaintChangesInto(kept.data(), kStride);
  // A picture that is shown at two sizes borrows one raster for both in its first frame.
  EXPECT_FALSE(renderer.IsSettled());
  EXPECT_FALSE(renderer.PlanChanges(list, kTarget, true).empty());
  renderer.PaintChangesInto(kept.data(), kStride);
  EXPECT_TRUE(renderer.IsSettled());
  EXPECT_TRUE(renderer.PlanChanges(list, kTarget, true).empty());

  EXPECT_EQ(renderer.PlanChanges(list, kTarget, false), all) << "the target lost the frame";
  renderer.PaintChangesInto(kept.data(), kStride);
  RenderTarget dimmed = kTarget;
  dimmed.background = {0.1F, 0.1F, 0.1F, 1};
  EXPECT_EQ(renderer.PlanChanges(list, dimmed, true), all);
  const RenderTarget narrower{.width = 300, .height = 240, .view = kTarget.view};
  EXPECT_EQ(renderer.PlanChanges(list, narrower, true), (std::vector<PixelRect>{{0, 0, 300, 240}}));
  for (int frame = 0; frame < 3; ++frame) {
    renderer.PlanChanges(list, kTarget, true);
    renderer.PaintChangesInto(kept.data(), kStride);
  }

  // Something small that appears where nothing is turned or stretched changes only itself.
  DrawList more = list;
  more.push_back({DrawRect{{285, 110, 10, 10}, Color{1, 1, 1, 1}}});
  EXPECT_EQ(renderer.PlanChanges(more, kTarget, true), (std::vector<PixelRect>{{285, 110, 10, 10}}));
}

TEST(Repaint, StartsFromWhatStaysStillBelowTheMotionAndStaysExactWhenItChanges) {
  const Scene scene;
  const VectorImage hill = Svg("<path d='M0 100Q50 0 100 100z' fill='#4A3'/>");
  const auto at = [&](int frame, bool drawn) {
    const auto t = static_cast<float>(frame);
    DrawList list{
        {DrawPicture{drawn ? Artwork(scene.drawn_backdrop) : Artwork(scene.backdrop), {0, 0, 320, 240}}}};
    // From time to time something low comes, goes or steps along, under what moves in every frame.
    // For a while, some of the still ones are clipped together with the one that steps.
    const bool clipped = frame >= 40 && frame < 50;
    if (frame >= 60 && frame < 75) list.push_back({DrawRect{{0, 200, 320, 40}, Color{0.3F, 0.2F, 0.1F, 1}}});
    if (clipped) list.push_back({PushClip{{0, 0, 300, 230}}});
    list.push_back({DrawPicture{hill, {20, 120, 200, 100}}});
    list.push_back({DrawPicture{scene.leaf, Rect::Around({}, {90, 90})},
                    Affine::Translation({240, 150}) * Affine::Rotation(25)});
    list.push_back({DrawRect{{10, 10, 120, 60}, Color{1, 1, 1, 0.6F}, 12}});
    list.push_back({DrawPicture{scene.ball, {30 + std::floor(t / 8), 20, 40, 40}}});
    if (clipped) list.push_back({PopClip{}});
    list.push_back({DrawPicture{scene.star, Rect::Around({}, {40, 40})},
                    Affine::Translation({60 + 2 * t, 160}) * Affine::Rotation(7 * t)});
    list.push_back({PushClip{{150, 20, 120, 80}, 10}});
    list.push_back({DrawPicture{scene.leaf, {140 + t, 30, 60, 60}}});
    list.push_back({PopClip{}});
    return list;
  };
  for (const RenderTarget& size : {kTarget, kLarge}) {
    Renderer partly(0, Renderer::Pace::kPatient);
    Renderer whole(0, Renderer::Pace::kPatient);
    std::vector<std::uint8_t> kept(std::size_t(StrideOf(size)) * size.height);
    RenderTarget target = size;
    for (int frame = 0; frame < 100; ++frame) {
      if (frame == 85) target.background = {0.2F, 0.1F, 0.3F, 1};
      const DrawList list = at(frame, size.width != kTarget.width);
      partly.PlanChanges(list, target, frame > 0);
      partly.PaintChangesInto(kept.data(), StrideOf(target));
      ASSERT_TRUE(SamePixels(kept, whole.RenderFrame(list, target), target))
          << target.width << " wide, frame " << frame;
    }
  }
}

TEST(Repaint, KeepsWhatStaysStillBelowTheMotionWhileSmallThingsComeAndGoAmongIt) {
  // As on a map: sparks low in the picture come and go on every second frame, and a character high above
  // them moves on the frames between.
  const Scene scene;
  const VectorImage hill = Svg("<path d='M0 100Q50 0 100 100z' fill='#4A3'/>");
  const auto at = [&](int frame) {
    const auto t = static_cast<float>(frame / 2);
    DrawList list{{DrawPicture{scene.drawn_backdrop, {0, 0, 320, 240}}}};
    const int sparks = 6 + (frame / 6) % 4;
    for (int spark = 0; spark < sparks; ++spark) {
      list.push_back({DrawRect{{20.0F + 30 * spark, 15 + std::fmod(t + 5.0F * spark, 20.0F), 4, 4},
                               Color{1, 1, 0.6F, 1}}});
    }
    for (int layer = 0; layer < 4; ++layer) {
      list.push_back({DrawPicture{hill, {20.0F + 60 * layer, 110, 140, 100}}});
    }
    list.push_back(
        {DrawPicture{scene.ball, {150, 120.0F + static_cast<float>((frame + 1) / 2 % 8), 60, 60}}});
    return list;
  };
  std::int64_t most = 0;
  PaintEachChange(at, 200, [&](int frame, std::int64_t painted) {
    if (frame >= 60) most = std::max(most, painted);
  });
  // The ball's old and new place, and the sparks: neither a hill nor the whole picture again.
  EXPECT_LE(most, 2 * 60 * 62) << "a frame paints what moved, not what stayed still below it";
}

TEST(Repaint, AChangeAboveTheBackdropLeavesAStretchedPictureInItAlone) {
  // A bitmap at half the screen's size fills it, as a background often does in a small window: a change
  // that meets it would take in its rows from side to side, were it painted again.
  const Scene scene;
  const Image small = scene.drawn_backdrop.Rasterize(kTarget.width / 2, kTarget.height / 2);
  const VectorImage hill = Svg("<path d='M0 100Q50 0 100 100z' fill='#4A3'/>");
  const auto at = [&](int frame) {
    return DrawList{
        {DrawPicture{small, {0, 0, 320, 240}}},
        {DrawPicture{hill, {20, 110, 200, 100}}},
        {DrawRect{{150.0F + static_cast<float>(frame % 5), 100, 20, 20}, Color{1, 0.8F, 0.2F, 1}}}};
  };
  std::int64_t most = 0;
  PaintEachChange(at, 120, [&](int frame, std::int64_t painted) {
    if (frame >= 60) most = std::max(most, painted);
  });
  // The square's old and new place; its rows across the picture would be 320 x 20.
  EXPECT_LE(most, 25 * 20) << "what the backdrop holds is copied, and not painted again";
}

TEST(Repaint, ACharacterThatPausesBetweenItsLoopsIsNotTakenIntoTheBackdropAtEveryPause) {
  // As on the sign-in screen: a character of many parts waves for a while and then rests, again and again,
  // while a bee bobs in every frame far from it.
  const Scene scene;
  const auto at = [&](int frame) {
    const bool waves = frame % 80 < 30;
    const float lift = waves ? static_cast<float>(frame % 3) : 0;
    DrawList list{{DrawPicture{scene.drawn_backdrop, {0, 0, 320, 240}}},
                  {DrawRect{{0, 200, 320, 40}, Color{0.3F, 0.6F, 0.2F, 1}}}};
    for (int part = 0; part < 8; ++part) {
      list.push_back({DrawRect{{20.0F + 8 * part, 120 - lift * part, 8, 60}, Color{0.9F, 0.9F, 0.95F, 1}}});
    }
    list.push_back({DrawPicture{scene.ball, {250, 20.0F + static_cast<float>(frame % 4), 30, 30}}});
    return list;
  };
  int renewed = 0;
  PaintEachChange(at, 800, [&](int frame, std::int64_t painted) {
    if (frame > 0 && painted >= kTarget.width * kTarget.height) ++renewed;
  });
  // Each time the backdrop takes the character in or lets it go, all of it is painted again.
  // Taken in and let go at every pause, it would be painted twenty times.
  EXPECT_LE(renewed, 6) << "a backdrop that had to let go of what moved waits longer to take it in again";
}

TEST(Repaint, ALongRunOfChangesLeavesWhatFollowsItAlone) {
  // Sparks that all move, as a particle spray's do, and a large still board in front of them.
  const auto at = [](float shift) {
    DrawList list{{DrawRect{{0, 0, 320, 240}, Color{0.5F, 0.8F, 1, 1}}}};
    for (int spark = 0; spark < 40; ++spark) {
      list.push_back({DrawRect{{7.0F * spark + shift, 8, 4, 4}, Color{1, 1, 0.6F, 1}}});
    }
    list.push_back({DrawRect{{40, 60, 240, 160}, Color{0.2F, 0.3F, 0.9F, 1}}});
    return list;
  };
  Renderer renderer;
  std::vector<std::uint8_t> kept(std::size_t{kStride} * kTarget.height);
  renderer.PlanChanges(at(0), kTarget, false);
  renderer.PaintChangesInto(kept.data(), kStride);
  const std::vector<PixelRect> changed = renderer.PlanChanges(at(2), kTarget, true);
  renderer.PaintChangesInto(kept.data(), kStride);
  EXPECT_TRUE(SamePixels(kept, Renderer().RenderFrame(at(2), kTarget)));
  EXPECT_LE(AreaOf(changed), 290 * 6) << "only the row of sparks";
}

}  // namespace
}  // namespace lyrabee::platform
