#pragma once

#include "games/stage_template/my_panel_object.h"

namespace lyrabee {

/// What comes before the questions: the title card, which a tap cuts short; the stage's own entrance; the
/// guide, until the stage has been won once; and the start sign. Ending it starts the play panel.
class StageIntro : public MyPanelObject {
 public:
  void Init() override;

 protected:
  struct Style {
    /// The stage is set up once, when the title has gone, and a tap takes the title away without a fade.
    /// Otherwise it is set up before the title, and again at a tap.
    bool sets_up_after_title = false;
    /// The touch blocker is down while the guide shows, and goes up with the tap that closes it.
    bool blocks_after_guide = false;
    /// The waits around the start sign's animation.
    double before_sign = 0.3;
    double after_sign = 0;
  };

  explicit StageIntro(StageParts parts) : MyPanelObject(std::move(parts)) {}
  StageIntro(StageParts parts, Style style) : MyPanelObject(std::move(parts)), style_(style) {}

  /// Puts the stage's scenery back to how a run begins. The music is seen to.
  virtual void SetGameInit() = 0;
  /// The place for an entrance, which must end in `ShowGuide`.
  virtual void OnTitleFinished() { ShowGuide(); }
  /// From the guide to the questions: `CoStartSign`, `ShowControls` and `End`.
  virtual Routine CoPlay();

  /// Starts `CoPlay` when the guide has been tapped away, or at once if it is not due.
  void ShowGuide();
  Routine CoStartSign();
  /// Home, the sound button and the hearts.
  void ShowControls() const;

  void OnUpdate() override;

 private:
  void SetUp();
  void SkipTitle();
  void PassTitle();
  void OnGuideTap();
  void OnGuideClosed();

  Style style_;
  /// False only while the title is there to be skipped.
  bool isStartCheck = true;
};

}  // namespace lyrabee
