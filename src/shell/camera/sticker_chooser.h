#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "shell/overlay/panels.h"

namespace lyrabee {

class SongPreform_ARObject;

/// The row of sticker buttons. Button 0 means no sticker, and button n sticker n - 1. `AddStickerChooser`
/// (camera_layout.h) builds one.
class SongPreform_Popup_Filter : public UIPanelObject {
 public:
  struct Setup {
    Ref<Node> gridGroup;
    Ref<SongPreform_ARObject> ARFilter;
    /// The ring around the chosen button.
    Ref<Node> trSelRound;
    /// Optional: the picture button that opens the chooser.
    Ref<Button> btnFilter;
    /// Whether that button shows the chosen sticker.
    bool IsSwapButtonImg = false;
  };
  explicit SongPreform_Popup_Filter(Setup setup) : ui_(std::move(setup)) {}

  /// The first call binds the buttons and chooses no sticker; later ones change nothing.
  void Init() override;
  void Show() override;
  void Hide() override;
  void OnClick_Filter(int index);

  /// Told the chosen button's index.
  Action<int> OnSelect;

 private:
  Setup ui_;
  std::vector<Ref<Button>> arButtons;
  bool IsInit = false;
};

}  // namespace lyrabee
