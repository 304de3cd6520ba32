#pragma once

#include "engine/widgets/picture.h"
#include "song/performance/choice_row.h"
#include "song/performance/performance.h"

namespace lyrabee::SongPreform {

/// The indices of the sung measures, as far as there is room for them.
std::vector<int> SungMeasures(const std::vector<Container::SongMeasureInfo>& measures, int most);

/// A small figure that shows a dance. It stands on its node's position.
class DanceDummy : public Component {
 public:
  /// Replaces the figure with one of that template.
  void Dress(const Template& runAni);
  void Dance(SongDanceType dance) const;

 private:
  Ref<Animator> figure_;
};

/// The preview of one of the four dances, on the button that picks it.
class SongPreform_Setting_Dance_Item : public Component {
 public:
  struct Setup {
    Ref<DanceDummy> aniDummy;
    Ref<Button> btnDance;
  };
  explicit SongPreform_Setting_Dance_Item(Setup setup) : ui_(std::move(setup)) {}

  void Init(int index, const Template& runAni, const Action<SongDanceType>& onChange);
  void Enable(bool isEnable) const { ui_.btnDance->SetEnabled(isEnable); }

 private:
  Setup ui_;
};

/// The child picks a dance for each sung measure in turn. The last pick opens the recording.
class SongPreform_Setting_Dance : public UIPanelObject {
 public:
  struct NumberButton {
    Ref<Button> button;
    Ref<Picture> body;
    Ref<Label> number;
    /// Shows on the measure that is being edited.
    Ref<Node> selection;
  };
  struct Setup {
    Ref<Grid> gridGroup;
    std::vector<NumberButton> arBtnItems;
    /// The previews, and the line under the current measure's dance.
    ChoiceRow trDanceGroup;
    /// The body of a number whose dance has been picked.
    Art spSelected;
    Ref<SongPreform_UI> SongUI;
  };
  explicit SongPreform_Setting_Dance(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  void Init() override;
  void OnSelectNum(int index, int measure_index);
  void RefreshDanceItem() const;
  void OnSelectDance(SongDanceType dance_type);

 private:
  int MaxCount() const { return static_cast<int>(measures_.size()); }

  Setup ui_;
  /// The measure of each number button in use.
  std::vector<int> measures_;
  int MeasureIndex = 0;
  int CurPage = 0;
};

}  // namespace lyrabee::SongPreform
