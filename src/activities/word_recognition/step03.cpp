/*
 * Plays the game of summoned characters: a question gives each one a look and a picture, moves it
 * into place, and then has the word said. A tap hides the picked character and puts an answer
 * figure of the same look on its spot. The callback given to Judge starts CoFound or CoNotMe,
 * which speaks and carries the question on. CoNotMe brings the character back and either asks
 * again or reveals the right one; the other ways out end in RePlay.
 */
#include "activities/word_recognition/step03.h"

#include "activities/voice.h"
#include "base/log.h"
#include "engine/animation/motion.h"
#include "engine/animation/puppet.h"
#include "engine/widgets/picture.h"
#include "shell/overlay/panels.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::ListenAndChoose {
namespace {

constexpr double kSummonSeconds = 1;
constexpr double kFindMeSeconds = 2;
constexpr double kTextPanelDelay = 0.5;
constexpr double kPauseAfterNotMe = 1;
constexpr double kRevealSeconds = 3;

}  // namespace

void Step03Item::Summon(const platform::Image& image) {
  ui_._animation->SetArt(ui_.looks[CharacterSprtieNumber]);
  ui_._itemSprite->SetArt(image);

  Node& node = GetNode();
  // Place and size go back to the start first, because the tweens run from the present values and
  // the last question left those at the target.
  node.SetPosition(ui_._defaultPositionObject->Position());
  node.SetScale(ui_._defaultScaleVector);
  tween::Move(node, ui_._targetPosition, kSummonSeconds, {.ease = Ease::kOutCubic});
  tween::Scale(node, ui_._scaleVector, kSummonSeconds, {.ease = Ease::kOutCubic});
}

void Step03Item::SadAnimation() { ui_._animation->Play("Sad"); }

void Step03Item::SelectedItem() { GetNode().GetInParents<ListenChooseStep03>()->CompareTrueValue(*this); }

void SummonCharacter::Init(const WordDataManager& data) {
  // An order of 2, 0, 1 gives the first character look 2, the second look 0 and the third look 1.
  // The list has kLookCount entries, so no more characters than that can be in use at once.
  const std::vector<int> looks = DrawOrder(kLookCount);
  for (int number = 0; number < std::ssize(_ItemList); ++number) {
    Step03Item& item = *_ItemList[number];
    item.SetActive(number < data.WordCount());
    if (number >= data.WordCount()) continue;
    // Has to be set before Summon, which picks the drawing by it; SetCharacter later reads the
    // same number to match the figure.
    item.CharacterSprtieNumber = looks[number];
    item.Summon(data.GetWord(number).spWordImg);
  }
}

void Step03MiddleCharacter::OnEnable() {
  log::Debug("type : {}", ui_.variant);
  ui_._tweenAlpha->ResetToBeginning();
  ui_._tweenAlpha->PlayForward();
}

void Step03AnswerCharacter::SetCharacter(const Step03Item& item) {
  GetNode().SetPosition(item.TargetPosition());
  ShowOnly(ui_.figures, item.CharacterSprtieNumber);
  // The panel may still be showing from an earlier answer, so it is hidden before the figure
  // appears and comes back after half a second.
  ui_._textPanel->SetActive(false);
  SetActive(true);
  StartRoutine(ShowTextPanel());
}

Routine Step03AnswerCharacter::ShowTextPanel() {
  co_await Seconds(kTextPanelDelay);
  ui_._textPanel->SetActive(true);
}

void ListenChooseStep03::OnAttach() {
  shared_._listenButton->on_listen_end = {ui_._findMeObject, &Node::SetActive, false};
}

void ListenChooseStep03::StartQuestion() {
  DisableAnimation();
  ui_._summonCharacter->Init(_wordData);
  ui_._characterObject->SetActive(true);
  ui_._findMeObject->SetActive(false);
  StartRoutine(CoAsk());
}

Routine ListenChooseStep03::CoAsk() {
  // This wait is as long as Summon's tweens, so the find-me object appears just as the characters
  // arrive. The word follows two seconds later, three after the start of the question.
  co_await Seconds(kSummonSeconds);
  CharacterDisable();
  co_await Seconds(kFindMeSeconds);
  shared_._listenButton->ClickedSoundButton();
}

void ListenChooseStep03::CharacterDisable() {
  ui_._characterObject->SetActive(false);
  ui_._findMeObject->SetActive(true);
}

void ListenChooseStep03::CompareTrueValue(Step03Item& item) {
  const bool right = TakeAnswer(item.SelfNumber());
  // Kept for ReturnSprite, which runs later from CoNotMe and has no other way to know which
  // character was hidden.
  _selectedItem = item;
  item.SetActive(false);
  (right ? ui_._trueAnimation : ui_._falseAnimation)->SetCharacter(item);
  // The verdict is captured by value, since the callback may run after this method has returned.
  Judge(right, {this, [this, right] { StartRoutine(right ? CoFound() : CoNotMe()); }});
}

Routine ListenChooseStep03::CoFound() {
  co_await Say(ui_._soundFound);
  RePlay();
}

Routine ListenChooseStep03::CoNotMe() {
  co_await Say(ui_._soundNotMe);
  // Comes before the branch, so that both another try and the reveal have the picked character
  // back and the answer figure gone.
  ReturnSprite();
  co_await Seconds(kPauseAfterNotMe);
  if (HasAnotherTry()) {
    shared_._listenButton->ClickedSoundButton();
    co_return;
  }
  // Init gives out the words in list order, so the true word's number also finds its character.
  ui_._summonCharacter->_ItemList[_wordData.TrueWordNumber()]->SadAnimation();
  shared_._listenButton->PlaySound();
  co_await Seconds(kRevealSeconds);
  RePlay();
}

void ListenChooseStep03::ReturnSprite() {
  _selectedItem->SetActive(true);
  DisableAnimation();
}

void ListenChooseStep03::DisableAnimation() {
  ui_._trueAnimation->SetActive(false);
  ui_._falseAnimation->SetActive(false);
}

void ListenChooseStep03::OnQuestionEnd() {
  // Nothing of the last question may run on over the result.
  if (IsOver()) tween::CancelAll();
}

}  // namespace lyrabee::ListenAndChoose
