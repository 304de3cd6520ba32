#pragma once

#include "core/media/sound_manager.h"
#include "engine/widgets/scroll_view.h"
#include "shell/camera/sticker_chooser.h"
#include "song/performance/choice_row.h"
#include "song/performance/performance.h"

// The pages of the two set-up panels. Each writes a choice into the controller the moment it is made.

namespace lyrabee::SongPreform {

/// Lets a page's layout settle before it is arranged.
inline constexpr double kPageSettleSeconds = 0.03;

/// The sticker page.
class SongPreform_Setting_AR : public UIPanelObject {
 public:
  struct Setup {
    Ref<SongPreform_Popup_Filter> PopupFilter;
    /// The camera view, which the recording shares.
    Ref<Node> objARGroup;
    Ref<SongPreform_UI> SongUI;
  };
  explicit SongPreform_Setting_AR(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  void Hide() override;
  void ChangedFilter(int index) const { ui_.SongUI->AR_Index = index; }

 private:
  Setup ui_;
};

/// One avatar's button. Its `SongAvatarType` is also the lesson level that opens it.
class SongPreform_Setting_Avatar_Item : public Component {
 public:
  struct Setup {
    /// Shows in place of `objFigure`.
    Ref<Node> objLock;
    Ref<Node> objFigure;
    Ref<Label> txtTooltip;
    Ref<Button> btnAvatar;
  };
  explicit SongPreform_Setting_Avatar_Item(Setup setup) : ui_(std::move(setup)) {}

  void Init(SongAvatarType avatar_type, Action<SongAvatarType> onClick);
  void Enable() const;
  void Disable() const { ui_.btnAvatar->SetEnabled(false); }
  void OnClick_Avatar() const;

 private:
  Setup ui_;
  SongAvatarType Avatar_Type = SongAvatarType::End;
  Action<SongAvatarType> OnClick;
};

class SongPreform_Setting_Avatar : public UIPanelObject {
 public:
  struct Setup {
    /// The items, by `SongAvatarType`, and the light on the chosen one.
    ChoiceRow trItems;
    Ref<SongPreform_UI> SongUI;
  };
  explicit SongPreform_Setting_Avatar(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  void SelectAvatar(SongAvatarType avatar_type) const;

 private:
  Setup ui_;
  std::vector<Ref<SongPreform_Setting_Avatar_Item>> arItems;
};

/// One background. Its position is also the lesson level that opens it.
class SongPreform_Setting_BG_Item : public Component {
 public:
  struct Setup {
    Ref<Node> objLock;
    Ref<Label> txtTooltip;
    Ref<Button> btnBG;
    Ref<Node> objSelected;
  };
  explicit SongPreform_Setting_BG_Item(Setup setup) : ui_(std::move(setup)) {}

  void Init(int index);
  void OnCenter() const { ShowSelected(true); }
  void OutCenter() const { ShowSelected(false); }

  bool IsLock = false;
  int BG_Index = 0;

 private:
  void ShowSelected(bool selected) const;

  Setup ui_;
};

/// The backgrounds, in a view that pages: the one in the middle is the choice, unless it is locked.
class SongPreform_Setting_BG : public UIPanelObject {
 public:
  struct Setup {
    /// The children of its node are the items.
    Ref<CenterOnChild> trItems;
    Ref<SongPreform_UI> SongUI;
  };
  explicit SongPreform_Setting_BG(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  void CenterOn(Node& obj) const;

 private:
  Setup ui_;
  std::vector<Ref<SongPreform_Setting_BG_Item>> arItems;
};

/// Offers the genres of the lesson's song, and plays the chosen one.
class SongPreform_Setting_Genre : public UIPanelObject {
 public:
  struct Setup {
    /// A button for each `SongType`, and the light on the chosen one.
    ChoiceRow arButtons;
    /// Lights a button up, or greys it.
    std::function<void(Node& button, bool chosen)> dress;
    Ref<SongPreform_UI> SongUI;
  };
  explicit SongPreform_Setting_Genre(Setup setup) : ui_(std::move(setup)) {}

  using UIPanelObject::Init;
  void Init(const std::vector<SongType>& typeList);
  void Show() override;
  void Hide() override;
  void ChangeType(SongType type);

 private:
  void StopSong();

  Setup ui_;
  SongType CurType = SongType::End;
  Ref<Container::SoundObject> sdSong;
};

}  // namespace lyrabee::SongPreform
