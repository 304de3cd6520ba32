/*
 * Runs the activity as a loop over the lesson's words, with curWordNum as the shared position.
 * After the parade the letter area opens for a tap; once the word has assembled it calls back
 * here, and the picture area takes over. That area's call to fn_resetPostion clears the stage and
 * either sets up the next word or ends the activity.
 */
#include "activities/phoneme/phoneme_intro_manager.h"

#include "activities/phoneme/img_area_script.h"
#include "activities/phoneme/text_area_script.h"
#include "activities/voice.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "engine/animation/animator.h"

namespace lyrabee::PhonemeIntro {
namespace {

constexpr double kLayoutArrivalSeconds = 1;
constexpr double kFadeOutSeconds = 0.2;
constexpr double kPauseBetweenWords = 0.5;

}  // namespace

void PhonemeIntroManager::fn_init() {
  fn_initPhonemeData();
  // With no words, CurWord would index an empty list, so the activity completes at once with a
  // score of 0.
  if (phonemeIntroData.WordList.empty()) return Finish();
  fn_play();
}

void PhonemeIntroManager::fn_initPhonemeData() {
  const auto lessonData = Container::DataManager::Instance().GetCurLessonData();
  const Container::PhonemeData& phonemeData = lessonData->PhonemeInfo;
  phonemeIntroData = {.Alphabet = phonemeData.Phoneme,
                      .acAlphabet = phonemeData.acAlphabet,
                      .acPhoneme = phonemeData.acPhoneme,
                      .acPhoneme_2 = phonemeData.acPhoneme_2,
                      .WordList = lessonData->WordList};
}

void PhonemeIntroManager::fn_play() {
  // Both areas need their content before the parade starts, since its callback opens the letter
  // area straight away.
  scene.scriptImgArea->fn_init(*this);
  scene.scriptTextArea->fn_init(*this);
  PlayEffect(scene.acEffect.start);
  scene.scriptImgArea->fn_moveArea({this, &PhonemeIntroManager::OpenFirstWord});
}

void PhonemeIntroManager::OpenFirstWord() {
  // Step 1's layout already stands in place; the others first come down from y 800.
  if (scene.stepNum == 1) return OpenForTap();
  tween::Move(*scene.objCurStep, {}, Paced(kLayoutArrivalSeconds),
              {.then = {this, &PhonemeIntroManager::OpenForTap}});
}

void PhonemeIntroManager::OpenForTap() { scene.scriptTextArea->fn_onPopEffect(true); }

void PhonemeIntroManager::fn_onCenterImg(Node& textArea) {
  scene.panda->Play("Celebrate");
  scene.scriptImgArea->fn_onCenterImg(curWordNum, textArea);
}

void PhonemeIntroManager::fn_onBottomImg() {
  scene.panda->Play("Celebrate");
  scene.scriptImgArea->fn_onBottomImg(curWordNum);
}

Routine PhonemeIntroManager::CoResetPosition() {
  scene.panda->Play("Happy");
  scene.scriptTextArea->FadeOut(Paced(kFadeOutSeconds));
  // Must use curWordNum before it is raised below, or the next word's box would fade instead.
  scene.scriptImgArea->FadeOut(curWordNum, Paced(kFadeOutSeconds));
  co_await Seconds(Paced(kFadeOutSeconds));

  // The layout that made room for the picture comes back down during the pause.
  tween::Move(*scene.objCurStep, {}, Paced(kPauseBetweenWords), {.ease = Ease::kInOutQuad});
  co_await Seconds(Paced(kPauseBetweenWords));

  // After the last of three words this goes from 2 to 3, which is also the score that Finish adds.
  if (++curWordNum == std::ssize(phonemeIntroData.WordList)) {
    Finish();
    co_return;
  }
  scene.scriptTextArea->fn_init(*this);
  OpenForTap();
}

void PhonemeIntroManager::Finish() const {
  Container::LessonManager& flow = Container::LessonManager::Instance();
  flow.AddScore(curWordNum);
  flow.ActivityComplete();
}

}  // namespace lyrabee::PhonemeIntro
