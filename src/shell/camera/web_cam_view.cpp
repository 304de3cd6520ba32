/*
 * Opens a camera feed on a child node when asked and passes its pictures to the Picture beside
 * this component.
 */
#include "shell/camera/web_cam_view.h"

#include "engine/widgets/picture.h"

namespace lyrabee {

void WebCamScript::StartToggle() {
  if (web_cam_) {
    StopWebCam();
  } else {
    StartWebCam();
  }
}

void WebCamScript::StartWebCam() {
  StopWebCam();
  web_cam_ = GetFaceCam();
  web_cam_->on_picture = {this, &WebCamScript::ShowPicture};
}

void WebCamScript::StopWebCam() {
  // Clears web_cam_ before the feed is stopped, so that whatever Stop sets off already finds this
  // view stopped.
  if (const Ref<CameraFeed> feed = std::exchange(web_cam_, nullptr)) {
    feed->Stop();
    feed->GetNode().Destroy();
  }
  ShowPicture({});
}

void WebCamScript::Pause() const {
  if (web_cam_) web_cam_->Pause();
}

CameraFeed& WebCamScript::GetFaceCam() const {
  return GetNode().Add<CameraFeed>("Feed", {.size = GetNode().Size()});
}

void WebCamScript::ShowPicture(const platform::Image& picture) const {
  GetNode().Get<Picture>()->SetArt(picture);
}

}  // namespace lyrabee
