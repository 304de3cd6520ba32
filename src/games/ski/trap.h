#pragma once

#include <vector>

#include "engine/node.h"

namespace lyrabee {
class Picture;
}

namespace lyrabee::gameSki {

inline constexpr int kTrapLanes = 5;

/// An obstacle that waits on the horizon while its warning fills, and then comes down its lane. The lane is
/// its parent, and shows only while the trap is out.
class trapControlScript : public Component {
 public:
  struct Setup {
    /// Of the lane, from 1 on the left.
    int index = 1;
    /// One of them shows at a time.
    std::vector<Ref<Picture>> objTraps;
    /// Fills with the trap, which is too small to notice from afar. Its parent is the whole sign.
    Ref<Picture> warning;
  };
  explicit trapControlScript(Setup setup) : ui_(std::move(setup)) {}

  /// Traps of a greater `depth` draw over the others. `finished` runs when this one has gone by.
  void move(double delayTime, int depth, Action<> finished);
  void stop() { SetPaused(true); }
  void resume() { SetPaused(false); }
  void fn_resetTrap();

 protected:
  void OnAttach() override { fn_resetTrap(); }

 private:
  void Fill(float amount);
  void Approach();
  void SetPaused(bool paused);
  void Finish();

  Setup ui_;
  Ref<Picture> objCurActiveTrap;
  Tween moveID;
  Tween scaleID;
  Action<> finished_;
};

}  // namespace lyrabee::gameSki
