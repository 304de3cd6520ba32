#pragma once

#include "games/ski/drag_object.h"
#include "games/ski/ski_stage.h"

namespace lyrabee {
class Picture;
}

namespace lyrabee::gameSki {

class playerControlScript;

/// Stage 1: the child hears a word and drags a lane's skier down to its picture; the big skier jumps after.
class soundGameScript : public SkiStage {
 public:
  struct Lane {
    /// The block of ice at the lane's end: plain or lit, with the picture in it.
    Ref<Node> objExample;
    Ref<Node> img_freeze;
    Ref<Node> img_freeze_sel;
    Ref<Picture> img_example;
    Ref<Node> img_line_sel;
    Ref<dragObjectScript> objBox;
    Vec2 startPos;
  };
  struct Setup {
    /// What holds the blocks, and what holds the lanes.
    Ref<Node> example;
    Ref<Node> track;
    /// One for each choice.
    std::vector<Lane> lanes;
    Ref<playerControlScript> scriptPlayer;
  };
  explicit soundGameScript(Setup setup) : ui_(std::move(setup)) {}

  void fn_play() override { fn_showExample(); }

 private:
  void OnAttach() override;
  void fn_init() override { gm->fn_initQuestion(); }
  void SetQuestion() override;
  void fn_showExample();

  // Lanes count from 0 here.
  void OnDragStart(int lane);
  void fn_isNear(int lane);
  void OnDrop(int lane);
  void fn_changeColor(int lane, bool lit);
  void fn_objBoxAllActive(bool flag);
  void FadeBoxes(float alpha);
  void ReleaseLane(int lane);

  Routine CoJump(int lane);
  void nextStep(bool right);

  Setup ui_;
  std::string curAnswer;
  /// The dragged skier is within reach of its own lane's picture.
  bool hitFlag = false;
};

}  // namespace lyrabee::gameSki
