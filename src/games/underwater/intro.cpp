/*
 * Plays the dive that opens a level. Init sets the diver above the screen and the view at the
 * surface, Play shows the title, and the title's end starts CoPlay, which times the fall, the
 * splash and the sinking to the floor before it calls End. The lesson's words float by in bubbles
 * that can't be tapped.
 */
#include "games/underwater/intro.h"

#include "core/content/data_manager.h"
#include "core/media/sound_manager.h"
#include "engine/input.h"
#include "games/underwater/tween_sprite_size.h"
#include "shell/overlay/activity_game_title.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::UnderWater {
namespace {

using Container::SoundManager;

constexpr float kLeapDegrees = 70;
constexpr float kLeapY = kDesignSize.y / 2 + 500;
constexpr float kPlungeY = -kDesignSize.y / 2 - 400;
/// The sinking view overtakes the diver, who then settles from here.
constexpr float kDriftY = 100;

}  // namespace

void UnderWater_Intro::Init() {
  const auto lesson = Container::DataManager::Instance().GetCurLessonData();
  // The last level goes without the word bubbles.
  if (CurLevel == GLOBAL::GAME_STAGE_COUNT) {
    ui_.trButtonGroup->SetActive(false);
  } else if (lesson) {
    InitWordImg(lesson->WordList);
  }
  // CoPlay fades the splash to 0, so a replay needs it opaque again.
  ui_.spWaterUp->GetNode().SetAlpha(1);
  ui_.spWaterUp->SetActive(false);

  Diver().GetNode().SetRotation(kLeapDegrees);
  Diver().GetNode().SetPosition({0, kLeapY});
  Sea().SetPosition({0, Lagoon::kSurfaceY});
  ui_.objEndCharacter->SetActive(false);
  ui_.objEndTube->SetActive(false);
  Diver().SetBreathing(false);
  Diver().Show();
  // Ends a clock left over from an earlier level without running its action, and hides the bar
  // until the level raises it.
  Diver().EnableTimerBar(false);
}

void UnderWater_Intro::InitWordImg(const std::vector<Container::WordData>& wordList) const {
  // Stops at the shorter of the two: 5 words and 8 bubbles fill the first 5. Bubbles beyond the
  // words are not touched.
  for (int i = 0; i < std::ssize(wordList) && i < ui_.trButtonGroup->ChildCount(); ++i) {
    auto& bubble = *ui_.trButtonGroup->Child(i).Get<UnderWater_Bubble_Item>();
    bubble.SetEnableButton(false);
    // The action is empty, which is why the button is disabled above.
    bubble.Init(i, wordList[i], {});
    bubble.SetActive(true);
  }
  ui_.trButtonGroup->SetActive(true);
}

void UnderWater_Intro::Play() {
  UnderWater_Panel::Play();
  Container::CommonUI::Instance().HideHeart();
  SoundManager::Instance().PlayRandomBGM();
  ui_.GameTitle->Show(CurLevel, {this, [this] { StartRoutine(CoPlay()); }});
}

void UnderWater_Intro::OnUpdate() {
  if (Input::Pressed()) ui_.GameTitle->SkipTitle();
}

Routine UnderWater_Intro::CoPlay() {
  Node& diver = Diver().GetNode();
  Node& splash = ui_.spWaterUp->GetNode();
  tween::MoveY(diver, kPlungeY, 1, {.ease = Ease::kInSine});
  // The splash starts while the one-second fall is still going on.
  co_await Seconds(0.7);

  splash.SetActive(true);
  ui_.spWaterUp->Play();
  SoundManager::Instance().Play(ui_.acSplash);
  co_await Seconds(0.4);
  tween::Fade(splash, 0, 0.5);
  // By now 1.6 seconds have passed, so the fall is over and the diver waits below the screen for
  // its next move.
  co_await Seconds(0.5);

  splash.SetActive(false);
  SoundManager::Instance().Play(ui_.acDive);
  tween::Rotate(diver, 0, 4, {.ease = Ease::kOutBack});
  // The view sinks while the diver rises into it from below, which looks as if the diver were
  // being overtaken.
  tween::MoveY(Sea(), lagoon.FloorY(), 3, {.ease = Ease::kInOutSine});
  tween::MoveY(diver, kDriftY, 2.5, {.ease = Ease::kInOutSine});
  co_await Seconds(2.5);

  Diver().SetBreathing(true);
  tween::MoveY(diver, ui_.trBeginPos->Y(), 1, {.ease = Ease::kInOutSine});
  // With the 2.5 seconds above this makes 4.05, just enough for the four-second turn to upright to
  // finish before End.
  co_await Seconds(1.55);

  ui_.trButtonGroup->SetActive(false);
  End();
}

}  // namespace lyrabee::UnderWater
