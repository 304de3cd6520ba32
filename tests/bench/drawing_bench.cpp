#include <fmt/core.h>

#include "base/files.h"
#include "bench/bench.h"
#include "platform/renderer.h"

namespace lyrabee::bench {
namespace {

using namespace platform;

constexpr int kFrames = 240;
constexpr double kFrameLimit = 6;

VectorImage Art(const std::string& name) {
  return VectorImage::Load(files::Resource("assets/" + name + ".svg"));
}

/// Busier than any real screen: a sky, two scrolling layers, 60 turning sprites, 15 labels and a cover.
class BusyScreen {
 public:
  BusyScreen() {
    for (const char* name : {"cat", "dog", "pig", "sun", "bus", "fox"})
      sprites_.push_back(FindIcon(IconSet::kNoto, name));
    const TextStyle style{.size = 60, .outline_width = 5, .outline_color = Color::Hex(0x1C69BE)};
    for (int i = 0; i < 15; ++i) labels_.emplace_back(fmt::format("Lesson {} 수업", i), style);
  }

  DrawList At(int frame, float zoom) const {
    const auto time = static_cast<float>(frame);
    const Affine camera = Affine::Translation(kDesignSize / 2) * Affine::Scaling({zoom, zoom}) *
                          Affine::Translation(-kDesignSize / 2);
    DrawList list;
    const auto place = [&](const VectorImage& art, Vec2 centre, Vec2 size, float degrees) {
      list.push_back({DrawPicture{art, Rect::Around({}, size)},
                      camera * Affine::Translation(centre) * Affine::Rotation(degrees)});
    };
    place(sky_, kDesignSize / 2, kDesignSize, 0);
    for (const float x : {960.0F, 2880.0F}) place(far_, {x - 2.5F * time, 640}, far_.Size(), 0);
    for (const float x : {960.0F, 2880.0F}) place(near_, {x - 6 * time, 800}, near_.Size(), 0);
    for (int i = 0; i < 60; ++i) {
      place(sprites_[i % sprites_.size()], {110 + i % 10 * 188, 100 + i / 10 * 176}, {150, 150},
            time + 7.0F * i);
    }
    for (int i = 0; i < 15; ++i)
      list.push_back({DrawText{labels_[i], {20 + i % 5 * 380, 150 + i / 5 * 350}}, camera});
    list.push_back({DrawRect{Rect::Between({}, kDesignSize), Color::Hex(0x33207A, 0.3F)}});
    return list;
  }

 private:
  VectorImage sky_ = Art("games/train/sky");
  VectorImage far_ = Art("games/train/gorge");
  VectorImage near_ = Art("games/train/country");
  std::vector<VectorImage> sprites_;
  std::vector<TextLayout> labels_;
};

const Area kDrawing("drawing", [] {
  const BusyScreen screen;
  Renderer renderer;
  const auto play = [&](const RenderTarget& target, float zoom_per_frame) {
    Timings timings;
    for (int frame = 1; frame <= kFrames; ++frame) {
      const DrawList list = screen.At(frame, 1 + zoom_per_frame * static_cast<float>(frame));
      timings.Time([&] { renderer.RenderFrame(list, target); });
    }
    return timings;
  };
  const double first = Milliseconds([&] { renderer.RenderFrame(screen.At(0, 1)); });
  const Timings full = play({}, 0);
  const Timings zooming = play({}, 0.0003F);
  const Timings small = play({.width = 1280, .height = 720}, 0);

  const DrawList shown = screen.At(1, 1);
  Timings compare;
  for (int frame = 0; frame < kFrames; ++frame) {
    const DrawList next = screen.At(1, 1);
    compare.Time([&] { [[maybe_unused]] const volatile bool same = next == shown; });
  }
  return Rows{{"busy frame at 1920 x 1080, median", full.Median(), "ms", kFrameLimit},
              {"busy frame at 1920 x 1080, 95th percentile", full.Percentile(95), "ms"},
              {"busy frame at 1920 x 1080 while zooming, median", zooming.Median(), "ms"},
              {"busy frame at 1280 x 720, median", small.Median(), "ms"},
              {"its first frame, with every picture to rasterise", first, "ms"},
              {"finding that it has not changed", compare.Median() * 1000, "us"}};
});

}  // namespace
}  // namespace lyrabee::bench
