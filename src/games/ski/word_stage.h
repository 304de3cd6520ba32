#pragma once

#include "games/ski/drag_object.h"
#include "games/ski/ski_stage.h"
#include "games/ski/sounds.h"

namespace lyrabee {
class Label;
class Picture;
}  // namespace lyrabee

namespace lyrabee::gameSki {

class bgObjectControlScript;
class playerControlScript;
class trapControlScript;

/// The tag of a trap's `BoxTrigger`. Every other that the skier can touch is a gate's.
inline constexpr const char* kTrapTag = "Trap";

/// A gate, and the word whose picture it shows.
class frontInfoScript : public Component {
 public:
  explicit frontInfoScript(Ref<Picture> picture) : img_example(std::move(picture)) {}

  const Ref<Picture> img_example;
  std::string example;
};

/// Stage 2: the child steers past the traps, reads the board, and steers through the gate with that picture.
class wordGameScript : public SkiStage {
 public:
  struct Setup {
    /// On a node with a `BoxTrigger`.
    Ref<playerControlScript> scriptPlayer;
    /// The handle, which lies over the skier; and the arrows that show while it can be dragged.
    Ref<dragObjectScript> scriptTracking;
    Ref<Node> arrows;
    /// The places where the skier settles, from the left.
    std::vector<Ref<Node>> objMovePoints;
    std::vector<Ref<trapControlScript>> scriptTraps;
    Ref<bgObjectControlScript> scriptBg;
    Ref<Node> objBoard;
    Ref<Label> label;
    /// The row of gates. From any steering point the skier meets exactly one, just before the row stops.
    Ref<Node> example;
    std::vector<Ref<frontInfoScript>> objExamples;
  };
  explicit wordGameScript(Setup setup) : ui_(std::move(setup)) {}

  void fn_play() override { fn_startGame(); }

 private:
  void OnAttach() override;
  void OnLateUpdate() override { ui_.arrows->SetActive(ui_.scriptTracking->IsEnabled()); }
  void OnDisable() override;
  void fn_init() override;
  void SetQuestion() override;
  void fn_resetExample();

  void fn_startGame();
  void fn_moveTrap();
  void fn_moveExample();

  Node& Skier() const;
  Node& Handle() const { return ui_.scriptTracking->GetNode(); }
  void Steer();
  void fn_endLineCheck();
  /// Puts the skier, and the handle with him, on the steering point nearest to the handle.
  void fn_isNear();

  void OnCollision(Node& other);
  void Halt();
  Routine CoFall();
  Routine fn_stop();
  Routine fn_answerCheck(std::string example);
  Routine CoFinish();

  Setup ui_;
  Ref<Container::SoundObject> soundObject;
  std::string curAnswer;
};

}  // namespace lyrabee::gameSki
