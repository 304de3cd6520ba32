#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/ease.h"

namespace lyrabee {

/// How far one part of a puppet is from its rest, in the drawing's own terms: clockwise, and y down.
struct PartPose {
  float degrees = 0;
  Vec2 offset;
  Vec2 scale{1, 1};
};
PartPose Lerp(const PartPose& from, const PartPose& to, float t);

struct Pose {
  /// The alternates to show; empty for those that the drawing shows.
  std::string eyes;
  std::string mouth;
  /// A part that is not named is at rest.
  std::map<std::string, PartPose, std::less<>> parts;

  PartPose Of(std::string_view part) const;
};

struct PoseClip {
  struct Key {
    float time;
    std::string pose;
    Ease ease;
  };
  std::vector<Key> keys;
  bool loop = false;
  std::string next;
};

/// The content of a .clips.json file, with that of the files it extends. docs/art.md has the format.
struct PuppetClips {
  std::map<std::string, Pose, std::less<>> poses;
  std::map<std::string, PoseClip, std::less<>> clips;

  /// Reads assets/<name>.clips.json, once. What is missing or broken is logged and left out.
  static const PuppetClips& Load(const std::string& name);
};

}  // namespace lyrabee
