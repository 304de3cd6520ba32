/*
 * Loads drawings by name, from installed icon sets or SVG files under assets/, and caches them for
 * the app. An `Art` made from a name goes through `LoadDrawing`, which looks in the cache, reads
 * or recolours on a miss and stores the result. Recoloured versions start from the cached plain
 * drawing, so its source is read once however many sets of swaps are asked for.
 */
#include "engine/art.h"

#include <unordered_map>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/app.h"

namespace lyrabee {
namespace {

using platform::VectorImage;

struct DrawingCache {
  std::unordered_map<std::string, VectorImage> drawings;
};

std::string PathOf(const std::string& name) { return files::Resource("assets/" + name + ".svg"); }

VectorImage Read(const std::string& name) {
  constexpr std::string_view kNoto = "noto:";
  constexpr std::string_view kGlyph = "glyph:";
  if (name.starts_with(kNoto)) return FindIcon(platform::IconSet::kNoto, name.substr(kNoto.size()));
  if (name.starts_with(kGlyph)) return FindIcon(platform::IconSet::kMingCute, name.substr(kGlyph.size()));
  return VectorImage::Load(PathOf(name));
}

/// In one pass, so that two colours can trade places.
VectorImage Recolored(const VectorImage& drawing, const ColorSwaps& swaps) {
  constexpr std::size_t kDigits = 6;
  std::string svg = drawing.Text();
  // The search goes on behind each '#', and hex digits hold none, so a colour just put in is not
  // matched again.
  for (auto at = svg.find('#'); at != svg.npos; at = svg.find('#', at + 1)) {
    const std::string digits = text::ToUpper(std::string_view(svg).substr(at + 1, kDigits));
    const auto swap = std::find_if(swaps.begin(), swaps.end(), [&digits](const ColorSwap& entry) {
      return entry.from.ToHex() == digits;
    });
    if (swap != swaps.end()) svg.replace(at + 1, kDigits, swap->to.ToHex());
  }
  return VectorImage::FromText(std::move(svg));
}

}  // namespace

VectorImage LoadDrawing(const std::string& name, const ColorSwaps& swaps) {
  std::string key = name;
  for (const ColorSwap& swap : swaps) key += " " + swap.from.ToHex() + swap.to.ToHex();
  auto& drawings = App::Local<DrawingCache>().drawings;
  if (const auto known = drawings.find(key); known != drawings.end()) return known->second;

  VectorImage drawing = swaps.empty() ? Read(name) : LoadDrawing(name);
  // With swaps, the nested call for the plain drawing has already logged a missing name.
  if (!drawing && swaps.empty()) log::Error("Missing picture: {}", name);
  if (drawing && !swaps.empty()) drawing = Recolored(drawing, swaps);
  // An empty drawing is stored too, so a missing name is logged once and not looked for again.
  return drawings[key] = drawing;
}

Art::Art(std::string name, const ColorSwaps& swaps)
    : Art(name.empty() ? VectorImage() : LoadDrawing(name, swaps), name) {}

Art::Art(const VectorImage& drawing, std::string name)
    : artwork_(drawing), name_(std::move(name)), size_(drawing ? drawing.Size() : Vec2{}) {}

Art::Art(const platform::Image& image) : artwork_(image) {
  if (!image) return;
  name_ = image.Name();
  size_ = {image.Width(), image.Height()};
}

std::vector<Art> Art::Frames(const std::string& prefix) {
  std::vector<Art> frames;
  for (;;) {
    // Counts from 1 and stops at the first gap: with files 1, 2 and 4 the result has two frames.
    std::string name = fmt::format("{}_{}", prefix, frames.size() + 1);
    if (!files::IsFile(PathOf(name))) return frames;
    frames.emplace_back(std::move(name));
  }
}

}  // namespace lyrabee
