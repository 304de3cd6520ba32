#pragma once

#include "platform/draw_list.h"
#include "platform/drawing/raster_cache.h"

namespace lyrabee::platform {

/// In its own pixels; empty for an empty picture.
QSizeF SizeOf(const Artwork& artwork);

RasterSource SourceOf(const Artwork& artwork);
/// Covers the layout's ink box.
RasterSource SourceOf(const TextLayout& layout);
/// Covers the picture's destination. Put together as one raster, the slices show no seams when turned.
RasterSource NineSliceOf(const DrawPicture& picture);

}  // namespace lyrabee::platform
