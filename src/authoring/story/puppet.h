#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/json.h"
#include "platform/draw_list.h"

namespace lyrabee::authoring {

/// A member of the story cast: an SVG cut into parts, which the cast's clips move.
class Puppet {
 public:
  /// Where the feet are on the canvas.
  static constexpr Vec2 kFeet{300, 672};

  struct Moment {
    std::string clip;
    double time = 0;
    bool talking = false;
    bool blinking = false;
  };

  Puppet(const platform::VectorImage& drawing, Json clips);

  /// Its size on a page, as a share of its canvas.
  float Scale() const { return scale_; }

  /// Draws it, `place` leading from its canvas to the page. Answers where each part's canvas lies there.
  std::map<std::string, Affine> Draw(platform::DrawList& list, const Affine& place,
                                     const Moment& moment) const;

 private:
  struct Part {
    std::string id;
    std::string parent;
    Vec2 pivot;
    bool hidden;
    platform::VectorImage image;
  };

  /// Two poses, and how far the way from one to the other has gone.
  struct Blend {
    const Json& from;
    const Json& to;
    float share;
  };

  Blend BlendAt(const Moment& moment) const;
  Affine TransformOf(const std::string& id, const Blend& blend) const;
  bool IsShown(const Part& part, const Json& pose, const Moment& moment) const;

  std::vector<Part> parts_;
  Json clips_;
  float scale_ = 1;
};

}  // namespace lyrabee::authoring
