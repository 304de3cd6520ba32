#pragma once

#include <array>

#include "core/account/global.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"

// What the layouts of the account's screens share.
namespace lyrabee::Container {

struct ActivityLook {
  const char* art;
  TextKey name;
  kit::Tone tone;
};

/// By `ActivityIndex`.
inline constexpr std::array<ActivityLook, GLOBAL::MAX_LESSON_ACT_COUNT> kActivityLooks{{
    {"shell/scenes/activity-sound", "report_sound"_key, kit::kCoral},
    {"shell/scenes/activity-word", "report_word"_key, kit::kSky},
    {"shell/scenes/activity-story", "report_story"_key, kit::kGrape},
    {"shell/scenes/activity-game", "report_game"_key, kit::kHoney},
    {"shell/scenes/activity-book", "report_book"_key, kit::kLeaf},
    {"shell/scenes/activity-song", "report_song"_key, kit::kTeal},
    {"shell/scenes/activity-performance", "report_performance"_key, kit::kSky},
}};

constexpr TextStyle LeftText(float size, Color color = kit::kInk) {
  return kit::BodyText(size, color, TextAlign::kLeft);
}

/// "Back" in the top left corner. The back key presses it too.
void AddBackButton(Node& screen, const Action<>& back);
/// The tab "Step1", "Step2" or "Step3".
Placed<Button> AddStepTab(Node& parent, int step, float width);
/// A bee that hovers about a spot.
void AddHoveringBee(Node& parent, Vec2 position, float scale);
/// The panda with its shadow, standing on the position that it is given.
Placed<Node> AddStandingPanda(Node& parent, const char* state);
/// A white row that can be pressed. Its content goes on its face.
Placed<Button> AddRowButton(Node& parent, std::string name, Vec2 size, Action<> on_click = {});
/// A round sign, 96 across, that takes no presses.
Placed<Node> AddRoundSign(Node& parent, kit::Sign sign);
/// A view that scrolls up and down, with a mark at its right edge that shows how much more there is.
Placed<ScrollView> AddScroller(Node& parent, std::string name, Vec2 size);
/// Cells on a scroller's content, from the top down.
Placed<Grid> AddCells(const ScrollView& view, std::string name, Vec2 cell, int columns = 1);

// The pages of the settings, each built into its own hidden node.
void BuildAvatarsPage(Node& page);
void BuildStudyTypePage(Node& page);
void BuildVersionPage(Node& page);
void BuildVideoPage(Node& page);
void BuildReportPage(Node& page);
void BuildPoliciesPage(Node& page);
void BuildPasswordPage(Node& page);
/// The board of such a page, 1500 x 880, under its title.
Placed<Picture> AddSettingsBoard(Node& page, TextKey title);

}  // namespace lyrabee::Container
