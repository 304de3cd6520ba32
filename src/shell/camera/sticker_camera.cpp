/*
 * Shows each camera picture and moves a sticker to the face that the tracker finds in it. The
 * constructor binds the feed's and the tracker's actions: pictures go to the tracker and the
 * screen, and faces come back to place the sticker. Init must have set the ratio of view to
 * picture by then, which happens when the feed reports its picture size. Starting, pausing and
 * losing the camera all reset the tracker.
 */
#include "shell/camera/sticker_camera.h"

#include "base/log.h"
#include "engine/time.h"
#include "shell/overlay/panels.h"

namespace lyrabee {
namespace {

constexpr float kSmallestScaleChange = 0.05F;
constexpr float kSearchAfreshSeconds = 1;

}  // namespace

void SongPreform_ARObject::Init(float _scale_x, float _scale_y) {
  scale_x = _scale_x;
  scale_y = _scale_y;
}

void SongPreform_ARObject::ChangeItem(int index) const { ShowOnly(GetNode().Children(), index); }

void SongPreform_ARObject::UpdateTrans(const platform::Face& points) const {
  const Vec2 to_view{scale_x, scale_y};
  const Vec2 middle = Lerp(points.left_eye, points.right_eye, 0.5F) * to_view;
  // The picture counts y down from its top left, the node counts y up from the middle.
  GetNode().SetPosition({middle.x - kDesignSize.x / 2, kDesignSize.y / 2 - middle.y});

  // The flip makes y point up. The angle stays within 90 degrees either way, and two equal points,
  // which would give 0 / 0, leave it at 0.
  const Vec2 across = (points.left_side - points.right_side) * Vec2{1, -1};
  GetNode().SetRotation(across == Vec2{} ? 0 : Degrees(std::atan(across.y / across.x)));
  UpdateScale((across * to_view).Length() / GetNode().Size().x);
}

void SongPreform_ARObject::UpdateScale(float scale) const {
  // Compared with the scale in use, so slow growth adds up: from 1, a 1.04 is ignored and a 1.06
  // applied.
  if (std::abs(scale - GetNode().Scale().x) >= kSmallestScaleChange) GetNode().SetScale(scale);
}

SongPreform_ARCam::SongPreform_ARCam(Setup setup)
    : head(std::move(setup.head)),
      uiTex(std::move(setup.uiTex)),
      webCamTextureToMatHelper(std::move(setup.webCamTextureToMatHelper)),
      no_camera_(std::move(setup.no_camera)) {
  CameraFeed& feed = *webCamTextureToMatHelper;
  feed.on_initialized = {this, &SongPreform_ARCam::OnWebCamTextureToMatHelperInitialized};
  feed.on_disposed = {this, &SongPreform_ARCam::OnWebCamTextureToMatHelperDisposed};
  feed.on_error = {this, &SongPreform_ARCam::OnWebCamTextureToMatHelperErrorOccurred};
  feed.on_picture = {this, &SongPreform_ARCam::OnPicture};
  faceTracker.on_face = {this, &SongPreform_ARCam::OnFace};
  faceTracker.on_nobody = {head, &SongPreform_ARObject::Hide};
}

void SongPreform_ARCam::Play() {
  TrackerReset();
  webCamTextureToMatHelper->Play();
}

void SongPreform_ARCam::Pause() {
  TrackerReset();
  webCamTextureToMatHelper->Pause();
}

void SongPreform_ARCam::TrackerReset() {
  // An answer still on its way would show the sticker again after it is hidden.
  faceTracker.Reset();
  head->Hide();
}

void SongPreform_ARCam::OnWebCamTextureToMatHelperInitialized(Vec2 picture_size) {
  log::Info("OnWebCamTextureToMatHelperInitialized");
  const Vec2 view = uiTex->GetNode().Size();
  head->Init(view.x / picture_size.x, view.y / picture_size.y);
  TrackerReset();
}

void SongPreform_ARCam::OnWebCamTextureToMatHelperDisposed() {
  TrackerReset();
  uiTex->SetArt(no_camera_);
}

void SongPreform_ARCam::OnWebCamTextureToMatHelperErrorOccurred() { OnWebCamTextureToMatHelperDisposed(); }

void SongPreform_ARCam::OnPicture(const platform::Image& picture) {
  fResetTime += Time::Delta();
  if (fResetTime > kSearchAfreshSeconds) {
    fResetTime = 0;
    // The sticker keeps its place until the search answers, or it would blink.
    faceTracker.SearchAfresh();
  }
  // Follows SearchAfresh, so that this picture can already be the one searched whole.
  faceTracker.Track(picture);
  uiTex->SetArt(picture);
}

void SongPreform_ARCam::OnFace(const platform::Face& face) const {
  head->Show();
  head->UpdateTrans(face);
}

}  // namespace lyrabee
