#include "engine/app.h"

#include "base/memory.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/routine_scheduler.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "engine/tween_runner.h"
#include "engine/update_list.h"
#include "platform/machine.h"

namespace lyrabee {
namespace {

/// A scene's first second makes the pictures and sounds it starts with, and frees what that took: the
/// files read, the documents parsed, the pictures decoded.
constexpr int kSettlingFrames = 60;

}  // namespace

App::App(platform::Machine& machine) : machine_(&machine), root_(std::make_unique<Node>("Root")) {
  current_ = this;
}

App::~App() {
  // The scene goes first and the oldest service last, since last hooks call on what was there before them.
  Local<Scenes>().Unload();
  Node::FreeDestroyed();
  while (root_->ChildCount() > 0) {
    root_->Child(root_->ChildCount() - 1).Destroy();
    Node::FreeDestroyed();
  }
  root_.reset();
  locals_.Clear();
  current_ = nullptr;
}

void App::Step() {
  auto& updates = Local<UpdateList>();
  auto& routines = Local<RoutineScheduler>();
  const int fixed_steps = Local<Time>().Advance();

  for (const std::string& name : Local<Scenes>().TakeRequests()) {
    Local<Scenes>().Unload();
    Node::FreeDestroyed();
    memory::ReturnFreed();
    Local<Scenes>().Build(name);
    frames_to_return_ = kSettlingFrames;
  }
  updates.RunStarts();
  // Once the new scene has settled, what it freed goes back too, behind the frames.
  if (frames_to_return_ > 0 && --frames_to_return_ == 0) machine_->work.Submit(memory::ReturnFreed, [] {});

  machine_->Advance(Time::kFrameSeconds);
  if (!machine_->real_time) machine_->work.WaitUntilIdle();  // So that a seed always gives the same run.
  machine_->work.Deliver();
  Local<Input>().Dispatch();

  updates.RunStarts();
  for (int i = 0; i < fixed_steps; ++i) {
    updates.RunFixedUpdates();
    Local<Physics>().Step();
  }
  updates.RunUpdates();
  Local<TweenRunner>().Update();
  routines.ResumeDue();
  routines.ResumeAtEndOfFrame();

  Node::FreeDestroyed();
  updates.RunStarts();
  updates.RunLateUpdates();
  Node::FreeDestroyed();
  updates.Compact();
}

}  // namespace lyrabee
