#pragma once

#include <memory>

#include "games/stage_template/stage_data.h"
#include "games/stage_template/stage_play.h"

namespace lyrabee {

/// The play panel of a sound stage or a word stage: one of a few pictures goes with the word.
class WordStagePlay : public StagePlay {
 public:
  void SetData(std::shared_ptr<const WordStageData> record) { data = std::move(record); }

 protected:
  explicit WordStagePlay(StageParts parts) : StagePlay(std::move(parts), QuestionLoop::Kind::kWords) {}

  /// The word that is being asked.
  const Container::WordData& Target() const { return data->Question(Level()); }
  /// Gives the target's picture to one of the first `answer_places` of `pictures`, which becomes `answerNum`,
  /// and distractors to the others.
  void DealPictures(const std::vector<Ref<Picture>>& pictures, int answer_places);
  void DealPictures(const std::vector<Ref<Picture>>& pictures) {
    DealPictures(pictures, data->rules.choices);
  }

  std::shared_ptr<const WordStageData> data;
  /// The words on show, by choice, and which of them is right.
  std::vector<Container::WordData> choices;
  int answerNum = 0;

 private:
  int QuestionCount() const override { return data->QuestionCount(); }
  AudioClip QuestionSound() const override { return Target().acSound; }
};

}  // namespace lyrabee
