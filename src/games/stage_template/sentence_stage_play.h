#pragma once

#include <memory>

#include "games/stage_template/sentence_drag.h"
#include "games/stage_template/stage_data.h"
#include "games/stage_template/stage_play.h"

namespace lyrabee {

/// The play panel of a sentence stage. It judges the sentence when the last blank is filled or the time is
/// up, and then runs the stage's `CSuccess` or `CFail`.
class SentenceStagePlay : public StagePlay {
 public:
  void SetData(std::shared_ptr<const SentenceStageData> record) { data = std::move(record); }

 protected:
  SentenceStagePlay(StageParts parts, Ref<SentenceDrag> pieces)
      : StagePlay(std::move(parts), QuestionLoop::Kind::kSentences), pieces(std::move(pieces)) {}

  /// Both end with `loop.Advance()` and the next question, or with the end of the stage.
  virtual Routine CSuccess() = 0;
  virtual Routine CFail() = 0;
  /// A held piece was let go: for the stage's sound.
  virtual void OnDrop(bool /*placed*/) {}

  /// The sentence that is being asked.
  const Container::SentenceData& Target() const { return data->mixSentence.at(Level()); }
  /// Selects the next sentence and deals its pieces.
  void DealSentence();
  /// Lets the child pick them up.
  void OpenQuestion();

  void OnAttach() override;

  std::shared_ptr<const SentenceStageData> data;
  const Ref<SentenceDrag> pieces;

 private:
  void ResultCheck();
  void OnTimeOut() override { ResultCheck(); }
  int QuestionCount() const override { return data->QuestionCount(); }
  AudioClip QuestionSound() const override { return Target().acSound; }
};

}  // namespace lyrabee
