/*
 * Runs the sentence puzzle from layout to judgement. Drops fill the slots, and filling the last
 * one triggers the check, which starts either the right or the wrong routine. Those routines award
 * the score or take a heart, play the characters' reactions, and then ask again, win or lose. The
 * front of `listSentence` is the current question throughout, and `judged_` keeps the logs locked
 * while an answer is being played out.
 */
#include "games/dino/sentence_stage.h"

#include <algorithm>

#include "base/log.h"
#include "core/account/lesson_manager.h"
#include "games/dino/dino_control.h"
#include "games/dino/player_control.h"
#include "shell/overlay/common_ui.h"
#include "shell/widgets/game_content.h"
#include "shell/widgets/shuffle_utill.h"

namespace lyrabee::gameDino {
namespace {

using namespace Container;

constexpr float kNarrowestCell = 320;
constexpr float kCellGainPerMissingWord = 60;
constexpr double kReturnSeconds = 0.2;
constexpr double kPauseSeconds = 0.5;
constexpr double kFallSeconds = 1;
constexpr double kRoarSeconds = 1;
constexpr double kRoarTravelSeconds = 0.2;
/// After this many misses a sentence goes to the back.
constexpr int kTriesInARow = 2;

constexpr float kWallFoot = -350;
constexpr float kBigLogHeight = 230.5F;
constexpr double kBigLogSeconds = 0.6;
constexpr double kWallSeconds = 3;

}  // namespace

stage3Script::stage3Script(Cast cast, Pieces pieces) : StageScript(std::move(cast)), ui_(std::move(pieces)) {
  // fn_makeWall moves these logs, so their waiting places are kept for fn_init to restore.
  for (const Node* log : ui_.wall->Children()) bigLogsStartPos.push_back(log->Position());
  for (const auto& log : ui_.sentenceItem) {
    log->on_move = {this, [this, log] { MarkSlot(fn_isNearSlot(*log)); }};
    log->on_drop = {this, &stage3Script::dropArea, log};
  }
  log::Debug("init!");
}

bool stage3Script::fn_init(const LessonData& lessonData) {
  questionLength = static_cast<int>(lessonData.SentenceData.size());
  listSentence = PlayableSentences(lessonData, /*fewest_tiles=*/1);
  if (listSentence.empty()) return false;
  ShuffleUtill::ShuffleList(listSentence);
  for (int i = 0; i < ui_.wall->ChildCount(); ++i) ui_.wall->Child(i).SetPosition(bigLogsStartPos[i]);
  fn_setItem();
  return true;
}

void stage3Script::fn_setItem() {
  const std::vector<std::string>& words = listSentence.front().SliceInfo;
  const int sliceCnt = static_cast<int>(words.size());
  std::vector<std::string> shuffled = words;
  ShuffleUtill::ShuffleArrayType2(shuffled);
  for (const std::string& word : shuffled) log::Debug("test : {}", word);

  cast.tfExample->SetActive(false);
  incorrectStack = 0;
  judged_ = false;
  // A sentence may have at most `maxSentenceCnt` words, since there are no more logs and slots
  // than that.
  logs_.assign(ui_.sentenceItem.begin(), ui_.sentenceItem.begin() + sliceCnt);
  for (int i = 0; i < maxSentenceCnt; ++i) {
    ui_.sentenceItem[i]->SetActive(i < sliceCnt);
    ui_.sentenceSlot[i]->SetActive(i < sliceCnt);
  }
  // Shorter sentences are spread wider. Four words give 320 + 60 * 2 = 440, so x runs -660, -220,
  // 220, 660; six words give 320, from -800 to 800.
  const float cell = kNarrowestCell + kCellGainPerMissingWord * (maxSentenceCnt - sliceCnt);
  for (int i = 0; i < sliceCnt; ++i) {
    const float x = cell * (i - (sliceCnt - 1) / 2.0F);
    ui_.sentenceSlot[i]->GetNode().SetX(x);
    ui_.sentenceSlot[i]->answer = words[i];
    logs_[i]->fn_setExample(shuffled[i], ui_.logStartPos->ToWorld({x, 0}));
  }
  SetPickable(true);
}

void stage3Script::SetPickable(bool pickable) {
  // While `judged_` is set, a request to enable the logs has no effect. That is why fn_setItem
  // clears the flag before it calls this.
  for (const auto& log : logs_) log->SetEnabled(pickable && !judged_);
}

sentenceSlotScript* stage3Script::fn_isNearSlot(const sentenceDragItemScript& log) const {
  for (const auto& slot : ui_.sentenceSlot) {
    // Slots beyond the sentence's length are hidden and must not catch a log.
    if (slot->IsShown() && slot->fn_isNear(log.GetNode().WorldPosition())) return slot.Get();
  }
  return nullptr;
}

void stage3Script::MarkSlot(const sentenceSlotScript* marked) const {
  for (const auto& slot : ui_.sentenceSlot) {
    if (slot.Get() == marked) {
      slot->fn_setOverColor();
    } else {
      slot->fn_setNorColor();
    }
  }
}

void stage3Script::dropArea(Ref<sentenceDragItemScript> curDrop) {
  MarkSlot(nullptr);
  const Ref<sentenceSlotScript> curSlot = fn_isNearSlot(*curDrop);
  // A log dropped away from the slots, or on a taken one, glides back. Its own old slot does not
  // block it, because lifting it cleared `hitSlot`.
  if (!curSlot || std::ranges::any_of(logs_, [&](const auto& log) { return log->hitSlot == curSlot; })) {
    return curDrop->fn_setStartPosition(kReturnSeconds);
  }
  curDrop->hitSlot = curSlot;
  curDrop->GetNode().SetWorldPosition(curSlot->GetNode().WorldPosition());
  if (std::ranges::all_of(logs_, [](const auto& log) { return log->hitSlot.IsAlive(); })) correctCheck();
}

void stage3Script::correctCheck() {
  // When no answer was awaited, nothing is judged and the logs stay where they lie.
  if (!cast.gm->TakeAnswer()) return;
  judged_ = true;
  SetPickable(false);
  // Compares the words and not the logs, so two logs with the same word may stand in each other's
  // place.
  const auto is_in_place = [](const auto& log) { return log->hitSlot->answer == log->example(); };
  StartRoutine(std::ranges::all_of(logs_, is_in_place) ? CoRight() : CoWrong());
}

Routine stage3Script::CoRight() {
  LessonManager::Instance().AddScore(1);
  CommonUI::Instance().ShowFeedback(FeedbackType::Right);
  co_await cast.playerControl->correctPlayer();
  co_await cast.gm->CoSayQuestion();
  FadeOutExample();
  // Erased only after the sentence has been said once more, because QuestionSound reads the front
  // of the list. IsDone below depends on this removal.
  listSentence.erase(listSentence.begin());
  co_await Seconds(kPauseSeconds);

  if (IsDone()) {
    fn_makeWall();
    StartRoutine(cast.dinoControl->moveWallDino());
    co_await Seconds(kWallSeconds);
    co_await cast.gm->CoWin();
  } else {
    fn_setItem();
    co_await Seconds(kPauseSeconds);
    co_await CoAsk();
  }
}

Routine stage3Script::CoWrong() {
  CommonUI::Instance().SubHeart(1);
  ++incorrectStack;
  co_await Seconds(kPauseSeconds);
  for (const auto& log : logs_) log->fn_movePosition();
  co_await Seconds(kFallSeconds);
  FadeOutExample();
  // With no hearts left the routine ends here with `judged_` still set, so the logs stay locked.
  if (CommonUI::Instance().GetCurHeart() <= 0) {
    co_await cast.gm->CoThrowAndLose();
    co_return;
  }

  CommonUI::Instance().ShowFeedback(FeedbackType::TryAgain);
  // Not awaited: the roar goes on while the boy is knocked over 0.2 seconds after its start.
  StartRoutine(cast.dinoControl->attackDino(kRoarSeconds));
  co_await Seconds(kRoarTravelSeconds);
  co_await cast.playerControl->fn_hitPlayer(*this);
  EnableListening(true);

  if (incorrectStack == kTriesInARow) {
    // The sentence moves to the back and the next is laid out, which also resets the miss count.
    // With one sentence left, the same one is shuffled anew.
    std::ranges::rotate(listSentence, listSentence.begin() + 1);
    fn_setItem();
  }
  // Going back to the start also clears each `hitSlot`, so an old placement cannot count towards
  // the next check.
  for (const auto& log : logs_) log->fn_setStartPosition(0);
  judged_ = false;
  co_await CoAsk();
}

// Not a coroutine itself: the choices are offered as soon as it is called, and the caller awaits
// the manager's routine. They are hidden first because fn_showExample fades them in only if they
// are not there already.
Routine stage3Script::CoAsk() {
  cast.tfExample->SetActive(false);
  cast.gm->fn_showExample();
  return cast.gm->CoSayQuestion();
}

void stage3Script::fn_makeWall() const {
  for (int i = 0; Node * log : ui_.wall->Children()) {
    // Log i waits 0.6 * i seconds and lands at -350 + 230.5 * i: -350, -119.5, 111 and so on. Five
    // logs would take 3 seconds, which is all that `kWallSeconds` allows before the win.
    tween::Move(*log, {0, kWallFoot + kBigLogHeight * i}, kBigLogSeconds,
                {.ease = Ease::kOutBounce, .delay = kBigLogSeconds * i});
    ++i;
  }
}

}  // namespace lyrabee::gameDino
