#include "games/train/toy_train.h"

#include "engine/time.h"

namespace lyrabee::Train {
namespace {

constexpr float kBobHeight = 4;
constexpr double kBeatSeconds = 0.2;
/// A train that covers more in one frame was put there, and has not rolled.
constexpr float kLongestStep = 200;

}  // namespace

void ToyTrain::Play(std::string_view state) {
  ui_.engine->Play(state);
  for (const auto& wagon : ui_.wagons) wagon->Play(wagon->HasState(state) ? state : "Idle");
}

void ToyTrain::OnLateUpdate() {
  if (Time::Delta() == 0) return;
  const float x = GetNode().X() - (ground ? ground->X() : 0);
  const float step = std::abs(x - std::exchange(last_x_, x));
  const bool rolls = step > 0 && step < kLongestStep;

  // Any other state has something to say, and is left to finish.
  const auto follow = [rolls](Animator& vehicle) {
    if (vehicle.State() == (rolls ? "Idle" : "Roll")) vehicle.Play(rolls ? "Roll" : "Idle");
  };
  follow(*ui_.engine);
  for (const auto& wagon : ui_.wagons) follow(*wagon);
}

Routine ToyTrain::TrainEngine() {
  for (;;) {
    co_await Until([this] { return engineCheck; });
    ui_.body->SetY(kBobHeight);
    co_await Seconds(kBeatSeconds);
    ui_.body->SetY(0);
    co_await Seconds(kBeatSeconds);
  }
}

}  // namespace lyrabee::Train
