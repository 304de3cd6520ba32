#pragma once

#include <string>

#include "core/account/shell_types.h"
#include "engine/node.h"

namespace lyrabee {
class Label;
}

namespace lyrabee::Container {

/// A question that slides in and stops the game's time until it is answered. It moves on unscaled time, so
/// that it also arrives while another one has stopped the game.
class Container_Popup_Choice : public Component {
 public:
  struct Setup {
    /// May be null, when the layout brings its own text.
    Ref<Label> txtComment;
    Ref<Node> objBoard;
    Ref<Node> objDim;
  };
  explicit Container_Popup_Choice(Setup setup) : ui_(std::move(setup)) {}

  void Show(const std::string& stComment, Action<PopupResult> callback);
  /// Ignored while the board moves, so that a double press gives one answer.
  void Hide(PopupResult result);

  virtual void OnClick_OK() { Hide(PopupResult::OK); }
  void OnClick_Cancle() { Hide(PopupResult::Cancle); }
  void OnClick_Close() { Hide(PopupResult::Close); }

 protected:
  bool IsMoveing = false;

 private:
  Routine CoShow();
  Routine CoHide(PopupResult result);

  Setup ui_;
  Action<PopupResult> OnCallback;
  float oriPos_Y = 0;
};

/// Differs from a choice only in its layout, which has no second button.
using Container_Popup_OK = Container_Popup_Choice;

/// Says why the app wants a permission; its OK then asks the device.
class Container_Popup_Permission : public Container_Popup_Choice {
 public:
  using Container_Popup_Choice::Container_Popup_Choice;

  void Show(PermissionType permission, Action<PopupResult> callback);
  void OnClick_OK() override;

 private:
  void OnDeniedForGood();

  PermissionType Per_Type = PermissionType::Camera;
};

}  // namespace lyrabee::Container
