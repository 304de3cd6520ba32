#pragma once

#include <string_view>

#include "platform/image.h"

namespace lyrabee::platform {

/// Draws a simple page (headings, paragraphs, lists, tables) on white, as high as it needs to be.
/// Scripts are not run, and nothing that the page refers to is loaded.
Image RenderHtmlPage(std::string_view html, int width);

}  // namespace lyrabee::platform
