/*
 * Builds clips through chained calls and works out a track's value at a given time. Key and Cue
 * both stretch the clip through Lasts, so its length follows from what is added. ReadProperty and
 * WriteProperty turn a Property into calls on a node.
 */
#include "engine/animation/clip.h"

namespace lyrabee {

float ReadProperty(const Node& node, Property property) {
  switch (property) {
    case Property::kX:
      return node.X();
    case Property::kY:
      return node.Y();
    case Property::kRotation:
      return node.Rotation();
    case Property::kScale:
    case Property::kScaleX:
      return node.Scale().x;
    case Property::kScaleY:
      return node.Scale().y;
    case Property::kAlpha:
      return node.Alpha();
    case Property::kWidth:
      return node.Size().x;
    case Property::kHeight:
      return node.Size().y;
    case Property::kActive:
      break;
  }
  // On and off travel as 1 and 0, which WriteProperty turns back with `value > 0`.
  return node.IsActive() ? 1 : 0;
}

void WriteProperty(Node& node, Property property, float value) {
  switch (property) {
    case Property::kX:
      return node.SetX(value);
    case Property::kY:
      return node.SetY(value);
    case Property::kRotation:
      return node.SetRotation(value);
    case Property::kScale:
      return node.SetScale(value);
    case Property::kScaleX:
      return node.SetScale({value, node.Scale().y});
    case Property::kScaleY:
      return node.SetScale({node.Scale().x, value});
    case Property::kAlpha:
      return node.SetAlpha(value);
    case Property::kWidth:
      return node.SetSize({value, node.Size().y});
    case Property::kHeight:
      return node.SetSize({node.Size().x, value});
    case Property::kActive:
      return node.SetActive(value > 0);
  }
}

Clip& Clip::Key(Node& node, Property property, std::vector<Keyframe> keys) {
  // At relies on a track having at least one key. The keys must come in rising order of time, as
  // the last one gives the length.
  if (keys.empty()) return *this;
  Lasts(keys.back().time);
  tracks_.push_back({node, property, std::move(keys)});
  return *this;
}

Clip& Clip::Cue(double time, Action<> action) {
  cues_.push_back({time, std::move(action)});
  return Lasts(time);
}

Clip& Clip::Lasts(double seconds) {
  // Only ever lengthens: a cue at 2 makes a clip of 1.5 last 2, while one at 1 changes nothing.
  length_ = std::max(length_, seconds);
  return *this;
}

Clip& Clip::Loop() {
  loop_ = true;
  return *this;
}

Clip& Clip::Then(std::string state) {
  next_ = std::move(state);
  return *this;
}

float Clip::Track::At(double time) const {
  // Looks for the first key strictly later than `time`, so of two keys at the same time the later
  // one wins, and the division below never has a zero span.
  const auto to =
      std::find_if(keys.begin(), keys.end(), [time](const Keyframe& key) { return key.time > time; });
  if (to == keys.begin()) return static_cast<float>(to->value);
  const Keyframe& from = *std::prev(to);
  // On and off are not blended: the earlier key holds until the next one is reached.
  if (to == keys.end() || property == Property::kActive) return static_cast<float>(from.value);
  const float share = Eased(to->ease, static_cast<float>((time - from.time) / (to->time - from.time)));
  return Lerp(static_cast<float>(from.value), static_cast<float>(to->value), share);
}

}  // namespace lyrabee
