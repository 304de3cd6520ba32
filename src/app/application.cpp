#include "app/application.h"

#include "app/scene_table.h"
#include "core/net/version_manager.h"
#include "core/services.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "shell/shell_services.h"

namespace lyrabee {

Application::Application(platform::Machine& machine, const Settings& settings, std::uint64_t seed)
    : engine_(machine), dev_(settings.dev) {
  Random::Seed(seed);
  auto& version = Container::VersionManager::Instance();
  version.Ver = settings.flavour;
  version.Addresses = settings.addresses;
  Container::StartCoreServices();
  Container::StartShellServices();
  DefineScenes();
  Scenes::Load(kFirstScene);
}

void Application::Send(const platform::InputEvent& event) const {
  // A child at a keyboard must not reach the developer's keys, so no scene ever hears of them.
  if (!dev_ && (event.key == Key::kF9 || event.key == Key::kF10)) return;
  if (event.kind == platform::InputEvent::Kind::kKeyDown && event.key == Key::kF9)
    Scenes::Load(kDebugLauncherScene);
  Input::Send(event);
}

}  // namespace lyrabee
