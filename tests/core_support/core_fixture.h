#pragma once

#include <gmock/gmock.h>

#include <mutex>
#include <optional>

#include "core_support/recording_shell.h"
#include "engine/app.h"
#include "platform/simulated_machine.h"
#include "support/temp_dir.h"

namespace lyrabee::test {

/// An app on the simulated machine, with a recording shell and no scene. Services are made as a test reaches
/// for them. The clock starts at 2026-03-05 09:07:00, and of the resources only the language table is there.
class CoreFixture : public testing::Test {
 protected:
  CoreFixture();
  ~CoreFixture() override;

  /// Ends the app and starts another on the same folders.
  void Restart();

  /// A request that was sent before a frame is answered within it.
  void Step(int frames = 1);
  void Wait(double seconds);
  /// Steps until `done` holds; false when it still does not after `seconds`.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done, double seconds = 10);

  /// An action that lives as long as the test.
  template <class... Args, class Function>
  Action<Args...> Do(Function function) {
    return {&owner_, std::move(function)};
  }
  /// An action that adds `name` to the shell's `calls`.
  Action<> Note(std::string name);

  /// Every line logged so far, whatever its level.
  std::string Log();

  platform::SimulatedMachine& Machine() { return *machine_; }
  App& TheApp() { return *app_; }

  TempDir dir;
  const std::string data = dir / "data";
  const std::string resources = dir / "resources";
  Ref<RecordingShell> shell;

 private:
  Object owner_;
  std::mutex log_mutex_;
  std::string log_;
  std::optional<platform::SimulatedMachine> machine_;
  std::optional<App> app_;
};

}  // namespace lyrabee::test
