#pragma once

#include "engine/widgets/picture.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_input.h"
#include "shell/kit/text.h"

// Grounds for content, and the controls that are not buttons.

namespace lyrabee::kit {

/// Paper in a honey frame. The paper begins 24 inside it, and 54 at the bottom.
Placed<Picture> Board(Node& parent, std::string name, Vec2 size);
/// A raised white row or card.
Placed<Picture> Panel(Node& parent, std::string name, Vec2 size);
/// Sunken paper.
Placed<Picture> Well(Node& parent, std::string name, Vec2 size);
/// A name plate, 78 high.
Placed<Picture> Plate(Node& parent, std::string name, float width);
/// The rimmed pill under hearts and points, 112 high. Its content stands at y = 6.
Placed<Picture> Tray(Node& parent, std::string name, float width);
/// A speech balloon whose tail, the child "Tail", points down.
Placed<Picture> Speech(Node& parent, std::string name, Vec2 size);

/// A title, 640 wide, for the top edge of a board. The label's parent is the ribbon.
Placed<Picture> Ribbon(Node& parent, std::string name, Wording title, const Tone& tone = kCoral);
Label& TitleOf(const Picture& ribbon);

/// Dims the screen and takes every press: the back of a popup.
Placed<Pressable> Dim(Node& parent, std::string name = "Dim");

/// A coin and a number on a tray. Returns the tray; the number is `PointsOf` it.
Placed<Picture> PointsChip(Node& parent, std::string name, float width = 280);
Label& PointsOf(const Picture& chip);

/// 56 high; it takes no presses.
Placed<Slider> ProgressBar(Node& parent, std::string name, float width, const Tone& tone = kLeaf);
/// A progress bar with a knob to drag.
Placed<Slider> SeekBar(Node& parent, std::string name, float width, const Tone& tone = kHoney);

struct Field {
  Wording placeholder;
  float width = 560;
  const char* glyph = nullptr;
  bool password = false;
  int max_length = 256;
  /// Kept free at the right end, for a mark or a small button.
  float end_room = 0;
  /// With more than one the text wraps, and the field is 60 higher for each further line.
  int lines = 1;
};
/// 140 high.
Placed<TextInput> TextField(Node& parent, std::string name, Field field);

}  // namespace lyrabee::kit
