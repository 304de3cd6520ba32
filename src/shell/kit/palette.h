#pragma once

#include "engine/art.h"

namespace lyrabee::kit {

/// A colour in the three strengths that shade a shape.
struct Tone {
  Color light;
  Color base;
  Color deep;

  static constexpr Tone Hex(std::uint32_t light, std::uint32_t base, std::uint32_t deep) {
    return {Color::Hex(light), Color::Hex(base), Color::Hex(deep)};
  }
};

inline constexpr Tone kLeaf = Tone::Hex(0x8FE05A, 0x45B843, 0x278240);   ///< Go, yes, right.
inline constexpr Tone kHoney = Tone::Hex(0xFFD84D, 0xFFB01A, 0xCF7A0C);  ///< Listen, retry, current, points.
inline constexpr Tone kSky = Tone::Hex(0x62CCFF, 0x2A9DF0, 0x1C69BE);    ///< Home, back, no.
inline constexpr Tone kCoral = Tone::Hex(0xFF8E7A, 0xF85C58, 0xC4384A);  ///< Record, close, titles.
inline constexpr Tone kGrape = Tone::Hex(0xBC98FF, 0x8D63EA, 0x613FB4);  ///< Menus.
inline constexpr Tone kTeal = Tone::Hex(0x5FE3CF, 0x1FBBB0, 0x11828A);   ///< Stories, closed cards.
inline constexpr Tone kWood = Tone::Hex(0xEDB97C, 0xC98548, 0x94562F);   ///< Props.
inline constexpr Tone kStone = Tone::Hex(0xDCDCE8, 0xB9B8CC, 0x8F8DA8);  ///< Disabled, locked.
inline constexpr Tone kPaper = Tone::Hex(0xFFFDF6, 0xFFF3D6, 0xEBCB92);  ///< The ground for text.

inline constexpr Color kInk = Color::Hex(0x43325E);
inline constexpr Color kSoftInk = Color::Hex(0x7C6F96);
/// Marks the letters that are taught.
inline constexpr Color kFocus = Color::Hex(0xEE4450);
/// Lies over the screen behind a popup.
inline constexpr Color kDim = Color::Hex(0x33207A, 0.74F);

inline ColorSwaps Retone(const Tone& from, const Tone& to) {
  return {{from.light, to.light}, {from.base, to.base}, {from.deep, to.deep}};
}

/// A drawing in another tone than the one it was drawn in.
inline Art Toned(std::string name, const Tone& tone, const Tone& drawn_in = kLeaf) {
  return {std::move(name), Retone(drawn_in, tone)};
}

}  // namespace lyrabee::kit
