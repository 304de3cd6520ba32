#pragma once

#include <array>

#include "engine/art.h"
#include "shell/overlay/panels.h"

namespace lyrabee {
class Button;
class Label;
}  // namespace lyrabee

namespace lyrabee::Container {

/// Keeps young children out of the grown-ups' screens with a sum, to be typed on shuffled keys.
class Container_Popup_Lock : public UIPanelObject {
 public:
  static constexpr int kDigitCount = 10;

  struct Setup {
    Ref<Label> txtQuestion;
    Ref<Label> txtAnswer;
    /// Each has a `Picture` on or below it, for its digit.
    std::array<Ref<Button>, kDigitCount> arNumButtons;
    std::array<Art, kDigitCount> arNumSprites;
  };
  explicit Container_Popup_Lock(Setup setup) : ui_(std::move(setup)) {}

  void Init() override;
  using UIPanelObject::Show;
  void Show(Action<> onFinish);
  /// Closes the lock without running the action.
  void Hide() override;

  void SetQuestion();
  void OnClick_Num(int num);
  void OnClick_Delete();
  void OnClick_Next();

 private:
  void ClearAnswer();

  Setup ui_;
  int QuestionNum = 0;
  int AnserNum = 0;
  Action<> OnFinish;
};

}  // namespace lyrabee::Container
