/*
 * Walks through the start scene as a new user would, from title to onboarding, then opens a lesson
 * and shows feedback, a result and the parental lock over it. All of it happens in one run of the
 * app, and each step starts from the screen that the one before has left, so their order matters.
 */
#include "bench/frame_meter.h"
#include "driver/play.h"
#include "engine/scenes.h"
#include "engine/widgets/picture.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::bench {
namespace {

using namespace Container;

Rows MeasureOverlay(driver::Driver& app) {
  Rows rows;
  const auto measure = [&](const std::string& name, const std::function<void()>& play) {
    for (const auto& row : FrameRows(name, MeasureFrames(app, play))) rows.push_back(row);
  };

  // The first frame of a screen counts as a change of screen, not as one of its frames.
  Timings changes;
  // Runs until the target shows and keeps the slowest frame on the way. The three changes share
  // one row, which therefore has to come after the last of them.
  const auto change_to = [&](const char* target) {
    changes.Add(MeasureFrames(app, [&] { app.Until(target); }).Worst());
  };
  app.UntilScene(GLOBAL::SCENE_START);
  measure("title", [&] { app.Wait(1.9); });
  change_to("Guide");
  measure("guide", [&] { app.Wait(2.9); });
  change_to("PushAgreePopup//OK");
  measure("consent", [&] { app.Wait(4); });
  app.Tap("PushAgreePopup//OK");
  change_to("Onboarding");
  rows.push_back({"start scene: slowest change of screen", changes.Worst(), "ms", 150});
  measure("onboarding", [&] {
    // Three taps on Next, with time after each for the page to move in.
    for (int page = 1; page < 4; ++page) {
      app.TapWhenReady("Onboarding/Next");
      app.Wait(1.5);
    }
  });

  // Defined before the lesson is opened, with a lone picture in it, so that little besides the
  // overlays is there to draw.
  Scenes::Define("13_Game_Train", [](Node& root) { root.Add<Picture>("Meadow", "shell/scenes/meadow"); });
  driver::OpenLesson(app, 1, 3, 4);
  CommonUI& ui = CommonUI::Instance();
  ui.ShowHeart();
  measure("feedback", [&] {
    // Each kind gets four seconds, and all three end up in the same rows.
    for (const FeedbackType type : {FeedbackType::TryAgain, FeedbackType::Right, FeedbackType::Complete}) {
      ui.ShowFeedback(type);
      app.Wait(4);
    }
  });
  measure("result", [&] {
    ui.ShowResult({}, {}, ResultPopupType::Success, "40");
    app.Wait(5);
    // Inside the measured part, so that the frames of leaving the result count too.
    driver::Next(app);
  });
  measure("parental lock", [&] {
    PopupManager::Instance().ShowLock({});
    app.Wait(5);
  });
  return rows;
}

const Area kOverlay("overlay", [] { return WithDriver(MeasureOverlay); });

}  // namespace
}  // namespace lyrabee::bench
