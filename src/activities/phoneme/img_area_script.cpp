/*
 * Parades the row of pictures across the screen, then lifts one box at a time out of the row and
 * shows it with the sound of its word. Both presentations end in PutBack, which returns the box to
 * the row and makes the manager fade it and move on. The box number passed in must belong to the
 * manager's current word, because the sound is taken from there.
 */
#include "activities/phoneme/img_area_script.h"

#include <fmt/core.h>

#include "activities/phoneme/phoneme_intro_manager.h"
#include "activities/voice.h"
#include "engine/animation/animator.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/picture.h"

namespace lyrabee::PhonemeIntro {
namespace {

constexpr float kParadeEndX = -2000;
constexpr double kParadeSeconds = 7;
constexpr float kPresentedScale = 1.3F;

// Relative to the area, which the scene puts at y -235 in step 1: 400 comes out at 165, close to
// the letters' 170.
constexpr Vec2 kCenterPlace{0, 400};
constexpr double kFadeInSeconds = 0.2;
constexpr float kBoxThrob = 1.5F;
constexpr float kWordThrob = 1.2F;
constexpr double kThrobLegSeconds = 0.5;

constexpr Vec2 kBelowScreen{0, -620};
constexpr Vec2 kBottomPlace{0, 70};
constexpr double kRiseSeconds = 1;

}  // namespace

std::string ImgAreaScript::BoxState(int num, int motion) {
  return fmt::format("box_{}_anim_{}", num + 1, motion);
}

void ImgAreaScript::fn_init(PhonemeIntroManager& manager) {
  scriptManager = manager;
  // Word i gets box i; `at` throws if there are more words than boxes.
  for (std::size_t i = 0; const auto& word : manager.phonemeIntroData.WordList) {
    ui_.boxList.at(i++).img_example->SetArt(word.spWordImg);
  }
}

Routine ImgAreaScript::CoMoveArea(Action<> callback) {
  Node& grid = ui_.gridImgArea->GetNode();
  const Vec2 rest = grid.Position();
  const Tween parade =
      tween::MoveX(grid, kParadeEndX, scriptManager->Paced(kParadeSeconds), {.ease = Ease::kInOutQuad});
  co_await parade;
  grid.SetPosition(rest);
  callback();
}

Routine ImgAreaScript::CoCenterImg(int num, Ref<Node> textArea) {
  Node& box = TakeOut(num, kCenterPlace);
  box.SetAlpha(0);
  tween::Fade(box, 1, scriptManager->Paced(kFadeInSeconds));
  co_await Say(scriptManager->scene.acEffect.move);

  const double leg = scriptManager->Paced(kThrobLegSeconds);
  // Out and back in two legs of 0.5 s: at normal speed the box grows from 1.3 to 1.5 and returns
  // within 1 s, however long the word sounds.
  tween::Scale(box, kBoxThrob, leg, {.passes = 2, .ping_pong = true});
  tween::Scale(*textArea, kWordThrob, leg, {.passes = 2, .ping_pong = true});
  co_await Say(scriptManager->CurWord().acSound);
  PutBack(box);
}

Routine ImgAreaScript::CoBottomImg(int num) {
  Node& box = TakeOut(num, kBelowScreen);
  const Tween rise = tween::Move(box, kBottomPlace, scriptManager->Paced(kRiseSeconds));
  co_await rise;
  co_await Say(scriptManager->scene.acEffect.move);

  const AudioClip& word = scriptManager->CurWord().acSound;
  PlayEffect(word);
  ui_.animator->Play(BoxState(num, scriptManager->scene.stepNum == 2 ? 1 : 2));
  // Motion and sound start together, but the wait is their sum: 0.8 s of motion and a 0.6 s word
  // hold the picture for 1.4 s.
  co_await Seconds(ui_.animator->Length() + ClipSeconds(word));
  PutBack(box);
}

Node& ImgAreaScript::TakeOut(int num, Vec2 position) {
  Node& box = *ui_.boxList[num].node;
  box.SetParent(GetNode());
  box.SetScale(kPresentedScale);
  box.SetPosition(position);
  return box;
}

void ImgAreaScript::PutBack(Node& box) {
  box.SetParent(ui_.gridImgArea->GetNode());
  scriptManager->fn_resetPostion();
}

void ImgAreaScript::FadeOut(int num, double seconds) {
  const auto hide = [this, num] {
    // The hidden box keeps its place in boxList, so the numbers of later boxes still fit.
    ui_.boxList[num].node->SetActive(false);
    ui_.gridImgArea->Reposition();
  };
  tween::Fade(*ui_.boxList[num].node, 0, seconds, {.then = {this, hide}});
}

}  // namespace lyrabee::PhonemeIntro
