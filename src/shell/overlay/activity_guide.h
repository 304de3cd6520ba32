#pragma once

#include <vector>

#include "engine/node.h"

namespace lyrabee {

/// A how-to overlay with one page for each stage. `AddActivityGuide` (how_to.h) builds one.
class ActivityGuide : public Component {
 public:
  struct Setup {
    std::vector<Ref<Node>> arStageGuide;
  };
  explicit ActivityGuide(Setup setup) : ui_(std::move(setup)) {}

  /// `stage` counts from 1. For a stage beyond the pages nothing happens, and `onFinish` never runs.
  void Show(int stage, Action<> onFinish);
  void OnClick_Close();

 private:
  Setup ui_;
  Action<> OnFinish;
};

}  // namespace lyrabee
