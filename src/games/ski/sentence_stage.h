#pragma once

#include "games/ski/ski_stage.h"

namespace lyrabee::gameSki {

class exampleControlScript;
class playerControlScript;

/// Stage 3: the child hears a sentence and sorts its tiles. Each right one clears a heap off the big jump.
class sentenceGameScript : public SkiStage {
 public:
  /// A stretch of the track.
  struct Line {
    Ref<Node> block;
    Ref<Node> clear;
  };
  struct Setup {
    /// Holds the next three.
    Ref<Node> example;
    Ref<exampleControlScript> blockControl;
    /// The whole sentence, on a label.
    Ref<Node> objAnswerConfirm;
    Ref<Button> btn_done;
    /// From the top of the jump.
    std::vector<Line> lines;
    Ref<playerControlScript> scriptPlayer;
  };
  explicit sentenceGameScript(Setup setup) : ui_(std::move(setup)) {}

  void fn_play() override { StartRoutine(fn_showExample()); }

 private:
  void OnAttach() override { ui_.btn_done->SetOnClick({this, &sentenceGameScript::fn_textSubmit}); }
  void fn_init() override;
  void SetQuestion() override;
  Routine fn_showExample();
  void fn_hideExample() { ui_.example->SetActive(false); }
  void fn_interactionObjectEnable(bool flag);

  void fn_textSubmit();
  bool fn_checkAnswer() const;
  void ShowSentence();
  Routine CoRight();
  Routine CoClearLine();
  Routine CoWrong();
  Routine CoComplete();
  Routine CoFail();

  const Container::SentenceData& Sentence() const { return gm->listSentence.front(); }
  /// A lesson with more sentences than there are lines uses them in turn.
  const Line& CurLine() const { return lines_.at(answerCnt % lines_.size()); }

  Setup ui_;
  /// Those that this run has to clear.
  std::vector<Line> lines_;
  /// The misses on the current sentence, and the right answers of this run.
  int incorrectStack = 0;
  int answerCnt = 0;
};

}  // namespace lyrabee::gameSki
