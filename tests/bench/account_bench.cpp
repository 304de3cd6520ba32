// The frames of the settings, the report, the score board, the ranking, the post box and the stamp card.

#include "bench/frame_meter.h"
#include "driver/play.h"
#include "engine/app.h"
#include "shell/scenes/main_panel.h"

namespace lyrabee::bench {
namespace {

using namespace Container;
using State = Container_Main_State;
using Page = Container_Setting_State;

struct Screen {
  const char* name;
  State state;
  // Passed along with each state, so the score board, the ranking and the post box carry the
  // default as well.
  Page page = Page::Main;
};

constexpr Screen kScreens[] = {{"settings", State::Setting},
                               {"avatars", State::Setting, Page::Character},
                               {"report", State::Setting, Page::Report},
                               {"score board", State::ScoreBoard},
                               {"ranking", State::Rank},
                               {"post box", State::Post}};

// Only registers the measurement during static initialisation; the app starts when the stored
// function is called.
const Area kAccount("account", [] {
  return WithDriver([](driver::Driver& app) {
    Rows rows;
    const auto watch = [&](const std::string& name, const std::function<void()>& play) {
      for (const Row& row : FrameRows(name, MeasureFrames(app, play))) rows.push_back(row);
    };
    EnterAsGuest(app);
    // Draws what the guest first meets and drops the timings, so that they do not count towards
    // the stamp card.
    MeasureFrames(app, [&] { app.Wait(0.2); });
    app.TapWhenReady("MainMap//Stamps");
    watch("stamp card", [&] { app.Wait(2.1); });
    watch("reward", [&] { app.Wait(3); });
    app.TapWhenReady("RewardPopup//OK");
    app.TapWhenReady("AttendPopup//Close");

    for (const Screen& screen : kScreens) {
      // Goes to the screen directly, so no taps or menus in between are part of the path to it.
      App::Root().GetInChildren<Container_Panel_Main>()->ChangeState(screen.state, {.page = screen.page});
      MeasureFrames(app, [&] { app.Wait(0.2); });  // The change itself is among the maps' rows.
      watch(std::string(screen.name) + ", scrolled", [&] {
        // The pointer is placed before the first turn of the wheel and stays there for all three.
        app.Move(Vec2{1100, 540});
        // The turns add up to zero, -3 - 3 + 6, so the wheel goes out in two steps and back in
        // one; with the waits, each screen is watched for 4.5 seconds.
        for (const float notches : {-3.0F, -3.0F, 6.0F}) {
          app.Wheel(notches);
          app.Wait(1.5);
        }
      });
    }
    return rows;
  });
});

}  // namespace
}  // namespace lyrabee::bench
