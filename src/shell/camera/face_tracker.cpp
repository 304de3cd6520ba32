/*
 * Follows a face through pictures, one at a time, in the background. A known face is followed from
 * its last place, and a full search runs when there is none or one is due. Callbacks tell of a
 * face, or of nobody after a failed search.
 */
#include "shell/camera/face_tracker.h"

#include "engine/background.h"

namespace lyrabee {
namespace {

using platform::Face;

/// A move of less than this share of the face's width is mostly the detector's tremble.
constexpr float kTremble = 0.04F;
constexpr float kTrembleFollowed = 0.3F;

// For a face 200 wide the limit is 8: if the eyes move 5, the face goes 30% of the way, and if 10,
// all of it.
Face Steadied(const Face& before, const Face& now) {
  const float moved =
      std::max(Distance(before.left_eye, now.left_eye), Distance(before.right_eye, now.right_eye));
  const float share = moved < kTremble * Distance(now.left_side, now.right_side) ? kTrembleFollowed : 1;
  return {Lerp(before.left_side, now.left_side, share), Lerp(before.right_side, now.right_side, share),
          Lerp(before.left_eye, now.left_eye, share), Lerp(before.right_eye, now.right_eye, share)};
}

}  // namespace

void FaceTracker::Track(const platform::Image& picture) {
  if (busy_ || picture == examined_) return;
  busy_ = true;
  examined_ = picture;
  const bool search = std::exchange(search_due_, false) || !face_;
  const auto found = std::make_shared<std::optional<Face>>();
  RunInBackground(
      [finder = finder_, picture, before = face_, search, found] {
        if (search) *found = finder->Find(picture);
        // A search misses a head that leans far, which can still be followed.
        if (!*found && before) *found = finder->Follow(picture, *before);
      },
      {this, [this, found, search, resets = resets_] {
         busy_ = false;
         // A Reset since the start makes this result stale, but `busy_` is cleared either way.
         if (resets == resets_) Report(*found, search);
       }});
}

void FaceTracker::SearchAfresh() {
  search_due_ = true;
  examined_ = {};
}

void FaceTracker::Reset() {
  ++resets_;
  face_.reset();
  SearchAfresh();
}

void FaceTracker::Report(std::optional<Face> found, bool searched) {
  if (found) {
    face_ = face_ ? Steadied(*face_, *found) : *found;
    on_face(*face_);
  } else if (searched) {
    face_.reset();
    on_nobody();
  } else {
    // Losing the trail does not prove that nobody is there, so the next Track searches before
    // on_nobody can be called.
    SearchAfresh();
  }
}

}  // namespace lyrabee
