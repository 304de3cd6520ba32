/*
 * Runs the application on a simulated machine, one frame at a time. Start builds a Run, which
 * holds the machine, a local server if the settings ask for one, and the app; Restart replaces it,
 * while the frame count and the noted sounds and requests carry on. Waiting and input both come
 * down to Step, which lets background work finish, runs a frame, notes the sounds it started and
 * calls the watchers. Send steps once after an event, so a press and its release fall in different
 * frames.
 */
#include "driver/driver.h"

#include <chrono>
#include <utility>

#include <fmt/core.h>

#include "app/application.h"
#include "app/local_server.h"
#include "base/files.h"
#include "engine/canvas.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "platform/renderer.h"
#include "platform/simulated_machine.h"
#include "server/server.h"

namespace lyrabee::driver {
namespace {

using Kind = platform::InputEvent::Kind;

/// How long a tap holds its button down.
constexpr double kTapSeconds = 0.05;
/// In pixels a frame; what only bobs or breathes is slower.
constexpr float kRestingSpeed = 1.5F;
/// The server is silent while it builds a lesson, which on a busy machine takes longer than the app would
/// wait.
constexpr std::chrono::minutes kLessonBuildPatience{5};

/// For the message of a failure, which an error popup on top often explains.
std::string FrontmostTexts() {
  constexpr int kMostTexts = 4;
  const std::vector<VisibleNode> nodes = Target::Anything().FindAll();
  std::string texts;
  int count = 0;
  // Walks from the end of the list, where the frontmost nodes are. With A behind B the result is:
  // ; in front: "B", "A".
  for (auto node = nodes.rbegin(); node != nodes.rend() && count < kMostTexts; ++node) {
    if (node->text.value_or("").empty()) continue;
    texts += fmt::format("{} \"{}\"", count++ == 0 ? "; in front:" : ",", *node->text);
  }
  return texts;
}

// Rounds up, so that a wait is not cut short. The tolerance comes off first, because the division
// can land a hair above a whole number and would then cost an extra frame.
std::int64_t FramesIn(double seconds) {
  return static_cast<std::int64_t>(
      std::ceil(seconds / lyrabee::Time::kFrameSeconds - lyrabee::Time::kTolerance));
}

// Finds the first slash after the host, so that a query stays part of the path; a URL that ends
// with its host gives "/".
std::string PathOf(const std::string& url) {
  const std::size_t start = url.find('/', url.find("//") + 2);
  return start == std::string::npos ? "/" : url.substr(start);
}

template <class T>
std::vector<T> TakeNew(const std::vector<T>& all, std::size_t& taken) {
  // The exchange gives the old count and stores the new one. With 5 items of which 3 were taken,
  // this returns the last 2 and sets taken to 5; the list itself keeps them all.
  return {all.begin() + static_cast<std::ptrdiff_t>(std::exchange(taken, all.size())), all.end()};
}

}  // namespace

/// From one start of the app to its end.
struct Driver::Run {
  explicit Run(const std::string& data) : machine(platform::Folders::Below(data)) {}
  ~Run() {
    app.reset();
    // The app is gone by now, but work it started may still be running, and it has to end before
    // the server and the machine go.
    machine.work.WaitUntilIdle();
  }

  // Declared first and so destroyed last, since the server's clock and the app both refer to it.
  platform::SimulatedMachine machine;
  std::optional<server::Server> server;
  std::optional<Application> app;
};

Driver::Driver(Options options) : options_(std::move(options)) {
  Start(options_.now ? platform::ToTimePoint(*options_.now) : std::chrono::system_clock::now());
}

Driver::~Driver() = default;

void Driver::Start(platform::TimePoint now) {
  run_ = std::make_unique<Run>(options_.data);
  platform::SimulatedMachine& machine = run_->machine;
  machine.clock.Set(now);
  // Set before the app exists, so that its very first request is noted too. A body that does not
  // parse as JSON is noted as a default Json.
  machine.http.on_send = [this](const platform::HttpRequest& request) {
    requests_.push_back(
        {Time(), request.method, PathOf(request.url), Json::Parse(request.body).value_or(Json())});
  };

  Settings settings = options_.settings;
  if (settings.UsesLocalServer()) {
    machine.http.limits.silence = kLessonBuildPatience;
    server::ServerOptions serving{.data = LocalServerFolder(machine.folders),
                                  .now = [&machine] { return machine.clock.Now(); }};
    if (!settings.addresses.storage_account.empty())
      serving.storage.name = settings.addresses.storage_account;
    serving.storage.key = settings.addresses.storage_key;
    // The server has to be up before the app is made, because its address goes into the app's
    // settings. A route may replace that address, for example with one of a proxy that passes
    // requests on.
    const server::Server& server = run_->server.emplace(serving);
    settings.UseLocalServer(options_.route ? options_.route(server.Address()) : server.Address(),
                            server.Storage().name, server.Storage().key);
  }
  // The seed goes up with each start, so a restarted app gets another one, while the same options
  // still give the same series.
  run_->app.emplace(machine, settings, options_.seed++);
}

void Driver::Restart(double away) {
  // The clock belongs to the run that is about to end, so it is read first. The old run is then
  // ended before Start, or two apps would for a moment share one data folder.
  const platform::TimePoint now = Machine().clock.Now();
  run_.reset();
  Start(now + std::chrono::round<platform::TimePoint::duration>(std::chrono::duration<double>(away)));
}

bool Driver::HasQuit() const { return run_->app->IsQuitRequested(); }
platform::SimulatedMachine& Driver::Machine() { return run_->machine; }

// Counts frames over all restarts; the time spent away moves the machine's clock but not this one.
double Driver::Time() const { return static_cast<double>(frames_) * lyrabee::Time::kFrameSeconds; }

void Driver::Step() {
  if (HasQuit()) throw Failure("the app has quit");
  ++frames_;
  // Results of background work are thus ready at a fixed frame, however long they took, and the
  // wait stays out of the measured time.
  Machine().work.WaitUntilIdle();
  const auto start = std::chrono::steady_clock::now();
  run_->app->Step();
  last_step_milliseconds_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

  for (auto& started : Machine().SpeakerTwin().TakeStarted())
    sounds_.push_back({Time(), std::move(started.name)});
  std::erase_if(watchers_, [](const auto& watcher) { return watcher.expired(); });
  // Loops over a copy, because a watcher may add another one. The lock keeps a watcher alive while
  // it runs, even if it drops its own handle, and passes over one that was dropped earlier in this
  // loop.
  for (const auto& watcher : std::vector(watchers_)) {
    if (const auto alive = watcher.lock()) (*alive)();
  }
}

std::shared_ptr<void> Driver::EachFrame(std::function<void()> watcher) {
  auto handle = std::make_shared<std::function<void()>>(std::move(watcher));
  // The list does not keep the watcher alive, so the caller must hold the handle for as long as it
  // wants the calls.
  watchers_.push_back(handle);
  return handle;
}

void Driver::Wait(double seconds) {
  // Ends early and without a failure when the app quits, whereas Until fails then, through Step.
  for (std::int64_t left = FramesIn(seconds); left > 0 && !HasQuit(); --left) Step();
}

void Driver::Until(const std::function<bool()>& done, const std::string& what, double patience) {
  // The condition is asked again after the last frame, and a patience of 0 asks it once without a
  // step.
  for (std::int64_t left = FramesIn(patience); !done(); --left) {
    if (left <= 0)
      throw Failure(fmt::format("waited {:g} s in {} for {}{}", patience, Scene(), what, FrontmostTexts()));
    Step();
  }
}

VisibleNode Driver::Until(const Target& target, double patience) {
  Until([&] { return Shows(target); }, target.Describe(), patience);
  return Find(target);
}

void Driver::UntilGone(const Target& target, double patience) {
  Until([&] { return !Shows(target); }, target.Describe() + " to go", patience);
}

VisibleNode Driver::UntilReady(const Target& target, double patience) {
  // A slide that eases in looks like rest for its first frames.
  constexpr int kRestingFrames = 4;
  std::optional<VisibleNode> seen;
  int rested = 0;
  const auto ready = [&] {
    // The first look has nothing to compare with, so at least four frames pass before this holds.
    // A jump, a covered node or a missing one starts the count again.
    const std::optional<VisibleNode> before = std::exchange(seen, target.Find());
    const bool resting = before && seen && seen->reachable &&
                         Distance(before->rect.Centre(), seen->rect.Centre()) < kRestingSpeed;
    rested = resting ? rested + 1 : 0;
    return rested == kRestingFrames;
  };
  Until(ready, target.Describe() + " to be ready for a press", patience);
  return *seen;
}

void Driver::UntilScene(const std::string& name, double patience) {
  Until([&] { return Scene() == name; }, "the scene " + name, patience);
}

void Driver::Send(const platform::InputEvent& event) {
  run_->app->Send(event);
  // The event itself may make the app quit, and Step would then throw.
  if (!HasQuit()) Step();
}

std::string Driver::Tap(const Target& target) {
  std::string hit = Press(target);
  Wait(kTapSeconds);
  Release();
  return hit;
}

void Driver::TapWhenReady(const Target& target, double patience) { Tap(UntilReady(target, patience)); }

std::string Driver::Press(const Target& target) {
  pointer_ = Find(target).point;
  // Looked up before the press is sent, as the press may change what lies there.
  std::string hit = PathHitAt(pointer_);
  Send({.kind = Kind::kPress, .position = pointer_});
  return hit;
}

void Driver::Move(const Target& target, double seconds) {
  const Vec2 from = pointer_;
  const Vec2 to = Find(target).point;
  // Even a move of zero seconds sends one event. With 4 frames the pointer stops at 1/4, 1/2, 3/4
  // and the whole way to where the target was at the start.
  const std::int64_t frames = std::max<std::int64_t>(FramesIn(seconds), 1);
  for (std::int64_t frame = 1; frame <= frames; ++frame) {
    pointer_ = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
    Send({.kind = Kind::kMove, .position = pointer_});
  }
}

void Driver::Release() { Send({.kind = Kind::kRelease, .position = pointer_}); }

void Driver::Drag(const Target& from, const Target& to, double seconds) {
  const VisibleNode destination = Find(to);  // first, so that a failure leaves nothing held
  Press(from);
  Move(destination, seconds);
  Release();
}

void Driver::Wheel(float notches) { Send({.kind = Kind::kWheel, .position = pointer_, .wheel = notches}); }
void Driver::Type(const std::string& text) { Send({.kind = Kind::kText, .text = text}); }
void Driver::Compose(const std::string& text) { Send({.kind = Kind::kPreedit, .text = text}); }

void Driver::Key(platform::Key key) {
  Send({.kind = Kind::kKeyDown, .key = key});
  Send({.kind = Kind::kKeyUp, .key = key});
}

std::string Driver::Scene() const { return Scenes::ActiveName(); }

VisibleNode Driver::Find(const Target& target) const {
  std::optional<VisibleNode> found = target.Find();
  if (!found) throw Failure(fmt::format("{} is not on the screen in {}", target.Describe(), Scene()));
  return *std::move(found);
}

platform::Image Driver::Screenshot() const {
  return AppRenderer().Render(CollectDrawList(App::Root()),
                              {.width = options_.width, .height = options_.height});
}

void Driver::Shot(const std::string& png_file) const {
  if (!files::Write(png_file, Screenshot().EncodePng(), files::Durability::kCached))
    throw Failure("cannot write " + png_file);
}

std::vector<Sound> Driver::TakeSounds() { return TakeNew(sounds_, sounds_taken_); }
std::vector<Request> Driver::TakeRequests() { return TakeNew(requests_, requests_taken_); }

std::vector<Json> Driver::BodiesSentTo(const std::string& path) const {
  std::vector<Json> bodies;
  for (const Request& request : requests_) {
    // Looks at all requests so far, including those TakeRequests has already given, and matches
    // the end of the path, so a prefix does not matter.
    if (request.path.ends_with(path)) bodies.push_back(request.body);
  }
  return bodies;
}

}  // namespace lyrabee::driver
