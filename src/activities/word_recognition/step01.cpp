/*
 * Runs the first game, in which a panda runs to the picked card and shows the verdict there. Each
 * question fills the cards and has the word said; a tapped card reports to the game above it, and
 * CoAnswer counts the pick, waits for the run and announces the result. A right pick ends the
 * question, a first wrong one sends the panda back and repeats the word, and a last wrong one
 * reveals the right card before moving on.
 */
#include "activities/word_recognition/step01.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/animation/motion.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::ListenAndChoose {
namespace {

constexpr double kRunSeconds = 1.5;
constexpr float kNearScale = 2;
/// From the panda's arrival to the next try or question.
constexpr double kVerdictSeconds = 3.5;
constexpr double kRevealSeconds = 3;

}  // namespace

void AuraCircle::SetAura(bool value) {
  ui_._animation->SetPrefix(value ? ui_.success_prefix : ui_.fail_prefix);
  ui_._radialObject->SetActive(value);
  SetActive(true);
}

void AuraCircle::TrueVIewAura() {
  SetAura(true);
  // SetAura has just shown the rays, so hiding them must come after it. The revealed card gets the
  // success ring without them.
  ui_._radialObject->SetActive(false);
}

void AuraCircle::DisalbeObject() {
  ui_._radialObject->SetActive(false);
  SetActive(false);
}

void Step01Item::Init(const WordData& data) {
  ui_._itmeSprite->SetArt(data.spWordImg);
  ui_._label->SetText(Highlighted(data, "F71D00", "000000"));
}

void Step01Item::ClickedButton() { GetNode().GetInParents<ListenChooseStep01>()->CompareTrueValue(*this); }

void Step01Item::InitCircle() { ui_._circleSprite->SetArt(ui_.circle); }

void Step01Item::ChangeCircle(bool value) {
  ui_._circleSprite->SetArt(value ? ui_.success_circle : ui_.fail_circle);
}

Routine PandaAnimation::PandaAction(Ref<Step01Item> item, bool value) {
  FlipSprite(item->SelfNumber());
  ui_._animation->Play("Run");
  // The move and the growth last as long as the wait below, so the verdict comes on arrival.
  tween::MoveWorld(GetNode(), item->TargetPosition(), kRunSeconds);
  tween::Scale(GetNode(), kNearScale, kRunSeconds);
  co_await Seconds(kRunSeconds);

  ui_._animation->Play(value ? "True" : "False");
  item->ChangeCircle(value);
  item->Aura().SetAura(value);
}

void PandaAnimation::InitObject() {
  GetNode().SetPosition(_defaultPosition);
  GetNode().SetScale(1);
  ui_._animation->Play("Idle");
}

// Card 0 stands on the left, the way the runner faces unturned; for the other card it turns round.
void PandaAnimation::FlipSprite(int itemSelfNumber) { GetNode().SetTurn({0, itemSelfNumber == 0 ? 0 : 180}); }

void ListenChooseStep01::StartQuestion() {
  DisableAura();
  // The number advances only for a used card, so with fewer words than cards the rest are hidden
  // and GetWord is not asked beyond the count.
  for (int number = 0; const auto& item : ui_._items) {
    const bool used = number < _wordData.WordCount();
    if (used) item->Init(_wordData.GetWord(number++));
    item->SetActive(used);
  }
  SayWordWhenReady();
}

Routine ListenChooseStep01::CoAnswer(Ref<Step01Item> item) {
  // Closes the game before the first wait, so no second pick can come in during the run.
  const bool right = TakeAnswer(item->SelfNumber());
  co_await ui_._pandaAnimation->PandaAction(item, right);
  Judge(right);
  co_await Seconds(kVerdictSeconds);

  DisableAura();
  if (right) {
    // Hiding the node ends this routine, so nothing may follow RePlay here.
    RePlay();
  } else if (HasAnotherTry()) {
    // Goes through the button's routine, which opens the game again when the word has ended.
    // PlaySound, used for the reveal below, leaves it blocked.
    shared_._listenButton->ClickedSoundButton();
    ui_._pandaAnimation->InitObject();
  } else {
    ui_._items[_wordData.TrueWordNumber()]->Aura().TrueVIewAura();
    shared_._listenButton->PlaySound();
    co_await Seconds(kRevealSeconds);
    RePlay();
  }
}

void ListenChooseStep01::OnQuestionEnd() {
  ui_._pandaAnimation->InitObject();
  log::Debug("playCnt : {}", _playCount);
}

void ListenChooseStep01::DisableAura() {
  for (const auto& item : ui_._items) {
    item->Aura().DisalbeObject();
    item->InitCircle();
  }
}

}  // namespace lyrabee::ListenAndChoose
