/*
 * Checks that pictures and text held by the scene but not shown are rasterised ahead, so that no
 * frame has to make a raster when they appear. Each frame steps the app, renders what is shown and
 * then draws ahead, and the renderer's counts tell when a raster was made. The test first waits
 * for all five rasters, then shows everything and expects no more.
 */
#include "engine/drawing_ahead.h"

#include <chrono>
#include <thread>

#include "engine/canvas.h"
#include "engine/engine_fixture.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "platform/renderer.h"

namespace lyrabee::test {
namespace {

constexpr platform::RenderTarget kSmallScreen{.width = 480, .height = 270};

Art Disc(const char* colour) {
  return {
      platform::VectorImage::FromText(
          std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'><circle cx='50' cy='50' "
                      "r='40' fill='") +
          colour + "'/></svg>"),
      colour};
}

class DrawingAhead : public EngineFixture {
 protected:
  /// What the window does for each frame.
  void Frame() {
    Step();
    AppRenderer().RenderFrame(CollectDrawList(root), kSmallScreen);
    DrawAhead();
  }

  /// Runs frames until the renderer has made `count` rasters in all, however long a busy machine takes.
  void FramesUntilRasterised(std::size_t count) {
    // Gives up after 5000 frames without failing, so the caller has to check the count itself.
    for (int frame = 0; frame < 5000 && AppRenderer().RasterizedCount() < count; ++frame) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_F(DrawingAhead, WhatIsHeldButNotShownComesOnWithoutAFrameWaitingForIt) {
  root.Add<Picture>("shown", Disc("#F00")).Sized(200, 200);
  auto hidden = root.Add("hidden").Hidden();
  hidden.Add<Picture>("picture", Disc("#0F0")).Sized(300, 300).At(-400, 0);
  hidden.Add<Label>("text", Label::Setup{.text = "cat", .style = {.size = 90}});
  auto faded = root.Add<Picture>("faded", Disc("#00F")).Sized(250, 250).At(400, 0).Faded(0);
  auto popup = root.Add("popup").Scaled(0);
  popup.Add<Picture>("board", Disc("#FF0")).Sized(500, 400);

  const platform::DrawList unshown = CollectUnshownDrawList(root);
  // Two under the hidden node, the faded picture and the board of the popup.
  ASSERT_EQ(unshown.size(), 4) << "all but the shown picture";
  EXPECT_EQ(std::get<platform::DrawPicture>(unshown.back().what).destination.width, 500);
  EXPECT_EQ(unshown.back().transform.a, 1) << "what is scaled to nothing is taken at its own size";

  Frame();
  EXPECT_EQ(AppRenderer().FrameRasterizedCount(), 1);
  FramesUntilRasterised(5);
  ASSERT_EQ(AppRenderer().RasterizedCount(), 5);

  hidden->SetActive(true);
  faded->GetNode().SetAlpha(1);
  popup->SetScale(0.1F);
  // The scale grows by 0.05 a frame from 0.1 and stays at 1 from frame 18 on; no size on the way
  // may need a raster of its own.
  for (int frame = 0; frame <= 20; ++frame) {
    popup->SetScale(std::min(1.0F, 0.1F + frame * 0.05F));
    Frame();
    EXPECT_EQ(AppRenderer().FrameRasterizedCount(), 0) << "frame " << frame;
  }
}

}  // namespace
}  // namespace lyrabee::test
