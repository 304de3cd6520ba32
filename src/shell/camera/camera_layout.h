#pragma once

#include "shell/camera/sticker_camera.h"
#include "shell/camera/sticker_chooser.h"

namespace lyrabee {

/// A camera view that fills the screen. Its sticker is the child "Sticker".
Placed<SongPreform_ARCam> AddStickerCamera(Node& parent, std::string name);

/// The buttons "Choice0" (no sticker) to "Choice7" in a row 1450 wide and 200 high. Keep it out of the
/// subtree that is filmed. An `opener` shows the chosen sticker.
Placed<SongPreform_Popup_Filter> AddStickerChooser(Node& parent, std::string name,
                                                   const SongPreform_ARCam& camera, Ref<Button> opener = {});

}  // namespace lyrabee
