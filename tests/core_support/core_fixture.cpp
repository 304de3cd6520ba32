/*
 * Builds a simulated machine and an app on temporary folders and moves them forward a frame at a
 * time. Both are made in Restart, which the constructor calls last, and the folders outlive them,
 * so a second app finds the files the first one left. Log lines come in through a listener and are
 * gathered under a mutex.
 */
#include "core_support/core_fixture.h"

#include <cmath>
#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "engine/node.h"
#include "engine/time.h"

namespace lyrabee::test {
namespace {

int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Time::kFrameSeconds)); }

}  // namespace

CoreFixture::CoreFixture() {
  log::SetListener([this](log::Level, std::string_view line) {
    const std::lock_guard lock(log_mutex_);
    log_.append(line).push_back('\n');
  });
  files::MakeFolders(resources + "/Language");
  const std::string table = "Language/Language_Data.json";
  std::filesystem::create_symlink(files::Resource(table), resources + "/" + table);
  Restart();
}

CoreFixture::~CoreFixture() {
  app_.reset();
  machine_.reset();
  // Taken away last, so that lines logged while the app and the machine go down still find log_.
  log::SetListener({});
}

void CoreFixture::Restart() {
  app_.reset();
  machine_.emplace(platform::Folders{.data = data, .cache = dir / "cache", .resources = resources});
  machine_->clock.Set(platform::ToTimePoint({.year = 2026, .month = 3, .day = 5, .hour = 9, .minute = 7}));
  app_.emplace(*machine_);
  shell = App::Root().Add<RecordingShell>("Shell");
}

void CoreFixture::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) app_->Step();
}

void CoreFixture::Wait(double seconds) { Step(FramesIn(seconds)); }

bool CoreFixture::StepUntil(const std::function<bool()>& done, double seconds) {
  // The condition is asked before each frame, so one that already holds costs none.
  for (int left = FramesIn(seconds); left > 0 && !done(); --left) Step();
  return done();
}

Action<> CoreFixture::Note(std::string name) {
  return Do([this, name = std::move(name)] { shell->calls.push_back(name); });
}

std::string CoreFixture::Log() {
  const std::lock_guard lock(log_mutex_);
  return log_;
}

}  // namespace lyrabee::test
