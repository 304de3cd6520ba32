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

  app.Step();
  measure("title, guide and consent", [&] { app.TapWhenReady("PushAgreePopup//OK"); });
  measure("onboarding", [&] {
    for (int page = 1; page < 4; ++page) {
      app.TapWhenReady("Onboarding/Next");
      app.Wait(1.5);
    }
  });

  Scenes::Define("13_Game_Train", [](Node& root) { root.Add<Picture>("Meadow", "shell/scenes/meadow"); });
  driver::OpenLesson(app, 1, 3, 4);
  CommonUI& ui = CommonUI::Instance();
  ui.ShowHeart();
  measure("feedback", [&] {
    for (const FeedbackType type : {FeedbackType::TryAgain, FeedbackType::Right, FeedbackType::Complete}) {
      ui.ShowFeedback(type);
      app.Wait(4);
    }
  });
  measure("result", [&] {
    ui.ShowResult({}, {}, ResultPopupType::Success, "40");
    app.Wait(5);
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
