/*
 * Reads clip files into poses and keyed clips, and keeps each result for as long as the app lives.
 * Load starts from a copy of the file it extends, adds its own poses, and then reads the clips,
 * whose keys are checked against those poses.
 */
#include "engine/animation/puppet_clips.h"

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/app.h"

namespace lyrabee {
namespace {

// Callers keep references and pointers into these entries; a std::map leaves them in place as
// others are added.
struct ClipsCache {
  std::map<std::string, PuppetClips> files;
};

Ease ReadEase(std::string_view name) {
  if (name == "in") return Ease::kInQuad;
  if (name == "out") return Ease::kOutQuad;
  if (name == "linear") return Ease::kLinear;
  if (name == "back") return Ease::kOutBack;
  return name == "step" ? Ease::kStep : Ease::kInOutSine;
}

Pose ReadPose(const Json& json) {
  Pose pose{json["eyes"].AsString(), json["mouth"].AsString()};
  for (const auto& [part, values] : json["parts"].Members()) {
    pose.parts[part] = {values.At(0).AsFloat(),
                        {values.At(1).AsFloat(), values.At(2).AsFloat()},
                        {values.At(3).AsFloat(1), values.At(4).AsFloat(1)}};
  }
  return pose;
}

PoseClip ReadClip(const Json& json, const PuppetClips& file) {
  PoseClip clip{.loop = json["loop"].AsBool(), .next = json["next"].AsString()};
  for (const Json& key : json["keys"].Items()) {
    const std::string& pose = key.At(1).AsString();
    if (file.poses.contains(pose)) {
      clip.keys.push_back({key.At(0).AsFloat(), pose, ReadEase(key.At(2).AsString())});
    } else {
      log::Error("Missing pose: {}", pose);
    }
  }
  return clip;
}

}  // namespace

PartPose Lerp(const PartPose& from, const PartPose& to, float t) {
  return {Lerp(from.degrees, to.degrees, t), Lerp(from.offset, to.offset, t), Lerp(from.scale, to.scale, t)};
}

PartPose Pose::Of(std::string_view part) const {
  const auto entry = parts.find(part);
  return entry == parts.end() ? PartPose{} : entry->second;
}

const PuppetClips& PuppetClips::Load(const std::string& name) {
  // The entry exists before the file is read, so a missing file is logged once, and a file that
  // extends itself finds its unfinished entry instead of recursing without end.
  const auto [entry, is_new] = App::Local<ClipsCache>().files.try_emplace(name);
  PuppetClips& file = entry->second;
  if (!is_new) return file;

  const auto json = Json::Parse(files::Read(files::Resource("assets/" + name + ".clips.json")).value_or(""));
  if (!json) {
    log::Error("Missing clips: {}", name);
    return file;
  }
  if (json->Has("extends")) file = Load((*json)["extends"].AsString());
  // Clips refer to poses by name, so replacing an inherited pose also changes the inherited clips
  // that use it.
  for (const auto& [pose, value] : (*json)["poses"].Members()) file.poses[pose] = ReadPose(value);
  for (const auto& [clip, value] : (*json)["clips"].Members()) file.clips[clip] = ReadClip(value, file);
  return file;
}

}  // namespace lyrabee
