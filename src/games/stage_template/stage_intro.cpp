/*
 * Leads from the title through the guide and the start sign to the questions. `Init` shows the
 * title, whose end or skipping leads to `PassTitle`; from there `ShowGuide` either waits for the
 * guide to close or goes straight to `CoPlay`. `isStartCheck` decides whether a tap is meant for
 * the title or for the guide.
 */
#include "games/stage_template/stage_intro.h"

#include "core/media/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/input.h"
#include "games/stage_template/desc_anim_script.h"
#include "shell/overlay/activity_game_title.h"
#include "shell/overlay/activity_guide.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee {
namespace {

constexpr int kGuidePages = 2;

void SetHomeAlpha(float alpha) {
  Container::CommonUI::Instance().SetCommonAlpha(Container::CommonButtonType::Home, alpha);
}

}  // namespace

void StageIntro::Init() {
  isStartCheck = false;
  if (!style_.sets_up_after_title) SetUp();
  parts.gameTitleScript->Show(parts.id.number, {this, &StageIntro::PassTitle});
}

void StageIntro::SetUp() {
  Container::SoundManager::Instance().PlayRandomBGM();
  SetGameInit();
}

void StageIntro::OnUpdate() {
  if (!Input::Pressed()) return;
  if (!isStartCheck) {
    SkipTitle();
  } else if (parts.guide->IsShown()) {
    OnGuideTap();
  }
}

void StageIntro::SkipTitle() {
  isStartCheck = true;
  parts.gameTitleScript->SkipTitle();
  // In this style the title still reports its end, and that callback runs `PassTitle`, so it is
  // not called here.
  if (!style_.sets_up_after_title) return SetUp();

  // A hidden title neither fades nor reports its end, and a late answer of the server cannot bring it back.
  parts.gameTitleScript->SetActive(false);
  PassTitle();
}

void StageIntro::PassTitle() {
  // Needed for a title that ran out untapped; without it the next tap would be taken as a skip.
  isStartCheck = true;
  if (style_.sets_up_after_title) SetUp();
  OnTitleFinished();
}

void StageIntro::ShowGuide() {
  if (!IsGuideDue()) {
    StartRoutine(CoPlay());
    return;
  }
  // `ShowControls` restores this, so a `CoPlay` of a stage's own that leaves it out keeps Home at
  // alpha 0.
  SetHomeAlpha(0);
  if (style_.blocks_after_guide) BlockTouches(false);
  parts.guide->Show(1, {this, &StageIntro::OnGuideClosed});
}

void StageIntro::OnGuideTap() {
  if (parts.guide->GetNode().Get<descAnimScript>()) {
    Animator& pages = *parts.guide->GetNode().Get<Animator>();
    ++descAnimScript::tapCount();
    // On a guide of two pages the first tap makes the count 1, below 2, and turns the page; the
    // second makes it 2 and closes the guide. A guide without the script closes at its first tap.
    if (!descAnimScript::isCloseGuide(kGuidePages) && pages.State() != descAnimScript::kSecondPage) {
      return pages.Play(descAnimScript::kSecondPage);
    }
  }
  parts.guide->OnClick_Close();
}

void StageIntro::OnGuideClosed() {
  if (style_.blocks_after_guide) BlockTouches(true);
  StartRoutine(CoPlay());
}

Routine StageIntro::CoPlay() {
  co_await CoStartSign();
  // The controls come before `End`, because `End` hands over to the play panel.
  ShowControls();
  End();
}

Routine StageIntro::CoStartSign() {
  Animator& sign = *parts.startIMG;
  sign.SetActive(true);
  co_await Seconds(style_.before_sign);
  sign.Play("Start");
  co_await Seconds(sign.Length() + style_.after_sign);
  sign.SetActive(false);
}

void StageIntro::ShowControls() const {
  SetHomeAlpha(1);
  ShowSoundButton(true);
  ShowHearts();
}

}  // namespace lyrabee
