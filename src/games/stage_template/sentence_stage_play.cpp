/*
 * Joins the drag board to the question loop. A full board and a time-out both lead to
 * `ResultCheck`, which judges and starts the matching routine.
 */
#include "games/stage_template/sentence_stage_play.h"

namespace lyrabee {

void SentenceStagePlay::OnAttach() {
  pieces->on_drop = {this, &SentenceStagePlay::OnDrop};
  pieces->on_filled = {this, &SentenceStagePlay::ResultCheck};
}

void SentenceStagePlay::DealSentence() {
  SelectQuestion();
  pieces->MixSentence(Target().SliceInfo);
}

void SentenceStagePlay::OpenQuestion() {
  playState = PlayState::PLAY;
  pieces->SetInPlay(true);
}

void SentenceStagePlay::ResultCheck() {
  // Goes first, so that a piece still held at time-out has left its old blank before `IsRight`
  // looks.
  pieces->SetInPlay(false);
  BlockTouches(true);
  const bool right = pieces->IsRight();
  Judge(right);
  StartRoutine(right ? CSuccess() : CFail());
}

}  // namespace lyrabee
