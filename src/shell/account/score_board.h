#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "shell/scenes/main_panel.h"

namespace lyrabee::Container {

/// One lesson's cell. It can be pressed once the lesson has earned points.
class Container_ScoreItem : public Component {
 public:
  struct Setup {
    Ref<Label> txtNum;
    Ref<Button> btnItem;
    Ref<Label> txtScore;
    /// The honey that fills a cell with points.
    Ref<Node> objEarned;
  };

  explicit Container_ScoreItem(Setup setup) : ui_(std::move(setup)) {}

  /// `callback` receives the lesson.
  void Init(int step, int lesson, Action<int> callback);

 private:
  void OnClickButton() { BtnCallback(LessonNum); }

  Setup ui_;
  int LessonNum = 0;
  Action<int> BtnCallback;
};

/// The cells of one step, which are below its node.
class Container_ScoreTab : public Component {
 public:
  explicit Container_ScoreTab(ScrollView& view) : scorllview(view) {}

  /// `callback` receives step and lesson.
  void Init(int step, Action<int, int> callback);

 protected:
  void OnEnable() override { scorllview->ResetPosition(); }

 private:
  void OnShowDetail(int lesson) { Callback_Detail(StepNum, lesson); }

  Ref<ScrollView> scorllview;
  int StepNum = 0;
  Action<int, int> Callback_Detail;
};

/// The points and completions of one lesson's activities. It ignores its buttons while it slides.
class Container_ScoreDetail : public UIPanelObject {
 public:
  struct Setup {
    Ref<Node> objPopup;
    Ref<Label> txtStep;
    Ref<Label> txtLesson;
    /// These two by `ActivityIndex`.
    std::vector<Ref<Label>> arPointLabel;
    std::vector<Ref<Label>> arClearLabel;
  };

  explicit Container_ScoreDetail(Setup setup) : ui_(std::move(setup)), oriPos_Y(ui_.objPopup->Y()) {}

  void Init() override;
  void Show(int step, int lesson);
  /// Slides out.
  void Hide() override;
  /// Goes at once, even in the middle of a slide.
  void Dismiss();
  void OnGoAct();

  Ref<Container_Panel_Main> MainUI;

 private:
  using UIPanelObject::Show;

  Routine CoSlideIn();
  Routine CoSlideOut();
  void Wobble(double delay);

  Setup ui_;
  float oriPos_Y;
  int StepNum = 0;
  int LessonNum = 0;
  bool IsMotion = false;
};

/// The points of every lesson, and the way on from the last one studied. Back returns to where it was
/// opened from.
class Container_ScoreBord : public Container_Main_Screen {
 public:
  struct Setup {
    Ref<Label> txtScore;
    /// In whole percent.
    Ref<Label> txtProgress;
    Ref<Slider> barProgress;
    Ref<Label> txtStep;
    Ref<Label> txtLesson;
    std::vector<Ref<Container_ScoreTab>> arScoreTab;
    Ref<Container_ScoreDetail> objDetailPopup;
  };

  explicit Container_ScoreBord(Setup setup) : ui_(std::move(setup)) {}

  void Init() override;
  void Show() override;
  void OnShowDetail(int step, int lesson) { ui_.objDetailPopup->Show(step, lesson); }
  void OnNowPlay();
  void OnClick_Back();

 private:
  Setup ui_;
  int laststep = 1;
  int lastLesson = 1;
};

}  // namespace lyrabee::Container
