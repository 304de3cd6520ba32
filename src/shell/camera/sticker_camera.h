#pragma once

#include "engine/widgets/picture.h"
#include "shell/camera/camera_feed.h"
#include "shell/camera/face_tracker.h"

namespace lyrabee {

/// What sits on the child's face. Its children are the stickers, drawn for a face as wide as its node. Its
/// parent's origin is the middle of a camera view that fills the screen.
class SongPreform_ARObject : public Component {
 public:
  void Init(float _scale_x, float _scale_y);
  /// Shows that sticker alone; none for -1.
  void ChangeItem(int index) const;
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  /// Places, turns and scales the sticker.
  void UpdateTrans(const platform::Face& points) const;
  /// Ignores small changes, which would make the sticker shiver.
  void UpdateScale(float scale) const;

  /// Design pixels for each pixel of the camera's picture.
  float scale_x = 1;
  float scale_y = 1;
};

/// Shows the front camera and keeps a sticker on the face in it. The camera runs only while the view is
/// shown. `AddStickerCamera` (camera_layout.h) builds one.
class SongPreform_ARCam : public Component {
 public:
  struct Setup {
    Ref<SongPreform_ARObject> head;
    Ref<Picture> uiTex;
    Ref<CameraFeed> webCamTextureToMatHelper;
    /// Stands in for the picture on a device without a camera.
    Art no_camera;
  };
  explicit SongPreform_ARCam(Setup setup);

  void Play();
  void Pause();
  void Stop() const { webCamTextureToMatHelper->Stop(); }
  /// Hides the sticker until a face is found again.
  void TrackerReset();

  const Ref<SongPreform_ARObject> head;

 private:
  void OnWebCamTextureToMatHelperInitialized(Vec2 picture_size);
  void OnWebCamTextureToMatHelperDisposed();
  void OnWebCamTextureToMatHelperErrorOccurred();
  void OnPicture(const platform::Image& picture);
  void OnFace(const platform::Face& face) const;

  Ref<Picture> uiTex;
  Ref<CameraFeed> webCamTextureToMatHelper;
  Art no_camera_;
  FaceTracker faceTracker;
  /// Frame time of the camera's pictures since the face was last searched for.
  float fResetTime = 0;
};

}  // namespace lyrabee
