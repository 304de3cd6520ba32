#pragma once

#include <map>
#include <string>

#include "authoring/story/puppet.h"
#include "authoring/voice/voice.h"

namespace lyrabee::authoring {

/// The pictures that a course's words and stories can name. Usable from any thread.
class Art {
 public:
  /// An entry of cast.toml.
  struct CastMember {
    Voice voice;
    float head_top;  ///< on the canvas: where a hat sits
    float hands;     ///< and the bottom of what it holds
  };

  /// A picture and the part of its canvas that is painted.
  struct Prop {
    platform::VectorImage image;
    Rect ink;
  };

  /// Throws `SourceError`.
  explicit Art(const std::string& course);

  /// The course's own drawing of that name, or else the Noto picture; empty when there is neither.
  platform::VectorImage Picture(const std::string& name) const;
  Prop PropNamed(const std::string& name) const;

  bool HasBackdrop(const std::string& name) const;
  platform::VectorImage Backdrop(const std::string& name) const;

  /// Null for a name that is not of the cast.
  const CastMember* Member(const std::string& name) const;
  bool HasPose(const std::string& name) const { return clips_["clips"].Has(name); }
  Puppet PuppetNamed(const std::string& name) const;

 private:
  std::string FileOf(std::string_view kind, const std::string& name) const;

  std::string folder_;
  Json clips_;
  std::map<std::string, CastMember> cast_;
};

}  // namespace lyrabee::authoring
