#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/picture.h"
#include "shell/kit/text.h"

// Every button clicks, squashes under the finger and turns to stone when it is disabled. What it shows hangs
// under its child "Face"; the button's own node is free for placing, scaling and pulsing.

namespace lyrabee::kit {

/// Where Home and Back stand on every screen, and their counterparts in the other corners.
inline constexpr Vec2 kTopLeft{-852, 435};
inline constexpr Vec2 kTopRight{852, 435};
inline constexpr Vec2 kBottomLeft{-845, -428};
inline constexpr Vec2 kBottomRight{845, -428};

/// A glyph together with the tone that its meaning has.
struct Sign {
  const char* glyph;
  Tone tone;
};
inline constexpr Sign kHome{"home-4-fill", kSky};
inline constexpr Sign kBack{"arrow-left-fill", kSky};
inline constexpr Sign kNext{"arrow-right-fill", kLeaf};
inline constexpr Sign kPlay{"play-fill", kLeaf};
inline constexpr Sign kPause{"pause-fill", kHoney};
inline constexpr Sign kStop{"stop-fill", kCoral};
inline constexpr Sign kDone{"check-fill", kLeaf};
inline constexpr Sign kListen{"volume-fill", kHoney};
inline constexpr Sign kRetry{"refresh-anticlockwise-1-fill", kHoney};
inline constexpr Sign kRecord{"mic-fill", kCoral};
inline constexpr Sign kClose{"close-fill", kCoral};
inline constexpr Sign kShare{"share-forward-fill", kGrape};
inline constexpr Sign kSettings{"settings-3-fill", kGrape};

/// A white glyph, with thin strokes thickened. Tint it.
Art GlyphArt(const std::string& glyph);

/// 160 across.
Placed<Button> RoundButton(Node& parent, std::string name, Sign sign, Action<> on_click = {});
/// For keypads and rows of choices; it takes a glyph, or whatever is added to its face.
Placed<Button> SquareButton(Node& parent, std::string name, Sign sign, Vec2 size = {160, 170});

struct Pill {
  Wording caption;
  Tone tone = kLeaf;
  float width = 400;
  /// Stands before the caption.
  const char* glyph = nullptr;
};
/// 150 high. Its label is "Face/Caption".
Placed<Button> PillButton(Node& parent, std::string name, Pill pill, Action<> on_click = {});

/// A button with an empty face, to be filled with pictures. It looks the same when it is disabled.
Placed<Button> BareButton(Node& parent, std::string name, Vec2 size, Action<> on_click = {});
/// A `BareButton` that shows one picture, "Face/Picture".
Placed<Button> PictureButton(Node& parent, std::string name, Art art, Action<> on_click = {});
Node& FaceOf(const Button& button);

/// A disabled tab is the current one. 140 high.
Placed<Button> TabButton(Node& parent, std::string name, Wording caption, float width = 260,
                         Action<> on_click = {});

}  // namespace lyrabee::kit
