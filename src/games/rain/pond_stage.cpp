/*
 * Holds the course of a question in the picture stages. `SetInit` leads after a short wait to the
 * derived stage's `UpdateQuestion`; `DealQuestion` lays out the choices and `OpenQuestion` starts
 * play. `ResultCheck` ends it and hands over to the derived success or failure routine. `CoRain`
 * and `CoStorm` supply the closing weather.
 */
#include "games/rain/pond_stage.h"

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/picture.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::Rainy {
namespace {

constexpr const char* kRainSound = "08";
constexpr const char* kStormSound = "09";

}  // namespace

Routine PondIntro::CoPlay() {
  co_await StageIntro::CoPlay();
  froggy->SetActive(true);
}

void PictureStageScene::Reset() const {
  timeGage->SetFillAmount(1);
  weather->Overcast();
  weather->SetRaining(false);
  frog.characterAnim->Play("State");
  sky_row.Reset();
  wordBTNs.SetShown(false);
}

PictureStagePlay::PictureStagePlay(StageParts parts, PictureStageScene scene)
    : WordStagePlay(std::move(parts)), pond(std::move(scene)) {
  // Read from `pond`, since `scene` has been moved from by now.
  timeGages = {pond.timeGage};
}

void PictureStagePlay::SetInit() {
  PlaySound(kStartSound);
  StartRoutine(TrainInitMove());
}

Routine PictureStagePlay::TrainInitMove() {
  co_await Seconds(0.1);
  UpdateQuestion();
}

Node& PictureStagePlay::Choice(int num) const { return pond.wordBTNs.buttons[num]->GetNode(); }

std::vector<int> PictureStagePlay::DealQuestion() {
  StartHint();
  pond.frog.characterAnim->Play("State");
  SelectQuestion();
  DealPictures(pond.wordBTNs.pictures);

  std::vector<int> places = DrawOrder(static_cast<int>(pond.setPoints.size()));
  // Needs at least as many set points as choices, or the resize would pad with point 0. An order
  // of 2, 0, 3, 1 cut to three puts choice 0 at point 2 and leaves point 1 free.
  places.resize(choices.size());
  for (int num = 0; num < std::ssize(places); ++num) {
    Choice(num).SetPosition(pond.setPoints[places[num]]->Position());
    // The same buttons serve each question, so scale and tints go back to their starting values.
    Choice(num).SetScale(1);
    pond.wordBTNs.grounds[num]->SetTint(kWhite);
    pond.wordBTNs.pictures[num]->SetTint(kWhite);
  }
  pond.wordBTNs.SetShown(true);
  pond.wordBTNs.animator->Play("Start");
  return places;
}

void PictureStagePlay::OpenQuestion() {
  playState = PlayState::PLAY;
  pond.bob->Start();
  StartTimer();  // Last, since a clock that stands at 0 judges the question at once.
}

// A time-out comes here too, as a wrong answer. Touches are blocked before judging.
void PictureStagePlay::ResultCheck(bool right) {
  BlockTouches(true);
  pond.bob->Stop();
  Judge(right);
  StartRoutine(right ? SuccessImageMove() : FailImageMove());
}

Routine PictureStagePlay::CoRain() {
  PlaySound(kRainSound);
  pond.weather->SetRaining(true);
  co_await Seconds(1.5);
  // Only starts the fade, so the routine ends while the sky is still clearing. The rain stays on
  // until it is switched off elsewhere, as in the scene's `Reset`.
  pond.weather->Brighten();
}

Routine PictureStagePlay::CoStorm(double fade_seconds, double fill_seconds, Action<> retry) {
  PlaySound(kStormSound);
  pond.weather->Storm(fade_seconds, fill_seconds);
  // A fixed wait: a longer fade or fill would still be running when the loss is reported.
  co_await Seconds(3);
  DropScore();
  HideControls();
  ReportLoss(std::move(retry));
}

}  // namespace lyrabee::Rainy
