#pragma once

#include <span>

#include "base/geometry.h"
#include "platform/image.h"

/// Small calculations that several games share, and operations on pictures.
namespace lyrabee::CommonUtil {

/// `basePos` moved on each axis by a random whole number from -`range` to `range` - 1.
Vec2 GetRandRangePos(Vec2 basePos, int range);

/// The turn that points something upright from `pos_2` to `pos_1`, in degrees above 90 and up to 450.
float GetAngle(Vec2 pos_1, Vec2 pos_2);

/// An opaque picture of the given size, sampled bilinearly.
platform::Image ScaleTexture(const platform::Image& source, int targetWidth, int targetHeight);
/// An opaque picture of the given size, each pixel the average of those that it covers.
platform::Image ResizeTexture(const platform::Image& source, int xWidth, int xHeight);

/// Blends `tex_add` over `tex_base`, their bottom left corners together.
void MergeTexture(platform::Image& tex_base, const platform::Image& tex_add);
/// Blends it once for each rectangle, whose position counts from the bottom left. The rows of `tex_add` are
/// taken from its bottom and laid downwards from there.
void MergeTextureByRects(platform::Image& tex_base, const platform::Image& tex_add,
                         std::span<const Rect> arStickerRect);
/// Blends it upright into a rectangle whose position counts from the top left.
void MergeTextureByRects(platform::Image& tex_base, const platform::Image& tex_add, const Rect& stickerRect);

}  // namespace lyrabee::CommonUtil
