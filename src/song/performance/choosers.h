#pragma once

#include "song/performance/dance_page.h"

// Small popups for changing a choice without going through the set-up pages. The scene holds them, but has no
// buttons that open them.

namespace lyrabee::SongPreform {

/// A popup that switches the button that opened it off for as long as it is open.
class Chooser : public UIPanelObject {
 public:
  void Show() override;
  void Hide() override;

  /// Optional.
  Ref<Button> opener;
};

class SongPreform_SongType : public Chooser {
 public:
  explicit SongPreform_SongType(ChoiceRow genres) : arButtons(std::move(genres)) {}

  using Chooser::Init;
  void Init(const std::vector<SongType>& typeList, Action<int> onClick);
  /// Reports the current genre again, if there is one.
  void Show() override;
  void Hide() override;
  void ChangeType(SongType type);

  Action<> OnHide;

 private:
  ChoiceRow arButtons;
  Action<int> on_click_;
  SongType CurType = SongType::End;
};

class SongPreform_Popup_Avatar : public Chooser {
 public:
  explicit SongPreform_Popup_Avatar(ChoiceRow avatars) : arButtons(std::move(avatars)) {}

  using Chooser::Init;
  /// The actions of earlier calls stay.
  void Init(const Action<int>& onClick) const { arButtons.BindAlso(onClick); }
  void ChangeAvatar(SongAvatarType type) const { arButtons.Select(static_cast<int>(type)); }

 private:
  ChoiceRow arButtons;
};

class SongPreform_Popup_Stage : public Chooser {
 public:
  struct Setup {
    ChoiceRow arButtons;
    /// Where the chosen stage is put up.
    Ref<Node> spStage;
    /// One for each button.
    std::vector<Template> arStageImg;
  };
  explicit SongPreform_Popup_Stage(Setup setup) : ui_(std::move(setup)) {}

  /// The first call puts up a stage at random; later ones do nothing.
  void Init() override;
  void OnClick_Stage(int index) const;

 private:
  Setup ui_;
  bool bound_ = false;
};

/// A tile of the dance editor: the dance of one measure, which its arrows turn through A to D.
class SongPreform_Dance_Item : public Component {
 public:
  struct Setup {
    Ref<DanceDummy> aniDummy;
    Ref<Label> txtDanceNum;
    Ref<Label> txtListNum;
    /// Between this tile and the one before.
    Ref<Node> objLine;
  };
  explicit SongPreform_Dance_Item(Setup setup) : ui_(std::move(setup)) {}

  /// `onChange` takes the measure and its dance. It is not told the first one.
  void Init(int index, int measure_index, const Template& runAni, SongDanceType dance_type,
            Action<int, SongDanceType> onChange);
  void ChangeDance(int dance_type);
  void OnClick_Right() { ChangeDance(static_cast<int>(DanceType) + 1); }
  void OnClick_Left() { ChangeDance(static_cast<int>(DanceType) - 1); }
  void LineActive(bool active) const { ui_.objLine->SetActive(active); }

 private:
  Setup ui_;
  int MeasureIndex = 0;
  SongDanceType DanceType = SongDanceType::Dance_1;
  Action<int, SongDanceType> OnChange;
};

/// Edits a copy of the avatar's dance plan, four sung measures at a time. Only Check hands it over.
class SongPreform_Popup_Dance : public Chooser {
 public:
  struct Setup {
    Ref<Grid> gridGroup;
    Ref<SongPreform_Character> Character;
    Ref<Node> btnRight;
    Ref<Node> btnLeft;
  };
  explicit SongPreform_Popup_Dance(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  void Init() override;
  void UpdateItem(int front_index);
  void ChangeDance(int index, SongDanceType dance_type) { arDanceList.at(index) = dance_type; }
  void OnClick_Check();
  void OnClick_Right() { UpdateItem(CurFrontIndex + 1); }
  void OnClick_Left() { UpdateItem(CurFrontIndex - 1); }

 private:
  int TileCount() const { return ui_.gridGroup->GetNode().ChildCount(); }
  SongPreform_Dance_Item& Tile(int index) const;

  Setup ui_;
  std::vector<SongDanceType> arDanceList;
  int MaxItem = 0;
  int CurFrontIndex = 0;
};

}  // namespace lyrabee::SongPreform
