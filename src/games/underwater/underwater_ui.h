#pragma once

#include <array>

#include "engine/node.h"

namespace lyrabee::UnderWater {

class UnderWater_Panel;

enum class UnderWater_Stage { Intro, Bubble, Tube, End };

/// Switches between the dive and the levels, and carries the level from one to the next.
class UnderWater_UI : public Component {
 public:
  struct Setup {
    /// By `UnderWater_Stage`.
    std::array<Ref<UnderWater_Panel>, static_cast<int>(UnderWater_Stage::End)> arPanels;
  };
  explicit UnderWater_UI(Setup setup) : ui_(std::move(setup)) {}

  void ChangeStage(UnderWater_Stage state);
  /// Dives into that level.
  void ChangeLevel(int level);

  /// Where the two buttons of a result popup lead, after a win as after a loss.
  Action<> Retry();
  Action<> Next();

 protected:
  void OnStart() override;

 private:
  void OnPanelEnd(UnderWater_Stage state);
  bool IsLastLevel() const;

  Setup ui_;
  int CurLevel = 1;
};

}  // namespace lyrabee::UnderWater
