#pragma once

#include "engine/widgets/picture.h"
#include "platform/audio_clip.h"
#include "shell/camera/sticker_camera.h"
#include "shell/camera/sticker_chooser.h"
#include "signin/profile/profile_pages.h"

// A photo for the avatar's head: taking it, and cutting it out.

namespace lyrabee::Container {

/// Crops the picture that the controller holds, and makes the avatar a photo avatar.
class Container_Panel_Login_Album : public ProfilePage {
 public:
  struct Setup {
    /// Its parent is the holder that the child moves and scales.
    Ref<Picture> spTestImg;
    Ref<Node> objClip;
    /// In the middle of the screen. Its size is that of the crop, and its alpha the mask.
    Ref<Picture> spCaptureArea;
    /// All that the crop may show.
    Ref<Node> CaptureCam;
  };
  explicit Container_Panel_Login_Album(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  /// A quarter turn clockwise.
  void OnClick_Rotate() const;
  void OnClick_Next();

 private:
  Routine CoSave();

  Setup ui_;
};

/// Takes a picture with the sticker camera, which runs only while the page is shown.
class Container_Panel_Login_AR : public ProfilePage {
 public:
  struct Setup {
    Ref<SongPreform_ARCam> webcam;
    /// All that the picture shows.
    Ref<Node> objARGroup;
    Ref<Node> objUIGroup;
    Ref<Node> spWhite;
    Ref<Picture> spCapture;
    Ref<SongPreform_Popup_Filter> Popup_Filter;
    /// Offers to keep the picture, or to take another.
    Ref<Node> objSelectUI;
    AudioClip acShutter;
  };
  explicit Container_Panel_Login_AR(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  void Hide() override;
  void OnClick_Capture() { StartRoutine(CoSave()); }
  void OnClick_Select() { LoginUI->ChangePage(LoginPage::Album); }
  void OnClick_Return() { InitUI(); }
  void OnStartWebcam() const { ui_.webcam->Play(); }
  void OnStopWebcam() const { ui_.webcam->Pause(); }

 protected:
  void OnDisable() override;

 private:
  void InitUI();
  Routine CoSave();

  Setup ui_;
  /// Whether a capture has made the Back button invisible.
  bool back_faded_ = false;
};

}  // namespace lyrabee::Container
