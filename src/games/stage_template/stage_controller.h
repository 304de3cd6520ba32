#pragma once

#include <memory>

#include "engine/component.h"
#include "games/stage_template/stage_data.h"

namespace lyrabee {

class SentenceStagePlay;
class StageIntro;
class StagePlay;
class WordStagePlay;

/// Runs a stage: draws its questions, then hands over to the intro panel, and from that to the play panel.
class StageController : public Component {
 public:
  enum class Stage { Intro, Play, End };

  /// Begins a run with new questions: when the stage is first shown, and at every retry. A lesson that gives
  /// none leads to an error popup, and home.
  void LoadData();

 protected:
  StageController(Ref<StageIntro> intro, Ref<StagePlay> play);

  /// Fills the record that the play panel reads. False when that gives no question.
  virtual bool MixingData(const Container::LessonData& lesson) = 0;

  void OnAttach() override;
  void OnStart() override { LoadData(); }

 private:
  void ChangeStage(Stage state);

  Ref<StageIntro> intro_;
  Ref<StagePlay> play_;
};

/// The controller of a sound stage or a word stage.
class WordStageController : public StageController {
 public:
  WordStageController(StageIntro& intro, WordStagePlay& play, WordStageRules rules);

 private:
  bool MixingData(const Container::LessonData& lesson) override;

  std::shared_ptr<WordStageData> ActData = std::make_shared<WordStageData>();
};

class SentenceStageController : public StageController {
 public:
  SentenceStageController(StageIntro& intro, SentenceStagePlay& play);

 private:
  bool MixingData(const Container::LessonData& lesson) override { return ActData->Draw(lesson); }

  std::shared_ptr<SentenceStageData> ActData = std::make_shared<SentenceStageData>();
};

}  // namespace lyrabee
