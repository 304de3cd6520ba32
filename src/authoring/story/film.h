#pragma once

#include <string>
#include <vector>

#include "authoring/lesson/lesson.h"
#include "authoring/media/encoding.h"
#include "authoring/parallel.h"
#include "authoring/story/art.h"
#include "authoring/story/stage.h"
#include "platform/draw_list.h"

namespace lyrabee::authoring {

/// A story's video: its title over the first backdrop, then a shot for each page, timed by the voices.
class Film {
 public:
  /// When a line is spoken, in seconds from the start.
  struct Speaking {
    const StoryLine* line;
    double start;
    double end;
  };

  /// `lines` has the voice of each line of the story, in order.
  Film(const Story& story, const Art& art, const Samples& title, const std::vector<Samples>& lines);

  const std::vector<Speaking>& Timing() const { return timing_; }

  /// Each job makes one shot. `Encode` may be called when all have run.
  void AddShootingJobs(Jobs& jobs);
  std::string Encode() const { return EncodeMp4(shots_, sound_); }

 private:
  /// A shot's page, set up to be drawn at any of its frames.
  struct Set {
    Stage stage;
    platform::Image scenery;
  };

  void EndShot(double pause);
  void Shoot(std::size_t shot);
  Set SetUp(std::size_t shot) const;
  /// The shot's page as it stands at one of its frames, the title included.
  void DrawShot(platform::DrawList& list, std::size_t shot, const Set& set, int frame) const;
  std::string TalkingAt(double time) const;

  const Story& story_;
  const Art& art_;
  Samples sound_;
  std::vector<Speaking> timing_;
  std::vector<int> cuts_{0};  ///< the frame that each shot starts on, and the end
  std::vector<Shot> shots_;
};

}  // namespace lyrabee::authoring
