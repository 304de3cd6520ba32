#pragma once

#include <vector>

#include "engine/node.h"

namespace lyrabee::gameSki {

/// After a stage: the podium, or the ambulance.
class gameEndScript : public Component {
 public:
  /// The lists have an entry for each stage.
  struct Setup {
    Ref<Node> tfComplete;
    Ref<Node> objSpotlight;
    std::vector<Ref<Node>> completeCharacterList;
    Ref<Node> tfFail;
    std::vector<Ref<Node>> failBgs;
    std::vector<Ref<Node>> failCharacterList;
    /// Stands where it is to stop.
    Ref<Node> objAmbulance;
    Ref<Node> objFade;
  };
  explicit gameEndScript(Setup setup)
      : ui_(std::move(setup)), ambulanceStartPos(ui_.objAmbulance->Position()) {}

  /// Takes 4.5 s, and leaves the screen up.
  Routine fn_show(int stage, bool isComplete);
  void fn_hide();

 private:
  void fn_init(int stage);
  Routine CoComplete();
  Routine CoFail(int stage);

  Setup ui_;
  Vec2 ambulanceStartPos;
};

}  // namespace lyrabee::gameSki
