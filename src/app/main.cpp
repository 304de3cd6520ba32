/*
 * Runs the desktop app: it parses the command line, opens the window, connects a local server when
 * the settings hold no API address, and drives the application from the window's frame callback.
 * Each callback hands over input, then steps, then draws, so a picture already reflects the input
 * taken before it. Runtime errors from Run end in main as a message and a failure status.
 */
#include <cstdlib>
#include <optional>
#include <random>

#include "app/application.h"
#include "app/command_line.h"
#include "app/local_server.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/animation/pacing.h"
#include "engine/canvas.h"
#include "engine/drawing_ahead.h"
#include "engine/input.h"
#include "platform/machine.h"
#include "platform/window.h"

namespace lyrabee {
namespace {

/// In design pixels from the top left.
std::optional<Rect> FocusedField() {
  const TextTarget* focus = Input::Focus();
  if (!focus) return std::nullopt;
  const Rect field = focus->GetNode().WorldRect();
  return Rect::Around(TopLeftFromWorld(field.Centre()), field.Size());
}

platform::Image WindowIcon() {
  constexpr int kSize = 128;
  return platform::VectorImage::Load(files::Resource("assets/app/icon.svg")).Rasterize(kSize, kSize);
}

void RunFrames(Application& app, platform::Window& window) {
  bool shown = false;
  // The list, the pace and the flag live outside the callback, so they carry over from one call to
  // the next.
  platform::DrawList list;
  LookPace pace;
  window.Run([&](int steps) {
    for (const platform::InputEvent& event : window.TakeInput()) app.Send(event);
    App::Machine().device.pixel_scale = window.PixelScale();
    // A slow machine skips drawing, not steps.
    for (int step = 0; step < steps && !app.IsQuitRequested(); ++step) app.Step();
    // Tested after the steps, so a quit asked for by input or by a step closes the window without
    // another picture.
    if (app.IsQuitRequested()) {
      window.Close();
      return 1;
    }
    window.SetTextField(FocusedField());
    platform::DeviceInfo& device = App::Machine().device;
    device.keyboard_visible = platform::Window::IsKeyboardVisible();
    if (device.keep_awake) window.KeepAwake();
    CollectDrawList(App::Root(), list);
    const bool has_picture = !list.empty();
    const bool changed = window.Show(list, AppRenderer());
    // The exchange runs only for a changed, non-empty picture, so an empty first frame does not
    // use up the message.
    if (changed && has_picture && !std::exchange(shown, true))
      log::Debug("The first picture is on the screen");
    DrawAhead();
    return pace.FramesToNextLook(changed);
  });
}

void Run(const CommandLine& arguments, bool fullscreen) {
  const auto folders =
      arguments.data.empty() ? platform::Folders::OfUser() : platform::Folders::Below(arguments.data);
  // A copy, because the arguments are const and Connect fills in the server's address.
  Settings settings = arguments.settings;
  std::optional<LocalServer> server;
  // Started before the window, so both get ready side by side. Declared before it too, so the
  // server is destroyed after the application, the machine and the window.
  if (settings.UsesLocalServer()) server.emplace(folders, settings);
  platform::Window window({.title = "Lyrabee",
                           .icon = WindowIcon(),
                           .width = arguments.width,
                           .height = arguments.height,
                           .fullscreen = fullscreen});
  // Before anything is written: the server also tells whether another Lyrabee is using the folder.
  if (server) server->Connect(settings);

  platform::DesktopMachine machine(folders);
  Application app(machine, settings, std::random_device()());
  RunFrames(app, window);
}

}  // namespace
}  // namespace lyrabee

int main(int argc, char** argv) {
  using namespace lyrabee;
  CommandLine arguments("lyrabee", "Lyrabee, a phonics course for children of four to seven.",
                        platform::UserConfigFolder() + "/settings.toml");
  arguments.width = 1280;
  arguments.height = 720;
  bool fullscreen = false;
  arguments.AddFlag("--fullscreen", "Fill the screen", fullscreen);
  if (const std::optional<int> status = arguments.Parse(argc, argv)) return *status;
  try {
    Run(arguments, fullscreen);
  } catch (const std::runtime_error& error) {
    return arguments.Fail(EXIT_FAILURE, error.what());
  }
  return EXIT_SUCCESS;
}
