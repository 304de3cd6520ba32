#pragma once

#include <memory>
#include <optional>

#include "engine/action.h"
#include "platform/face_finder.h"
#include "platform/image.h"

namespace lyrabee {

/// Finds a face in a stream of pictures and follows it, off the main loop. Pictures that arrive while it
/// works are passed over.
class FaceTracker : public Object {
 public:
  void Track(const platform::Image& picture);
  /// Searches the whole of the next picture, in case it has been following the wrong thing.
  void SearchAfresh();
  /// Forgets the face, and drops an answer that is still to come.
  void Reset();

  Action<const platform::Face&> on_face;
  /// A search has found nobody. A face that only slips away for a moment is not reported.
  Action<> on_nobody;

 private:
  void Report(std::optional<platform::Face> found, bool searched);

  std::shared_ptr<platform::FaceFinder> finder_ = std::make_shared<platform::FaceFinder>();
  std::optional<platform::Face> face_;
  platform::Image examined_;
  int resets_ = 0;
  bool search_due_ = false;
  bool busy_ = false;
};

}  // namespace lyrabee
