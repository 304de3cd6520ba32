/*
 * Plays the box game: taps crack a box's cover until its cracks run out, and the next tap goes to
 * the game as an answer. StartQuestion fills the boxes from the drawn words. CoAnswer then opens,
 * closes or reveals boxes by the verdict, and leaves the question through RePlay unless another
 * try is left. A wrong answer can also start CoStorm, which runs beside the answer's own waits.
 */
#include "activities/word_recognition/step02.h"

#include "activities/voice.h"
#include "activities/word_recognition/fail_anim_controller_script.h"
#include "engine/animation/particles.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::ListenAndChoose {
namespace {

constexpr float kMarkStartScale = 0.5F;
constexpr float kMarkScale = 1.5F;
constexpr double kMarkSeconds = 0.5;
constexpr int kChipsPerCrack = 8;

constexpr double kVerdictSeconds = 2;
constexpr double kRevealSeconds = 3;

constexpr float kStormY = 320;
constexpr double kStormComingSeconds = 2;
constexpr double kStormSeconds = 2;

}  // namespace

void BinGo::OnEnable() {
  // The last showing left the mark at 1.5, so without this step the tween would have no distance
  // to bounce over.
  GetNode().SetScale(kMarkStartScale);
  tween::Scale(GetNode(), kMarkScale, kMarkSeconds, {.ease = Ease::kOutBounce});
}

void Step02ClosedPark::InitCrack() {
  // Draws as many cracks as ClickedButton will ask for, so that CreateCrack does not take from an
  // empty list.
  _tempList = DrawSome(ui_._cracks, Step02Item::kCrackCount);
  for (const auto& crack : ui_._cracks) crack->SetActive(false);
}

void Step02ClosedPark::CreateCrack() {
  _tempList.back()->SetActive(true);
  _tempList.pop_back();
  PlayEffect(ui_._soundCrackPark);
  ui_.chips->Burst(kChipsPerCrack);
}

void Step02Item::Init(const WordData& data) {
  const std::string word = Highlighted(data, "D81900", "000000");
  ui_._sprite->SetArt(data.spWordImg);
  ui_._label01->SetText(word);
  ui_._label02->SetText(word);
  ClosePark();
}

void Step02Item::ClickedButton() {
  // Taps one to four raise the count from 0 to 4 and show a crack each; the fifth finds the count
  // at 4 and becomes the answer.
  if (_clickedCount < kCrackCount) {
    ++_clickedCount;
    ui_._closeObject->CreateCrack();
  } else {
    GetNode().GetInParents<ListenChooseStep02>()->CompareTrueValue(*this);
  }
}

void Step02Item::ClosePark() {
  // The count and the list of hidden cracks must start over together, as each counted tap uses up
  // one crack.
  _clickedCount = 0;
  ui_._closeObject->InitCrack();
  ui_._closeObject->SetActive(true);
  ui_._OpenObject->SetActive(false);
  ui_._binGO->SetActive(false);
}

void Step02Item::TrueOpenPark() {
  FalseOpenPark();
  ui_._binGO->SetActive(true);
}

void Step02Item::FalseOpenPark() {
  ui_._closeObject->SetActive(false);
  ui_._OpenObject->SetActive(true);
}

void Step02ItemManager::ItemInit(const WordDataManager& question) {
  for (int number = 0; const auto& item : ui_._itemList) {
    const bool used = number < question.WordCount();
    // The number moves on only for a box in use. With two words it stops at 2, so the third box is
    // hidden without looking up a word that does not exist.
    if (used) item->Init(question.GetWord(number++));
    item->SetActive(used);
  }
}

void ListenChooseStep02::StartQuestion() {
  SayWordWhenReady();
  ui_._itemManager->ItemInit(_wordData);
  if (ui_.failAnimObject) ui_.failAnimObject->init();
}

Routine ListenChooseStep02::CoAnswer(Ref<Step02Item> item) {
  const bool right = TakeAnswer(item->GetSelfNumber());
  Judge(right);
  if (right) {
    item->TrueOpenPark();
    co_await Seconds(kVerdictSeconds);
    RePlay();
    co_return;
  }

  if (ui_.failAnimObject) {
    storm_.Stop();  // A quick child can be wrong again while it still rains.
    storm_ = StartRoutine(CoStorm());
  }
  if (HasAnotherTry()) {
    // The other boxes close as well as the picked one, so cracks already made in them are lost and
    // each needs its four taps again.
    for (const auto& box : ui_._itemManager->getItems()) box->ClosePark();
    co_await Seconds(kVerdictSeconds);
    shared_._listenButton->ClickedSoundButton();
  } else {
    co_await Seconds(kVerdictSeconds);
    ViewTrueValue();
    co_await Seconds(kRevealSeconds);
    RePlay();
  }
}

Routine ListenChooseStep02::CoStorm() {
  failAnimControllerScript& clouds = *ui_.failAnimObject;
  tween::MoveY(clouds.GetNode(), kStormY, kStormComingSeconds);
  co_await Seconds(kStormComingSeconds);
  clouds.playAnim();
  co_await Seconds(kStormSeconds);
  // Puts the clouds back in one jump, so that the next storm has its way down from 1000 to 320
  // again.
  clouds.GetNode().SetY(kCloudsAwayY);
  clouds.stopAnim();
}

void ListenChooseStep02::ViewTrueValue() {
  shared_._listenButton->PlaySound();
  // ItemInit hands out the words in box order, so the true word's number is also the index of its
  // box.
  ui_._itemManager->getItems()[_wordData.TrueWordNumber()]->FalseOpenPark();
}

}  // namespace lyrabee::ListenAndChoose
