#pragma once

#include "shell/camera/sticker_camera.h"
#include "shell/kit/text.h"
#include "song/performance/choice_row.h"
#include "song/performance/dance_page.h"

// What the layout files of the song performance share.

namespace lyrabee::SongPreform {

inline constexpr Vec2 kPrevPlace{-830, -430};
inline constexpr Vec2 kNextPlace{830, -430};

/// What stands behind the panels, and who controls them.
struct Theatre {
  SongPreform_UI& controller;
  Node& backstage;
  SongPreform_ARCam& camera;
};

// --- Pieces (layout_pieces.cpp) ---

/// A hidden page that has the backstage behind it while it shows.
Placed<Node> AddBackstagePage(Node& parent, std::string name, const Theatre& theatre);
/// The ribbon at the top. Returns its label.
Label& AddHeading(Node& page, kit::Wording title);
/// Says a line of this activity's sounds whenever `node` is shown: most of the children cannot read.
void AddSpokenHint(Node& node, const std::string& line);
/// A line of text on a name plate. Returns the label.
Label& AddCaption(Node& parent, kit::Wording caption, float width, Vec2 position);
/// A rounded card, 420 x 500 before it is scaled.
Placed<Picture> AddTile(Node& parent, const kit::Tone& tone, float scale);
Placed<DanceDummy> AddDanceDummy(Node& parent, Vec2 feet, float scale);
/// An empty row, with the ring that marks its choice.
ChoiceRow AddRingedRow(Node& parent, float pitch, float ring_scale);

/// The stages, by `BG_Index`.
std::vector<Template> StageTemplates();
/// The two who dance along.
std::vector<Template> BackDancerTemplates();

// --- The panels, each built into the node that it is given ---

void BuildCameraSetup(Node& panel, const Theatre& theatre);  // setup_layout.cpp
void BuildAvatarSetup(Node& panel, const Theatre& theatre);
void BuildCameraRecording(Node& panel, const Theatre& theatre);  // recording_layout.cpp
void BuildAvatarRecording(Node& panel, const Theatre& theatre);
void BuildPreview(Node& panel, const Theatre& theatre);  // playback_layout.cpp
void BuildSaving(Node& panel, const Theatre& theatre);
void BuildResult(Node& panel, const Theatre& theatre);

/// Hidden. `stage` is where the stage chooser puts its choice (choosers_layout.cpp).
void AddChoosers(Node& parent, SongPreform_Character& avatar, Node& stage);

}  // namespace lyrabee::SongPreform
