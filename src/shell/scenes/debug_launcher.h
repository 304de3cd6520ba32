#pragma once

#include <string>

#include "core/account/global.h"
#include "shell/overlay/panels.h"

namespace lyrabee {
class Label;
}

namespace lyrabee::Container {

/// Lets a developer start any activity with any lesson, past the maps and the order of study.
class Container_Panel_Test : public UIPanelObject {
 public:
  struct Setup {
    Ref<Label> txtStep;
    Ref<Label> txtLesson;
  };
  explicit Container_Panel_Test(Setup setup) : ui_(std::move(setup)) {}

  /// The choosers' entries read "Step 2" and "Lesson 14".
  void OnStepSelect(const std::string& strStep);
  void OnLessonSelect(const std::string& strLesson);
  /// Moves a chooser on by that many entries, round and round.
  void TurnStep(int by);
  void TurnLesson(int by);

  /// Downloads the lesson first if need be.
  void OnSelectAct(ActCode actCode);
  void StartActivity(ActCode actCode);

 protected:
  void OnStart() override;

 private:
  Setup ui_;
  int CurStep = 1;
  int CurLesson = 1;
};

void BuildDebugLauncher(Node& root);

}  // namespace lyrabee::Container
