/*
 * Declares the builders that `PopupManager` opens its popups with; each returns a reference that
 * is good only until the popup closes and destroys its node, so it should not be kept.
 */
#pragma once

#include "shell/overlay/popup_choice.h"
#include "shell/overlay/popup_lock.h"
#include "shell/overlay/popup_messages.h"

// Each builds one popup on `layer`, hidden until its `Show`.

namespace lyrabee::Container {

Container_Popup_OK& AddOkPopup(Node& layer);
Container_Popup_Choice& AddChoicePopup(Node& layer);
Container_Popup_Choice& AddPushAgreePopup(Node& layer);
// `permission` picks only the emblem here; `Show` has to be given the same one for the text and
// the request.
Container_Popup_Permission& AddPermissionPopup(Node& layer, PermissionType permission);
Container_Popup_OK& AddPermissionGuidePopup(Node& layer);
Container_Popup_Message& AddMessagePopup(Node& layer);
Container_Popup_ErrorMessage& AddErrorPopup(Node& layer);
Container_Popup_Notice& AddNoticePopup(Node& layer);
Container_Popup_Lock& AddLockPopup(Node& layer);

}  // namespace lyrabee::Container
