#include "journeys/way_home.h"

#include "engine/input.h"
#include "shell/kit/buttons.h"

namespace lyrabee::test {
namespace {

/// Longer than any sequence that an activity could have left behind.
constexpr double kLingerSeconds = 6;

}  // namespace

void PlayFor(Journey& app, driver::Aim aim, double seconds) {
  struct TimeIsUp {};
  try {
    const auto watch = app.EachFrame([&app, end = app.Time() + seconds] {
      if (app.Time() >= end) throw TimeIsUp{};
    });
    Play(app, aim);
  } catch (const TimeIsUp&) {
    if (Input::Held()) app.Release();
  }
}

void ExpectCleanWayHome(Journey& app) {
  const std::string activity = app.Scene();
  // By its place, since it cannot be seen while a guide shows. A request in flight blocks it for a moment.
  for (int tries = 0; tries < 30 && app.Scene() == activity && !app.Shows("Popups//OK"); ++tries) {
    app.Tap(TopLeftFromWorld(kit::kTopLeft));
  }
  if (app.Shows("Popups//OK")) app.TapWhenReady("Popups//OK");
  app.Until([&] { return app.Scene() != activity; }, "the activity to end");

  app.TakeRequests();
  app.Until("ActMap");
  app.Wait(kLingerSeconds);
  for (const driver::Request& request : app.TakeRequests()) {
    EXPECT_TRUE(request.path != "/study/start" && request.path != "/study/end") << request.path;
  }
  for (const char* leftover : {"Result", "Hearts", "Hint/Layer"})
    EXPECT_FALSE(app.Shows(leftover)) << leftover;
}

}  // namespace lyrabee::test
