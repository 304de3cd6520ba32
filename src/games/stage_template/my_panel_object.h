#pragma once

#include "core/account/global.h"
#include "engine/node.h"
#include "shell/overlay/panels.h"

namespace lyrabee {

class ActionSoundManager;
class ActivityGameTitle;
class ActivityGuide;
class Animator;
class Button;
class StageManager;

/// Which stage a panel belongs to.
struct StageId {
  ActCode game{};
  /// 1 is the sound stage, 2 the word stage, 3 the sentence stage.
  int number = 1;
  Ref<StageManager> sManager;
};

/// What every stage has, and its two panels share. `AddStageParts` (stage_layout.h) builds it.
struct StageParts {
  StageId id;
  Ref<ActionSoundManager> actionSoundManager;
  /// Plays the question again. Null in a stage whose question is read.
  Ref<Button> soundBTN;
  /// Swallows the presses on the stage and on its sound button while it is shown.
  Ref<Node> noneTouchZone;
  Ref<ActivityGameTitle> gameTitleScript;
  Ref<ActivityGuide> guide;
  /// The sign that counts down to the start.
  Ref<Animator> startIMG;
  /// What the idle hint demonstrates.
  Template affordance;
  /// Where praise and "try again" appear, and how large.
  Vec2 feedback_place;
  float feedback_scale = 1;
};

/// The base of a stage's intro panel and play panel. Both stay active for as long as their stage is shown.
class MyPanelObject : public ActivityPanelObject {
 protected:
  explicit MyPanelObject(StageParts parts) : parts(std::move(parts)) {}

  /// Plays the question's clip behind the touch blocker; a panel that asks nothing has none.
  virtual Routine CoRePlaySound() { co_return; }

  /// The stage has not been won yet.
  bool IsGuideDue() const;
  void PlaySound(std::string_view name, Action<> then = {}) const;
  void BlockTouches(bool blocked) const { parts.noneTouchZone->SetActive(blocked); }
  void ShowSoundButton(bool shown) const;
  /// Brings up the six hearts, unless this run of the stage has them already.
  static void ShowHearts();

  const StageParts parts;
};

}  // namespace lyrabee
