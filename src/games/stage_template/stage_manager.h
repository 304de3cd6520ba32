#pragma once

#include <array>

#include "core/account/global.h"
#include "engine/node.h"

namespace lyrabee {

/// The roots of a game's sound, word and sentence stage.
using StageRoots = std::array<Ref<Node>, GLOBAL::GAME_STAGE_COUNT>;

/// Shows one stage of a game at a time, beginning with the one that the child has reached. The roots must
/// start hidden, because a stage reports its start to the server as soon as it is shown.
class StageManager : public Component {
 public:
  struct Setup {
    StageRoots stages;
    /// Black, and over everything else in the scene.
    Ref<Node> fadeIMG;
  };

  explicit StageManager(Setup setup) : ui_(std::move(setup)) {}

  /// `stageNum` counts from 0.
  void ChangeStage(int stageNum);
  /// Fades to black and back, and runs the action while nothing can be seen.
  void RePlayGame(Action<> rePlayCallBack);

 protected:
  void OnStart() override;

 private:
  Routine CoSetFade(Action<> rePlayCallBack);

  Setup ui_;
  int currentStagesNum = 0;
};

/// A plainer switcher, for roots that are all hidden until they are asked for.
class StageSceneManager : public Component {
 public:
  explicit StageSceneManager(StageRoots roots) : stages(std::move(roots)) {}

  void ChangeStage(int stageNum);

 private:
  StageRoots stages;
  Ref<Node> currentStages;
};

}  // namespace lyrabee
