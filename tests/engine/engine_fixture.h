#pragma once

#include <gmock/gmock.h>

#include "engine/app.h"
#include "engine/input.h"
#include "platform/simulated_machine.h"

namespace lyrabee::test {

using Lines = std::vector<std::string>;

/// An empty app on the simulated machine, and a diary for the order in which things happen.
class EngineFixture : public testing::Test {
 protected:
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app.Step();
  }

  /// Sends a pointer event at a point of the world, and runs a frame.
  void Point(platform::InputEvent::Kind kind, Vec2 at) {
    Input::Send({.kind = kind, .position = TopLeftFromWorld(at)});
    Step();
  }
  void Press(Vec2 at) { Point(platform::InputEvent::Kind::kPress, at); }
  void MoveTo(Vec2 at) { Point(platform::InputEvent::Kind::kMove, at); }
  void Release(Vec2 at) { Point(platform::InputEvent::Kind::kRelease, at); }
  void Tap(Vec2 at) { Press(at), Release(at); }

  Action<> Note(std::string line) { return Note(owner, std::move(line)); }
  Action<> Note(const Object& by, std::string line) {
    return {&by, [this, line] { diary.push_back(line); }};
  }
  /// What was noted since the last call.
  Lines Noted() { return std::exchange(diary, {}); }

  Lines diary;
  Object owner;
  platform::SimulatedMachine machine;
  App app{machine};
  Node& root = App::Root();
};

}  // namespace lyrabee::test
