#pragma once

#include <string>

#include "core/content/movie_control.h"

namespace lyrabee {

/// The front of a video screen: opens a video with its captions, and ends it, once, a moment before its end.
class MoviePlayManager : public Component {
 public:
  struct Setup {
    /// The player and the caption view are the bar's.
    Ref<MovieControl> obj_controls;
  };
  explicit MoviePlayManager(Setup setup);

  /// `moviePath` is a path or a "file://" address; `smiPath` may be empty. False when the video cannot be
  /// played, in which case it never finishes either.
  bool loadVideoWithUrl(const std::string& moviePath, const std::string& smiPath, bool isAutoStart);
  bool openVideo(const std::string& url, bool isAutoStart);
  void SetFinishEvent(Action<> call_finish) { obj_controls->Finish = std::move(call_finish); }
  void SetCaptionType(Caption_type eType);

  Ref<MovieControl> obj_controls;
  Ref<VideoPlayer> mediaPlayer;
  Ref<MovieCaption> caption;
  bool isFinished = false;

 protected:
  void OnUpdate() override;
};

}  // namespace lyrabee
