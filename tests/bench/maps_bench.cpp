// The three maps: their frames, and the longest frame of each change between the main scene's screens.

#include "bench/frame_meter.h"
#include "driver/play.h"
#include "engine/attention.h"
#include "shell/overlay/common_ui.h"
#include "shell/scenes/main_panel.h"

namespace lyrabee::bench {
namespace {

using namespace Container;
using State = Container_Main_State;

// In milliseconds, for the single slowest frame of a change.
constexpr double kLongestStall = 150;
constexpr double kIdleSeconds = 5;

const Area kMaps("maps", [] {
  return WithDriver([](driver::Driver& app) {
    Rows rows;
    // Keeps only the worst frame of the second in which the change is asked for, since one long
    // stall would vanish in a median.
    const auto change = [&](const std::string& name, const std::function<void()>& ask) {
      const FrameTimings frames = MeasureFrames(app, [&] {
        // Inside a frame, and caught by the eye, as a tap would be.
        tween::Call(0, {&App::Root(), [ask] {
                          // The callback holds its own copy of ask, so it does not depend on how
                          // long the parameter lives.
                          Attention::Note();
                          ask();
                        }});
        // The callback runs during this wait. A hitch that comes late in the second still counts
        // as part of the change.
        app.Wait(1);
      });
      rows.push_back({"change to " + name + ", slowest frame", frames.Worst(), "ms", kLongestStall});
    };
    const auto open = [&](const std::string& name, State state, ScreenParams params = {}) {
      // The panel is looked up when the change runs, not when it is set up, so it is the one in
      // the scene of that moment. State and params are copied for the same reason.
      change(name, [=] { App::Root().GetInChildren<Container_Panel_Main>()->ChangeState(state, params); });
    };
    const auto watch = [&](const std::string& name, const std::function<void()>& play) {
      for (const Row& row : FrameRows(name, MeasureFrames(app, play))) rows.push_back(row);
    };
    const auto idle = [&](const std::string& name) {
      for (const Row& row : IdleRows(app, name, kIdleSeconds)) rows.push_back(row);
    };

    OpenLesson(app, 1, 1, 1);
    // The result is dropped: this only lets the activity's first frames pass, so that they do not
    // count towards the change below.
    MeasureFrames(app, [&] { app.Wait(0.2); });
    change("the main map, from an activity", [] { CommonUI::Instance().MoveHome(State::MainMap); });
    idle("main map");
    // Steps count from 1, and the last one is included.
    for (int step = 1; step <= GLOBAL::MAX_STEP_COUNT; ++step) {
      const std::string name = "lesson map " + std::to_string(step);
      open(name, State::LessonMap, {.step = step});
      watch(name + ", scrolled to its end", [&] {
        // Three strides of two seconds give about six seconds of frames for each step's map.
        for (int stride = 0; stride < 3; ++stride) {
          app.Tap("Arrow/Later");
          app.Wait(2);
        }
      });
    }
    open("the activity map", State::ActMap, {.step = 1, .lesson = 1});
    idle("activity map");
    // Nothing on these moves once they are in.
    open("the score board", State::ScoreBoard, {.step = 1, .lesson = 1});
    idle("score board");
    open("the story shelf", State::StoryBook);
    idle("story shelf");
    open("the song gallery", State::SongFolios);
    idle("song gallery");
    open("the settings", State::Setting);
    idle("settings");
    open("the post box", State::Post);
    open("the ranking", State::Rank);

    // Has to be set before the move, so that it is already there when the activity map comes up.
    CommonUI::Instance().ClearStep = 1;
    change("a step's clear", [] { CommonUI::Instance().MoveHome(State::ActMap); });
    // The change above has already taken one second, so these three seconds begin one second into
    // the screen.
    watch("step clear", [&] { app.Wait(3); });
    return rows;
  });
});

}  // namespace
}  // namespace lyrabee::bench
