/*
 * Cuts drawings into parts with parents and pivots, and caches the result for each drawing. Merge
 * works on a caller's own copy, as Load hands out constant references to the cache.
 */
#include "engine/animation/puppet_rig.h"

#include <list>

#include "base/text.h"
#include "engine/app.h"

namespace lyrabee {
namespace {

/// Where the standard puppet's feet are.
constexpr Vec2 kDefaultOrigin{300, 672};

struct RigCache {
  // A list, so that references handed out stay valid as more rigs are added.
  std::list<std::pair<platform::VectorImage, PuppetRig>> rigs;
};

std::string Attribute(const platform::SvgData& data, std::string_view name) {
  const auto entry = data.find(name);
  return entry == data.end() ? "" : entry->second;
}

Vec2 ReadPoint(const std::string& attribute, Vec2 fallback) {
  const std::vector<std::string> numbers = text::Split(attribute, ' ');
  // Anything but two pieces gives the fallback, while a piece that is no number counts as 0.
  if (numbers.size() != 2) return fallback;
  return {text::ParseNumber(numbers[0]).value_or(0), text::ParseNumber(numbers[1]).value_or(0)};
}

PuppetRig Cut(const platform::VectorImage& drawing) {
  if (!drawing) return {};
  const platform::SvgParts cut = platform::CutIntoParts(drawing);
  // The origin is read first because a part without a pivot turns about it.
  PuppetRig rig{drawing.Size(), ReadPoint(Attribute(cut.data, "origin"), kDefaultOrigin)};
  for (const platform::SvgPart& part : cut.parts) {
    rig.parts.push_back({part.id, Attribute(part.data, "parent"),
                         ReadPoint(Attribute(part.data, "pivot"), rig.origin), part.hidden, part.image});
  }
  return rig;
}

}  // namespace

const PuppetRig& PuppetRig::Load(const std::string& name, const ColorSwaps& swaps) {
  const platform::VectorImage drawing = LoadDrawing(name, swaps);
  auto& rigs = App::Local<RigCache>().rigs;
  for (const auto& [source, rig] : rigs) {
    if (source == drawing) return rig;
  }
  return rigs.emplace_back(drawing, Cut(drawing)).second;
}

int PuppetRig::IndexOf(std::string_view id) const {
  const auto part =
      std::find_if(parts.begin(), parts.end(), [id](const Part& each) { return each.id == id; });
  return part == parts.end() ? -1 : static_cast<int>(part - parts.begin());
}

void PuppetRig::Merge(const PuppetRig& other) {
  // Until an id matches, new parts go to the end. Merging body, scarf, head into body, head finds
  // body at 0, inserts scarf at 1 and then replaces head, now at 2.
  int after = static_cast<int>(parts.size()) - 1;
  for (const Part& part : other.parts) {
    if (const int index = IndexOf(part.id); index >= 0) {
      parts[index] = part;
      after = index;
    } else {
      parts.insert(parts.begin() + ++after, part);
    }
  }
}

}  // namespace lyrabee
