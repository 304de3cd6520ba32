// The sign-in and profile scenes: their frames while a parent types and a child makes an avatar, and the
// longest frame of each change of scene on the way to the main map.

#include "bench/frame_meter.h"
#include "core/account/global.h"
#include "driver/play.h"
#include "engine/scenes.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::bench {
namespace {

constexpr double kLongestStall = 150;
constexpr double kIdleSeconds = 5;

const Area kSignIn("signin", [] {
  return WithDriver([](driver::Driver& app) {
    Rows rows;
    const auto watch = [&](const std::string& name, const std::function<void()>& play) {
      for (const Row& row : FrameRows(name, MeasureFrames(app, play))) rows.push_back(row);
    };
    const auto tap = [&](const driver::Target& target, double seconds) {
      app.Tap(target);
      app.Wait(seconds);
    };
    const auto change = [&](const std::string& name, const std::function<void()>& play) {
      rows.push_back(
          {"change to " + name + ", slowest frame", MeasureFrames(app, play).Worst(), "ms", kLongestStall});
    };
    const auto open = [&](const char* scene, const std::string& name) {
      change(name, [&] {
        Scenes::Load(scene);
        app.Wait(0.2);
      });
    };

    // The first of the pages that a new user sees, once the question whether the app may send messages has
    // come up over it.
    app.Until(driver::Target::Text("Allow"));
    app.Wait(1);
    for (const Row& row : IdleRows(app, "the first page with its question", kIdleSeconds))
      rows.push_back(row);
    EnterAsGuest(app);
    open(GLOBAL::SCENE_LOGIN, "the sign-in scene");
    watch("sign-in", [&] { app.Wait(4); });
    for (const Row& row : IdleRows(app, "sign-in", kIdleSeconds)) rows.push_back(row);
    watch("a panel dropping in", [&] { tap("SignUp", 1.2); });
    watch("typing a hard address", [&] {
      tap("EmailCheck/Email", 0);
      app.Type("ab@");
      for (int i = 0; i < 96; ++i) app.Type(i % 6 == 5 ? "." : "a");
    });
    watch("mending the end of a long address", [&] {
      for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 4; ++i) app.Key(platform::Key::kBackspace);
        for (const char* step : {"ㅁ", "미", "민"}) app.Compose(step);
        app.Type("민");
      }
    });

    Container::CommonUI::Instance().IsMoveCreateCharacter = true;
    open(GLOBAL::SCENE_AVATAR, "the profile scene");
    watch("dressing an avatar", [&] {
      tap("Hub/Draw", 1);
      tap("Types/Child", 1.5);
      for (const char* item : {"row_1/item_3", "row_2/item_5", "row_3/item_4"}) tap(item, 1);
    });
    tap("Looks/Next", 0);
    tap("Nickname", 0);
    app.Type("Mina");
    tap("SetNick/Next", 0.2);
    watch("dragging it to the island", [&] {
      app.Wait(2);
      app.Drag("IntoMap/Avatar", "Island/Target", 1);
      app.Wait(1);
    });
    change("the main scene, from the profile scene", [&] {
      app.UntilScene(GLOBAL::SCENE_CONTAINER_MAIN);
      app.Wait(0.2);
    });
    change("the load scene, and from it the main scene", [&] {
      Scenes::Load(GLOBAL::SCENE_LOAD);
      app.UntilScene(GLOBAL::SCENE_CONTAINER_MAIN);
      app.Wait(0.2);
    });
    return rows;
  });
});

}  // namespace
}  // namespace lyrabee::bench
