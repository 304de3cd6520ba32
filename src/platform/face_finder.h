#pragma once

#include <memory>
#include <optional>

#include "base/geometry.h"
#include "platform/image.h"

namespace lyrabee::platform {

/// The landmarks that a sticker needs, in image pixels with y down. Left and right are the picture's.
struct Face {
  /// The sides of the face at the height of the eyes: their line gives its tilt and its width.
  Vec2 left_side;
  Vec2 right_side;
  Vec2 left_eye;
  Vec2 right_eye;
};

/// Finds a face that looks into the camera. Slow (it reads its models on first use, and a search takes
/// tens of milliseconds), so use it off the main loop, on one thread at a time.
class FaceFinder {
 public:
  FaceFinder();
  ~FaceFinder();

  /// The biggest roughly upright face that is at least 15% of the picture wide.
  std::optional<Face> Find(const Image& picture);
  /// Looks only around where the face was in the picture before. This is quicker than `Find`, and keeps
  /// up with a head that leans further and further.
  std::optional<Face> Follow(const Image& picture, const Face& before);

 private:
  struct Models;
  Models& LoadedModels();

  std::unique_ptr<Models> models_;
};

}  // namespace lyrabee::platform
