/*
 * Measures the renderer with a screen busier than real ones, and the rasterising of single texts.
 * BusyScreen turns a frame number and a zoom into a draw list, and one renderer draws such lists
 * in turn: first with nothing rasterised yet, then at full size, while zooming and at a smaller
 * size. Comparing two equal lists is timed as well, as that is how an unchanged screen is found.
 * Lists are built outside the timings, except for the very first frame.
 */
#include <fmt/core.h>

#include <ctime>

#include "base/files.h"
#include "bench/bench.h"
#include "platform/drawing/typesetting.h"
#include "platform/renderer.h"

namespace lyrabee::bench {
namespace {

using namespace platform;

constexpr int kFrames = 240;
constexpr double kFrameLimit = 6;
constexpr int kTextRasters = 40;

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

  // Depends on nothing but its arguments and the loaded art, so the same frame and zoom give an
  // equal list; the timing of the comparison relies on that.
  DrawList At(int frame, float zoom) const {
    const auto time = static_cast<float>(frame);
    // Read from right to left: the middle of the screen goes to the origin, is scaled there and
    // goes back. The zoom thus keeps the middle in place, and at zoom 1 the camera moves nothing.
    const Affine camera = Affine::Translation(kDesignSize / 2) * Affine::Scaling({zoom, zoom}) *
                          Affine::Translation(-kDesignSize / 2);
    DrawList list;
    // The picture lies around the origin, so it turns about its own centre before it is moved into
    // place. The camera comes last and takes in everything.
    const auto place = [&](const VectorImage& art, Vec2 centre, Vec2 size, float degrees) {
      list.push_back({DrawPicture{art, Rect::Around({}, size)},
                      camera * Affine::Translation(centre) * Affine::Rotation(degrees)});
    };
    // The order of the list is the order of painting: the sky has to come first and the cover
    // last.
    place(sky_, kDesignSize / 2, kDesignSize, 0);
    // Two copies stand 1920 apart, so that the second follows as the first leaves on the left. By
    // frame 240 this layer has moved 600 and the nearer one 1440.
    for (const float x : {960.0F, 2880.0F}) place(far_, {x - 2.5F * time, 640}, far_.Size(), 0);
    for (const float x : {960.0F, 2880.0F}) place(near_, {x - 6 * time, 800}, near_.Size(), 0);
    // Ten columns and six rows, by integer division: sprite 37 is in column 7 of row 3, at 1426,
    // 628. Each turns by one degree a frame and starts 7 degrees ahead of its neighbour, so they
    // stand at different angles.
    for (int i = 0; i < 60; ++i) {
      place(sprites_[i % sprites_.size()], {110 + i % 10 * 188, 100 + i / 10 * 176}, {150, 150},
            time + 7.0F * i);
    }
    // Five columns and three rows: label 7 is at 780, 500.
    for (int i = 0; i < 15; ++i)
      list.push_back({DrawText{labels_[i], {20 + i % 5 * 380, 150 + i / 5 * 350}}, camera});
    // Takes no camera, so it covers the whole screen at any zoom. Being translucent, it has to be
    // blended with all that lies below.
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

/// The median time of rasterising a text anew at its own size, on the clock and on the processor.
std::pair<double, double> RasterizingText(const TextStyle& style) {
  Timings clock;
  Timings processor;
  for (int i = 0; i < kTextRasters; ++i) {
    // The layout and its size are worked out before either clock starts, so only the rasterising
    // counts.
    const TextLayout layout("GOOD JOB!", style);
    const QSize size = InkBox(layout).size().toSize();
    const std::clock_t start = std::clock();
    clock.Time([&] { RasterizeText(layout, size); });
    // std::clock counts the processor time of the whole process, so threads that work side by side
    // can make this more than the time on the clock, while waiting adds nothing.
    processor.Add(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
  return {clock.Median(), processor.Median()};
}

const Area kDrawing("drawing", [] {
  // As big as the praise of the answer feedback, with its white edge and soft shadow.
  const auto [praise, praise_processor] = RasterizingText({.size = 150,
                                                           .color = Color::Hex(0xF85C58),
                                                           .outline_width = 10,
                                                           .outline_color = Color{1, 1, 1, 1},
                                                           .shadow_offset = {0, 8},
                                                           .shadow_color = Color::Hex(0x43325E, 0.2F)});
  const auto [plain, plain_processor] = RasterizingText({.size = 150});

  const BusyScreen screen;
  Renderer renderer;
  const auto play = [&](const RenderTarget& target, float zoom_per_frame) {
    Timings timings;
    for (int frame = 1; frame <= kFrames; ++frame) {
      // The zoom grows a little each frame, so no two frames show a picture at the same scale: at
      // 0.0003 a frame it ends at 1.072. With 0 it stays at 1.
      const DrawList list = screen.At(frame, 1 + zoom_per_frame * static_cast<float>(frame));
      timings.Time([&] { renderer.RenderFrame(list, target); });
    }
    return timings;
  };
  // Has to come before the other plays, which use the same renderer and would leave it with
  // rasters already made.
  const double first = Milliseconds([&] { renderer.RenderFrame(screen.At(0, 1)); });
  const Timings full = play({}, 0);
  const Timings zooming = play({}, 0.0003F);
  const Timings small = play({.width = 1280, .height = 720}, 0);

  // The two lists are built separately but are equal, so the comparison cannot stop early at a
  // difference and shows its full cost.
  const DrawList shown = screen.At(1, 1);
  Timings compare;
  for (int frame = 0; frame < kFrames; ++frame) {
    const DrawList next = screen.At(1, 1);
    // The volatile result has to be written, which keeps the compiler from dropping the
    // comparison.
    compare.Time([&] { [[maybe_unused]] const volatile bool same = next == shown; });
  }
  return Rows{
      {"busy frame at 1920 x 1080, median", full.Median(), "ms", kFrameLimit},
      {"busy frame at 1920 x 1080, 95th percentile", full.Percentile(95), "ms"},
      {"busy frame at 1920 x 1080 while zooming, median", zooming.Median(), "ms"},
      {"busy frame at 1280 x 720, median", small.Median(), "ms"},
      {"its first frame, with every picture to rasterise", first, "ms"},
      {"finding that it has not changed", compare.Median() * 1000, "us"},
      {"rasterising an outlined, shadowed praise word, median", praise, "ms"},
      {"rasterising an outlined, shadowed praise word, median, processor time", praise_processor, "ms"},
      {"rasterising a plain praise word, median", plain, "ms"},
      {"rasterising a plain praise word, median, processor time", plain_processor, "ms"}};
});

}  // namespace
}  // namespace lyrabee::bench
