/*
 * Turns a line of text into calls on the driver and a JSON answer. RunCommand looks the first word
 * up in kCommands and runs its entry with a Call, which carries the driver, the unread arguments
 * and the fields to add to the answer. Commands read and check their arguments before they act, so
 * a malformed line leaves the app as it was. A Failure from any depth ends the command and becomes
 * the answer's error.
 */
#include "driver/commands.h"

#include <cmath>
#include <map>

#include "base/files.h"
#include "base/memory.h"
#include "base/text.h"
#include "driver/arguments.h"
#include "driver/play.h"
#include "engine/app.h"
#include "engine/scenes.h"
#include "platform/simulated_machine.h"

namespace lyrabee::driver {
namespace {

using platform::Key;
using AnswerKind = platform::QueuedAnswers::Kind;

/// One command being carried out.
struct Call {
  Driver& driver;
  Arguments arguments;
  /// What it adds to the answer.
  Json answer = Json::Object();

  /// Takes the last argument, so that a line with too many does nothing.
  template <class Value>
  Value Last(Value value) const {
    // The value was read before this body runs, so whatever is left now is too much. In
    // "release"-like style, a tap with a second target throws here, before the driver is called.
    arguments.End();
    return value;
  }

  template <class Value>
  Value Choice(const std::map<std::string, Value>& choices) {
    const std::string word = arguments.Word();
    std::vector<std::string> names;
    for (const auto& [name, value] : choices) {
      if (name == word) return value;
      names.push_back(name);
    }
    // No entry matched, so names holds them all, in the map's sorted order: "play up" fails with
    // "up is not one of right, wrong".
    throw Failure(word + " is not one of " + text::Join(names, ", "));
  }

  /// Nothing for "none".
  std::optional<std::string> File() {
    // Takes the whole rest of the line, so a file name with blanks needs no quotes.
    const std::string file = arguments.Rest();
    if (file == "none") return std::nullopt;
    if (!files::IsFile(file)) throw Failure("there is no file " + file);
    return file;
  }
};

// Rounds to the nearest step: with 1000 steps 2.0334 becomes 2.033, and with 10 steps 2.26 becomes
// 2.3.
double Rounded(double value, double steps_per_unit) {
  return std::round(value * steps_per_unit) / steps_per_unit;
}
Json Moment(double seconds) { return Rounded(seconds, 1000); }
/// Memory is told to the tenth of a megabyte.
constexpr double kMegabyteSteps = 10;

// The path and the rect, in whole numbers, are there for each node. The other fields appear only
// when they apply, so no "pressable" means that it is not. An empty text is still sent, which
// tells it from a node without text.
Json ToJson(const VisibleNode& node) {
  Json rect = Json::Array();
  for (const float value : {node.rect.x, node.rect.y, node.rect.width, node.rect.height})
    rect.Push(std::lround(value));
  Json json = Json::Object({{"path", node.path}, {"rect", rect}});
  if (node.text) json.Set("text", *node.text);
  if (!node.picture.empty()) json.Set("picture", node.picture);
  if (!node.state.empty()) json.Set("state", node.state);
  if (node.pressable) json.Set("pressable", true);
  return json;
}

Json ToJson(const Sound& sound) { return Json::Object({{"time", Moment(sound.time)}, {"name", sound.name}}); }

Json ToJson(const Request& request) {
  return Json::Object({{"time", Moment(request.time)},
                       {"method", request.method},
                       {"path", request.path},
                       {"body", request.body}});
}

// The overloads for single items must stand above this template. The lookup at the point of use
// ignores unnamed namespaces, so one declared further down would not be found.
template <class Item>
Json ToJson(const std::vector<Item>& items) {
  Json list = Json::Array();
  for (const Item& item : items) list.Push(ToJson(item));
  return list;
}

void Until(Call& call) {
  Arguments& arguments = call.arguments;
  if (arguments.Skip("scene")) {
    const std::string name = arguments.Word();
    return call.driver.UntilScene(name, call.Last(arguments.Seconds(Driver::kPatience)));
  }
  // After "gone" the word "ready" is no keyword but the target itself. A text that spells a
  // keyword can be waited for by putting it in quotes.
  const bool gone = arguments.Skip("gone");
  const bool ready = !gone && arguments.Skip("ready");
  const Target target = arguments.TakeTarget();
  const double patience = call.Last(arguments.Seconds(Driver::kPatience));
  if (gone) return call.driver.UntilGone(target, patience);
  ready ? call.driver.UntilReady(target, patience) : call.driver.Until(target, patience);
}

void Drag(Call& call) {
  // Each target is read in a statement of its own, because C++ does not fix the order in which the
  // arguments of one call are evaluated, and the two could change places.
  const Target from = call.arguments.TakeTarget();
  const Target to = call.arguments.TakeTarget();
  call.driver.Drag(from, to, call.Last(call.arguments.Seconds(Driver::kDragSeconds)));
}

void PressKey(Call& call) {
  call.driver.Key(call.Last(call.Choice<Key>({{"back", Key::kBack},
                                              {"enter", Key::kEnter},
                                              {"backspace", Key::kBackspace},
                                              {"tab", Key::kTab},
                                              {"f9", Key::kF9},
                                              {"f10", Key::kF10}})));
}

void Tree(Call& call) {
  // Without an argument the answer lists what Target::Anything finds; with one, only the nodes
  // that match.
  const Target target = call.arguments.Empty() ? Target::Anything() : call.Last(call.arguments.TakeTarget());
  call.answer.Set("nodes", ToJson(target.FindAll()));
}

void Microphone(Call& call) {
  platform::SimulatedMicrophone& microphone = call.driver.Machine().MicrophoneTwin();
  const std::optional<std::string> file = call.File();
  if (!file) return microphone.Unplug();
  // Loaded before the microphone is touched, so a file that is no sound leaves the earlier input
  // in place.
  const platform::AudioClip clip = platform::AudioClip::Load(*file);
  if (!clip) throw Failure(*file + " is not a sound");
  microphone.Feed(clip);
}

void Camera(Call& call) {
  const std::optional<std::string> file = call.File();
  const platform::Image picture = file ? platform::Image::Load(*file) : platform::Image();
  // "none" leads to an empty picture as well, so an empty one is a failure only if a file was
  // named.
  if (file && !picture) throw Failure(*file + " is not a picture");
  call.driver.Machine().CameraTwin().Show(picture);
}

void Answer(Call& call) {
  const auto kind = call.Choice<AnswerKind>({{"score", AnswerKind::kScore},
                                             {"permission", AnswerKind::kPermission},
                                             {"kakao", AnswerKind::kKakao},
                                             {"naver", AnswerKind::kNaver}});
  const std::string answer = call.arguments.Rest();
  // Checked when it is queued, so that a misspelt answer fails this command and not a later one,
  // when the app takes it. The two other kinds accept any text.
  if (kind == AnswerKind::kScore && answer != "fail" && !text::ParseNumber(answer)) {
    throw Failure("a score is a number or fail");
  }
  if (kind == AnswerKind::kPermission && answer != "granted" && answer != "denied" && answer != "never") {
    throw Failure("a permission is granted, denied or never");
  }
  call.driver.Machine().answers.Queue(kind, answer);
}

void Lesson(Call& call) {
  const int step = call.arguments.Integer();
  const int lesson = call.arguments.Integer();
  OpenLesson(call.driver, step, lesson, call.Last(call.arguments.Integer()));
}

void PlayOn(Call& call) {
  const Aim aim = call.Choice<Aim>({{"right", Aim::kRight}, {"wrong", Aim::kWrong}});
  // Rest throws on an empty line, so it is asked only when something is left.
  const Result result = Play(call.driver, aim, call.arguments.Empty() ? "" : call.arguments.Rest());
  call.answer.Set("result", result == Result::kSuccess ? "success" : "fail");
}

void Load(Call& call) {
  const std::string scene = call.Last(call.arguments.Word());
  if (!Scenes::IsDefined(scene)) throw Failure("there is no scene named " + scene);
  Scenes::Load(scene);
  // A frame passes before the answer is put together, so its scene is the one active after that
  // frame.
  call.driver.Step();
}

void Memory(Call& call) {
  // What the last frame started is done, so that no half-made picture or sound is counted.
  call.driver.Machine().work.WaitUntilIdle();
  const memory::Resident resident = memory::ResidentNow();
  call.answer.Set("resident", Rounded(resident.now, kMegabyteSteps));
  call.answer.Set("peak", Rounded(resident.peak, kMegabyteSteps));
}

struct Command {
  // A plain function pointer, so the lambdas below cannot capture; all they need comes in the
  // Call.
  void (*run)(Call&);
  // When false, RunCommand itself refuses further words. When true, run has to use up the line
  // with Last or Rest, or extra words would go unnoticed.
  bool takes_arguments = true;
};

// Entries that take free text read it with Rest, which empties the line, so they need no Last.
const std::map<std::string, Command> kCommands = {
    {"wait", {[](Call& c) { c.driver.Wait(c.Last(c.arguments.Seconds())); }}},
    {"until", {Until}},
    {"tap", {[](Call& c) { c.answer.Set("hit", c.driver.Tap(c.Last(c.arguments.TakeTarget()))); }}},
    {"press", {[](Call& c) { c.answer.Set("hit", c.driver.Press(c.Last(c.arguments.TakeTarget()))); }}},
    {"move", {[](Call& c) { c.driver.Move(c.Last(c.arguments.TakeTarget())); }}},
    {"release", {[](Call& c) { c.driver.Release(); }, false}},
    {"drag", {Drag}},
    {"wheel", {[](Call& c) { c.driver.Wheel(static_cast<float>(c.Last(c.arguments.Number()))); }}},
    {"type", {[](Call& c) { c.driver.Type(c.arguments.Rest()); }}},
    {"compose", {[](Call& c) { c.driver.Compose(c.arguments.Rest()); }}},
    {"key", {PressKey}},
    {"tree", {Tree}},
    {"shot", {[](Call& c) { c.driver.Shot(c.arguments.Rest()); }}},
    {"sounds", {[](Call& c) { c.answer.Set("sounds", ToJson(c.driver.TakeSounds())); }, false}},
    {"requests", {[](Call& c) { c.answer.Set("requests", ToJson(c.driver.TakeRequests())); }, false}},
    {"mic", {Microphone}},
    {"camera", {Camera}},
    {"album", {[](Call& c) { c.driver.Machine().DialogsTwin().picture = c.File(); }}},
    {"answer", {Answer}},
    {"guest", {[](Call& c) { EnterAsGuest(c.driver); }, false}},
    {"lesson", {Lesson}},
    {"play", {PlayOn}},
    {"next", {[](Call& c) { Next(c.driver); }, false}},
    {"retry", {[](Call& c) { Retry(c.driver); }, false}},
    {"memory", {Memory, false}},
    {"load", {Load}},
    {"restart", {[](Call& c) { c.driver.Restart(c.Last(c.arguments.Seconds(0))); }}},
    {"quit", {[](Call&) { App::Quit(); }, false}},
};

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
  Call call{driver, Arguments(line)};
  std::optional<std::string> error;
  // An empty line fails in Word and an unknown name in the lookup, and both give an answer like
  // any other failure. Exceptions of other types pass on to the caller.
  try {
    const std::string name = call.arguments.Word();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw Failure("there is no command " + name);
    if (!command->second.takes_arguments) call.arguments.End();
    command->second.run(call);
  } catch (const Failure& failure) {
    error = failure.what();
  }

  // Read after the command has run, so after a failure, too, they tell where the app stands now.
  Json answer = Json::Object({{"ok", !error}, {"time", Moment(driver.Time())}, {"scene", driver.Scene()}});
  if (error) answer.Set("error", *error);
  if (driver.HasQuit()) answer.Set("quit", true);
  for (const auto& [key, value] : call.answer.Members()) answer.Set(key, value);
  return answer;
}

}  // namespace lyrabee::driver
