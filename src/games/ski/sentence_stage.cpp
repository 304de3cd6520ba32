/*
 * Runs the sentence stage as a loop over gm->listSentence, whose first entry is the current
 * question. fn_setStage lays out the tiles, fn_play shows them and reads the sentence out, and the
 * done button leads to CoRight or CoWrong. These either set up and play the next question or go on
 * to an ending. Input is locked at the submit and opened again once the next question has been
 * heard.
 */
#include "games/ski/sentence_stage.h"

#include "games/ski/skier.h"
#include "games/ski/sounds.h"
#include "games/ski/tile_row.h"
#include "shell/kit/cards.h"
#include "shell/widgets/game_content.h"
#include "shell/widgets/shuffle_utill.h"

namespace lyrabee::gameSki {
namespace {

constexpr int kTriesInARow = 2;
constexpr double kPoseSeconds = 2;
constexpr double kFlightSeconds = 1;

}  // namespace

void sentenceGameScript::fn_init() {
  incorrectStack = 0;
  answerCnt = 0;
  gm->fn_initSentence();

  for (const Line& line : ui_.lines) {
    line.block->SetActive(false);
    line.clear->SetActive(false);
  }
  // A heap for each sentence, spread evenly over the track.
  const std::size_t count = std::min(gm->listSentence.size(), ui_.lines.size());
  lines_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    // Takes the middle of each of count equal shares, rounded down. With 5 lines, 2 sentences get
    // entries 1 and 3, and 3 sentences get 0, 2 and 4. The manager starts the stage only with a
    // playable sentence, so lines_ is not left empty, which the modulo in CurLine relies on.
    lines_.push_back(ui_.lines[(2 * i + 1) * ui_.lines.size() / (2 * count)]);
    lines_.back().block->SetActive(true);
  }
}

// --- A question ---

void sentenceGameScript::SetQuestion() {
  kit::LabelOn(*ui_.objAnswerConfirm).SetText(Sentence().Sentence);
  // A copy, because SliceInfo has to keep the right order for fn_checkAnswer.
  std::vector<std::string> words = Sentence().SliceInfo;
  ShuffleUtill::ShuffleList(words);
  ui_.blockControl->fn_setExample(words);
  ui_.btn_done->SetActive(true);
  // Puts the heap back where a line is used a second time: with 6 sentences on 5 lines, the last
  // one returns to the first line.
  CurLine().block->SetActive(true);
  CurLine().clear->SetActive(false);
  fn_hideExample();
}

Routine sentenceGameScript::fn_showExample() {
  gm->fn_startAffordance();
  PlaySound(SkiSound::kShowExample);
  FadeIn(*ui_.example);
  fn_interactionObjectEnable(false);
  co_await Hear(Sentence().acSound);
  fn_interactionObjectEnable(true);
}

void sentenceGameScript::fn_interactionObjectEnable(bool flag) {
  ui_.btn_done->SetEnabled(flag);
  btnListen->SetEnabled(flag);
  ui_.blockControl->EnableTiles(flag);
}

// --- The answer ---

void sentenceGameScript::fn_textSubmit() {
  gm->fn_stopAffordance();
  fn_interactionObjectEnable(false);
  if (fn_checkAnswer()) return ShowSentence();
  StartRoutine(CoWrong());
}

// By text, since two tiles of one word look the same.
bool sentenceGameScript::fn_checkAnswer() const { return ui_.blockControl->Words() == Sentence().SliceInfo; }

void sentenceGameScript::ShowSentence() {
  ui_.blockControl->SetActive(false);
  ui_.objAnswerConfirm->SetActive(true);
  ui_.btn_done->SetActive(false);
  PlaySound(SkiSound::kRight);
  Flow().AddScore(1);
  Overlay().ShowFeedback(FeedbackType::Right, {this, [this] { StartRoutine(CoRight()); }});
}

Routine sentenceGameScript::CoRight() {
  co_await Hear(Sentence().acSound);
  // The sentence goes only after its clip was taken from the first entry. answerCnt rises after
  // CoClearLine, since CurLine needs the old count to find the heap.
  gm->listSentence.erase(gm->listSentence.begin());
  co_await CoClearLine();
  ++answerCnt;
  co_await ui_.scriptPlayer->co_sentenceCorrectPlayer(kPoseSeconds);

  if (gm->listSentence.empty()) {
    co_await CoComplete();
  } else {
    incorrectStack = 0;
    fn_setStage();
    fn_play();
  }
}

// Shrinks the sentence into the heap, then swaps the heap for the cleared track. Position, scale
// and alpha are put back at the end because the same nodes serve later questions.
Routine sentenceGameScript::CoClearLine() {
  Node& sentence = *ui_.objAnswerConfirm;
  Node& block = *CurLine().block;
  const Vec2 place = sentence.Position();
  tween::Scale(sentence, 0, kFlightSeconds);
  co_await tween::MoveWorld(sentence, block.WorldPosition(), kFlightSeconds, {.ease = Ease::kInQuad});

  // Hiding the parent first keeps the tile row and the restored label from showing up again before
  // the next question.
  fn_hideExample();
  ui_.blockControl->SetActive(true);
  sentence.SetActive(false);
  sentence.SetPosition(place);
  sentence.SetScale(1);
  co_await tween::Fade(block, 0, kFadeSeconds);
  block.SetActive(false);
  block.SetAlpha(1);
  co_await FadeIn(*CurLine().clear);
}

Routine sentenceGameScript::CoWrong() {
  PlaySound(SkiSound::kWrongSentence);
  // The heart goes before checkHeart looks, so the miss that costs the last one ends the game.
  Overlay().SubHeart(kHeartsPerSentence);
  fn_hideExample();
  Overlay().ShowFeedback(FeedbackType::TryAgain);
  co_await ui_.scriptPlayer->co_sentenceIncorrectPlayer(kPoseSeconds);

  if (!checkHeart()) {
    co_await CoFail();
    co_return;
  }
  // A first miss asks the same sentence again with its tiles reshuffled. The second in a row hands
  // the list to PutOff, and the next question is whatever then stands first.
  if (++incorrectStack == kTriesInARow) {
    incorrectStack = 0;
    PutOff(gm->listSentence);
  }
  fn_setStage();
  fn_play();
}

// --- The end, which is the whole game's ---

Routine sentenceGameScript::CoComplete() {
  // Makes the next fn_setStage run fn_init again, so a replay starts with a fresh list and track.
  isInit = false;
  co_await ui_.scriptPlayer->co_sentenceCompletePlayer(kFlightSeconds);
  Overlay().ShowFeedback(FeedbackType::Complete);
  co_await gm->CoShowEnd(/*isComplete=*/true);
  Overlay().ShowFeedback(FeedbackType::End);
  // The bonus is counted from the lesson, since listSentence is empty by now.
  if (Overlay().IsFullHeart()) Flow().AddScore(static_cast<int>(gm->lessonData->SentenceData.size()));
  ui_.scriptPlayer->ShowIdle();
  Flow().ActivityComplete({gm, &gameSkiManager::fn_rePlay});
}

Routine sentenceGameScript::CoFail() {
  isInit = false;
  co_await gm->CoShowEnd(/*isComplete=*/false);
  Flow().ResetScore();
  Overlay().ShowFeedback(FeedbackType::End);
  Overlay().ShowResult({gm, &gameSkiManager::fn_rePlay}, {&Flow(), &Container::LessonManager::Next},
                       Container::ResultPopupType::Fail);
}

}  // namespace lyrabee::gameSki
