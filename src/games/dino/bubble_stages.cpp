/*
 * Runs each question of the two bubble stages from laying out the choices to playing the outcome.
 * fn_initExample fills the hidden example node with bubbles; a drop arrives in fn_dragEnd, which
 * sends the bubble back or claims the answer and starts fn_correct or fn_incorrect. Those routines
 * close the question with nextStep, then ask the next word or end the stage through the manager.
 * The front of listQuestion is the current word throughout, so whatever speaks or compares it must
 * run before nextStep.
 */
#include "games/dino/bubble_stages.h"

#include <algorithm>

#include "base/log.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "games/dino/dino_control.h"
#include "games/dino/player_control.h"
#include "shell/overlay/common_ui.h"
#include "shell/widgets/game_content.h"
#include "shell/widgets/shuffle_utill.h"

namespace lyrabee::gameDino {
namespace {

using namespace Container;

/// How many bubbles are offered in each step of the course.
constexpr std::array dicExampleMaxLength{2, 3, 3};
/// From this lesson on, the words of the one before are offered too.
constexpr int kFirstMixedLesson = 3;
constexpr float kReach = 0.9F * kWorldUnit;

constexpr Vec2 kGulp{-0.3F * kWorldUnit, -0.15F * kWorldUnit};
constexpr double kGulpSeconds = 0.3;
constexpr double kAfterMealSeconds = 0.5;
constexpr float kTakenScale = 0.8F;
constexpr double kSpitSeconds = 1;
constexpr double kSpitDelay = 0.8;
constexpr double kSpitFlightSeconds = 0.3;

constexpr Vec2 kAboveWord{0, 150};
constexpr double kPollSeconds = 0.1;
constexpr double kAwaySeconds = 2;
constexpr double kSwoopSeconds = 0.8;
constexpr double kLastSwoopSeconds = 1.2;

bool HasHearts() { return CommonUI::Instance().GetCurHeart() > 0; }

}  // namespace

// --- Both stages ---

bool exampleScript::fn_init(const LessonData& lessonData) {
  listQuestion = lessonData.WordList;
  // Kept apart because listQuestion shrinks with each right answer; the manager adds this number
  // to the score for a win with full hearts.
  questionLength = static_cast<int>(listQuestion.size());
  if (questionLength < 2) return false;
  ShuffleUtill::ShuffleList(listQuestion);
  // Needs the shuffled list, whose front is the first question. The call is virtual, so the word
  // stage writes its label here too.
  fn_initExample();
  return true;
}

void exampleScript::fn_initExample() {
  const LessonManager& flow = LessonManager::Instance();
  DataManager& content = DataManager::Instance();
  // CurStep counts from 1: step 1 gives two bubbles, steps 2 and 3 give three, and at() throws for
  // others.
  const int count = dicExampleMaxLength.at(flow.CurStep - 1);
  auto listExample = content.GetCurLessonData()->GetRandomWordList(count, listQuestion.front().Index);
  if (flow.CurLesson >= kFirstMixedLesson) {
    if (const auto before = content.GetBeforeLessonData()) {
      listExample.insert(listExample.end(), before->WordList.begin(), before->WordList.end());
    }
    // fn_createExample reads from the start of the list, so the shuffle is what lets the appended
    // words in.
    ShuffleUtill::ShuffleList(listExample);
  }
  fn_createExample(count, listExample);
}

void exampleScript::fn_createExample(int count, const std::vector<WordData>& listExample) {
  const int answer_slot = Random::Range(0, 2);  // Never the third.
  for (int slot = 0; slot < count; ++slot) {
    // The modulo lets a short list repeat: with two entries, slot 2 takes entry 0 again. The list
    // must not be empty.
    const WordData& word =
        slot == answer_slot ? listQuestion.front() : listExample[slot % listExample.size()];
    const std::string number = std::to_string(slot + 1);
    auto place = cast.tfExample->Add("bubble_" + number).At(bubbles_.bubblePos[slot]);
    const Ref<dragObjectScript> bubble = bubbles_.dummyExample(place, "Choice" + number);
    bubble->example = word.Word;
    bubble->ui.img_example->SetArt(word.spWordImg);
    bubble->on_drop = {this, &exampleScript::fn_dragEnd, bubble};
    exampleList.push_back(bubble);
  }
}

void exampleScript::SetPickable(bool pickable) {
  for (const auto& bubble : exampleList) bubble->SetEnabled(pickable);
}

void exampleScript::fn_dragEnd(Ref<dragObjectScript> bubble) {
  if (Distance(cast.dinoControl->DropTarget(), bubble->GetNode().WorldPosition()) >= kReach) {
    return bubble->SlideBack();
  }
  // True just once per showing, so a second bubble dropped for the same question starts no second
  // outcome.
  if (!cast.gm->TakeAnswer()) return;
  SetPickable(false);
  EnableListening(false);
  for (const auto& other : exampleList) other->SetActive(other == bubble);
  StartRoutine(bubble->example == listQuestion.front().Word ? fn_correct(bubble) : fn_incorrect(bubble));
}

void exampleScript::nextStep(bool right) {
  exampleList.clear();
  cast.tfExample->DestroyChildren();
  // fn_showExample does nothing while this node is active, so it has to be hidden for the next
  // question to fade in.
  cast.tfExample->SetActive(false);
  cast.tfExample->SetDepth(kExampleDepth);
  EnableListening(true);
  // With [A, B, C] the rotation gives [B, C, A]; a right answer then drops A, a wrong one leaves
  // it to be asked last.
  std::ranges::rotate(listQuestion, listQuestion.begin() + 1);
  if (right) listQuestion.pop_back();
}

// --- The sound stage ---

void stage1Script::PutInMouth(Node& bubble) const {
  bubble.SetWorldPosition(cast.dinoControl->MouthPosition());
  cast.tfExample->SetDepth(kSwallowedDepth);
}

Routine stage1Script::fn_correct(Ref<dragObjectScript> bubble) {
  Node& food = bubble->GetNode();
  PutInMouth(food);
  tween::Scale(food, 0, kGulpSeconds);
  tween::MoveWorld(food, food.WorldPosition() + kGulp, kGulpSeconds);
  LessonManager::Instance().AddScore(1);
  CommonUI::Instance().ShowFeedback(FeedbackType::Right);
  co_await cast.dinoControl->eatDino();
  co_await cast.gm->CoSayQuestion();
  // The fade takes 0.2 s, so it is over within the pause, before nextStep destroys the bubbles.
  FadeOutExample();
  co_await Seconds(kAfterMealSeconds);

  nextStep(true);
  if (IsDone()) {
    co_await cast.gm->CoWin();
  } else {
    AskNext();
  }
}

Routine stage1Script::fn_incorrect(Ref<dragObjectScript> bubble) {
  Node& food = bubble->GetNode();
  PutInMouth(food);
  food.SetScale(kTakenScale);
  // Sets off at 0.8 s and lands at 1.1 s, while shotDino ends at 1 s, so the boy's hit begins with
  // the bubble almost on him.
  tween::MoveWorld(food, cast.playerControl->GetNode().WorldPosition(), kSpitFlightSeconds,
                   {.ease = Ease::kOutBounce, .delay = kSpitDelay});
  CommonUI::Instance().ShowFeedback(FeedbackType::TryAgain);
  co_await cast.dinoControl->shotDino(kSpitSeconds);
  co_await cast.playerControl->fn_hitPlayer(*this);

  nextStep(false);
  CommonUI::Instance().SubHeart(kHeartsPerMiss);
  if (HasHearts()) {
    AskNext();
  } else {
    co_await cast.gm->CoThrowAndLose();
  }
}

void stage1Script::AskNext() {
  fn_initExample();
  cast.gm->playSound();
  cast.gm->fn_showExample();
}

// --- The word stage ---

void stage2Script::fn_initExample() {
  exampleScript::fn_initExample();
  fn_setQuestionLabel();
}

bool stage2Script::fn_init(const LessonData& lessonData) {
  if (!exampleScript::fn_init(lessonData)) return false;
  for (int position = 0; const WordData& question : listQuestion) {
    log::Debug("[question = {} : {}]", position++, question.Word);
  }
  return true;
}

void stage2Script::fn_setQuestionLabel() {
  log::Debug("----highlight : {}", listQuestion.front().Highlight);
  label_question->SetText(
      DataManager::Convert_Highlight(listQuestion.front().Highlight, "FF0000FF", /*IsUGUI=*/false, "FFFFFF"));
}

Routine stage2Script::fn_correct(Ref<dragObjectScript> bubble) {
  dinoControlScript& dino = *cast.dinoControl;
  dino.PlayEffect(dinoControlScript::CATCH);
  Node& picture = bubble->GetNode();
  bubble->ui.img_bubble->SetActive(false);
  // Under the label the picture flies off with the dinosaur, and nextStep, which clears the
  // example node, no longer reaches it; hence the Destroy below.
  picture.SetParent(label_question->GetNode());
  picture.SetPosition(kAboveWord);
  picture.SetScale(kTakenScale);
  LessonManager::Instance().AddScore(1);
  // Cleared before the feedback starts, or the true left by the last right answer would end the
  // wait at once.
  praised_ = false;
  CommonUI::Instance().ShowFeedback(FeedbackType::Right, {this, [this] { praised_ = true; }});
  while (!praised_) co_await Seconds(kPollSeconds);

  co_await Hear(QuestionSound());
  dino.StartRoutine(dino.overSkyDino());
  // The flight takes 1.5 s, so it is over before fn_init moves the dinosaur back to its start.
  co_await Seconds(kAwaySeconds);
  picture.Destroy();
  dino.fn_init();
  nextStep(true);
  if (IsDone()) {
    co_await cast.gm->CoWin();
  } else {
    co_await CoAskNext();
  }
}

Routine stage2Script::fn_incorrect(Ref<dragObjectScript> /*bubble*/) {
  dinoControlScript& dino = *cast.dinoControl;
  playerControlScript& boy = *cast.playerControl;
  cast.tfExample->SetActive(false);
  CommonUI::Instance().ShowFeedback(FeedbackType::TryAgain);
  // Taken before the swoop, because the hearts left decide both its length and how it ends.
  CommonUI::Instance().SubHeart(kHeartsPerMiss);
  co_await dino.dropLeafDino(HasHearts() ? kSwoopSeconds : kLastSwoopSeconds, boy.GetNode().Position());

  if (HasHearts()) {
    dino.StartRoutine(dino.dropLeafDino(kSwoopSeconds));
    co_await boy.fn_hitPlayer(*this);
    nextStep(false);
    co_await CoAskNext();
  } else {
    co_await boy.fn_kidnappedPlayer(*this);
    nextStep(false);
    // Not CoThrowAndLose, which needs a head position that the flyer lacks.
    cast.gm->Lose();
  }
}

Routine stage2Script::CoAskNext() {
  // Made before the flight, so that the leaf arrives with the new word while the choices stay
  // hidden until it is there.
  fn_initExample();
  co_await cast.dinoControl->moveDino();
  cast.gm->fn_showExample();
}

}  // namespace lyrabee::gameDino
