/*
 * Moves the driven car, switches the picture of a lost stage and runs the entrance. Choose has to
 * come before StartCar, or the previous choice drives up.
 */
#include "games/car_race/race_stage.h"

#include "engine/animation/animator.h"

namespace lyrabee::Racing {
namespace {

constexpr float kLaneWidth = 600;
constexpr double kSteerSeconds = 0.5;

}  // namespace

// No car has the index -1, so none is left showing.
void PlayerCar::HideCars() { ShowOnly(ui_.racings, -1); }

void PlayerCar::Choose(int num) {
  playerNumber = num;
  ShowOnly(ui_.endingCars, num);
}

void PlayerCar::StartCar() {
  GetNode().SetX(0);
  ShowOnly(ui_.racings, playerNumber);
  Play("StartCar");
}

void PlayerCar::Play(std::string_view state) const {
  Animator& car = *ui_.racings[playerNumber];
  // An entrance begins out of sight, and must not glide there from where the car was.
  if (state == "StartCar") return car.CrossFade(state, 0);
  car.Play(state);
}

Tween PlayerCar::Steer(int side) const { return tween::MoveX(GetNode(), kLaneWidth * side, kSteerSeconds); }

void LossEnding::Show() const {
  recingEnding->SetActive(true);
  recingEnding->Play("Ending");
}

void LossEnding::Hide() const {
  // "Idle" gives the cast back the alpha that "Ending" took to 0.
  recingEnding->Play("Idle");
  recingEnding->SetActive(false);
}

Routine RaceIntro::CoDriveUp(Ref<PlayerCar> car) {
  car->StartCar();
  PlaySound(kEngineSound);
  // The guide waits until the car has driven up.
  co_await Seconds(kStartCarSeconds);
  ShowGuide();
}

}  // namespace lyrabee::Racing
