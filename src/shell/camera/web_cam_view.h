#pragma once

#include "shell/camera/camera_feed.h"

namespace lyrabee {

/// Shows the front camera, without stickers, in the `Picture` on its node. It is stopped until it is started.
class WebCamScript : public Component {
 public:
  void StartToggle();
  /// Always opens the camera afresh.
  void StartWebCam();
  void StopWebCam();
  void Pause() const;
  bool IsPlaying() const { return web_cam_ && web_cam_->IsPlaying(); }
  /// A new feed of the view's size.
  CameraFeed& GetFaceCam() const;
  /// Null while stopped.
  CameraFeed* WebCamTex() const { return web_cam_.Get(); }

 private:
  void ShowPicture(const platform::Image& picture) const;

  Ref<CameraFeed> web_cam_;
};

}  // namespace lyrabee
