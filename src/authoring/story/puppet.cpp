/*
 * Poses a figure cut into parts by blending between the keys of a clip. The constructor keeps the
 * parts in the order they are cut, which is also the order they are drawn in. Draw finds the two
 * poses around the moment, then places each shown part through its chain of parents. The blend
 * refers into clips_, so it must not outlive the puppet.
 */
#include "authoring/story/puppet.h"

#include <algorithm>
#include <cmath>

#include "authoring/source_table.h"
#include "base/text.h"

namespace lyrabee::authoring {

Puppet::Puppet(const platform::VectorImage& drawing, Json clips) : clips_(std::move(clips)) {
  platform::SvgParts cut = platform::CutIntoParts(drawing);
  scale_ = static_cast<float>(text::ParseNumber(cut.data["scale"]).value_or(1));
  for (platform::SvgPart& part : cut.parts) {
    const auto [x, y] = SplitOnce(part.data["pivot"], ' ').value_or(std::pair{"0", "0"});
    const Vec2 pivot{text::ParseNumber(x).value_or(0), text::ParseNumber(y).value_or(0)};
    parts_.push_back({part.id, part.data["parent"], pivot, part.hidden, part.image});
  }
}

std::map<std::string, Affine> Puppet::Draw(platform::DrawList& list, const Affine& place,
                                           const Moment& moment) const {
  const Blend blend = BlendAt(moment);
  std::map<std::string, Affine> places;
  for (const Part& part : parts_) {
    // Only the earlier pose decides what is shown, so a face changes at a key and never halfway. A
    // part left out here gets no entry in places.
    if (!IsShown(part, blend.from, moment)) continue;
    const Affine& transform = places[part.id] = place * TransformOf(part.id, blend);
    list.push_back({platform::DrawPicture{part.image, Rect::Between({}, part.image.Size())}, transform});
  }
  return places;
}

Puppet::Blend Puppet::BlendAt(const Moment& moment) const {
  const std::vector<Json>& keys = clips_["clips"][moment.clip]["keys"].Items();
  const auto time_of = [](const Json& key) { return key.At(0).AsNumber(); };
  const auto pose_of = [this](const Json& key) -> const Json& {
    return clips_["poses"][key.At(1).AsString()];
  };
  // A clip loops, and its last key's time is its length, so that must be above zero and the first
  // key must be at 0. With keys at 0, 0.5 and 1, time 2.25 becomes 0.25, halfway to the second
  // key.
  const double time = std::fmod(moment.time, time_of(keys.back()));
  const auto next = std::ranges::upper_bound(keys, time, {}, time_of);
  const auto share = static_cast<float>((time - time_of(next[-1])) / (time_of(*next) - time_of(next[-1])));
  // The cosine starts and ends each move gently: a share of 0.25 becomes about 0.15, while 0.5
  // stays 0.5.
  return {pose_of(next[-1]), pose_of(*next), (1 - std::cos(share * kPi)) / 2};
}

Affine Puppet::TransformOf(const std::string& id, const Blend& blend) const {
  const auto part = std::ranges::find(parts_, id, &Part::id);
  // Ends the climb through the parents: a root names a parent that is no part.
  if (part == parts_.end()) return {};
  const auto value = [&](std::size_t index, float rest) {
    return Lerp(blend.from["parts"][id].At(index).AsFloat(rest),
                blend.to["parts"][id].At(index).AsFloat(rest), blend.share);
  };
  // Read from the right: the pivot goes to the origin, the part is scaled and turned there, then
  // put back with the pose's shift. The parent's transform comes last, so an arm follows its body.
  return TransformOf(part->parent, blend) *
         Affine::Translation(part->pivot + Vec2{value(1, 0), value(2, 0)}) * Affine::Rotation(value(0, 0)) *
         Affine::Scaling({value(3, 1), value(4, 1)}) * Affine::Translation(-part->pivot);
}

bool Puppet::IsShown(const Part& part, const Json& pose, const Moment& moment) const {
  const std::string& eyes = pose["eyes"].AsString();
  const std::string& mouth = pose["mouth"].AsString();
  if (part.id.starts_with("eyes-"))
    return part.id == (moment.blinking && eyes != "eyes-happy" ? "eyes-blink" : eyes);
  if (part.id.starts_with("mouth-")) {
    // Talking has to change the picture, so a mouth that the pose already holds open switches to
    // the smile.
    return part.id == (!moment.talking ? mouth : mouth == "mouth-open" ? "mouth-smile" : "mouth-open");
  }
  if (part.hidden) return pose["parts"].Has(part.id);
  // An ordinary part gives way when the pose names a hidden variant of it, as "arm" would to
  // "arm-up". The dash keeps "armband" from counting as one.
  return std::ranges::none_of(parts_, [&](const Part& other) {
    return other.hidden && other.id.starts_with(part.id + '-') && pose["parts"].Has(other.id);
  });
}

}  // namespace lyrabee::authoring
