#pragma once

#include "activities/story_folio/story_folio.h"

namespace lyrabee::StoryBookFolio {

/// Of the open book, in the middle of the screen.
inline constexpr Vec2 kBookSize{1440, 810};

struct ViewerLayout {
  Placed<StoryFolio> viewer;
  /// Shown while the book is open.
  Placed<Node> open_book;
  /// Within that: the page number and the page buttons.
  Placed<Node> controls;
};

/// The desk, and on it a viewer that is hidden until its `Show`.
ViewerLayout AddViewer(Node& parent);

}  // namespace lyrabee::StoryBookFolio
