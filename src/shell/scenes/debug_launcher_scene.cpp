/*
 * Builds the launcher's page: two choosers with arrows at the top, and below them a board with one
 * button for each code in the list. The panel is attached before the arrows and buttons are made,
 * because their actions point to it. The leave button and the back key share one action.
 */
#include "base/text.h"
#include "engine/widgets/layout.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/overlay/common_ui.h"
#include "shell/scenes/debug_launcher.h"
#include "shell/scenes/main_panel.h"

namespace lyrabee::Container {
namespace {

/// The main scene's root serves as it is.
using ContainerUI_Test = ContainerUI;

using enum ActCode;
// The buttons are added in this order, so a new activity appears where it is put in the list.
constexpr ActCode kActivities[] = {PhonemeIntro, WordRecog,     StoryApp,        StoryBook,   ListenPreform,
                                   SongPreform,  StoryFolio,    Game_Underwater, Game_Dino,   Game_Train,
                                   Game_Rainy,   Game_Ski_Jump, Game_Ice_Island, Game_Soccer, Game_Racing,
                                   Game_Space,   RecogTest,     FModTest,        ARTest};

kit::Tone ToneOf(ActCode code) {
  // Games have to be picked out first, because the comparison below goes by the order of the enum
  // and would give grape to a game that lies after StoryFolio.
  if (GLOBAL::IsGame(code)) return kit::kLeaf;
  return code > StoryFolio ? kit::kGrape : kit::kTeal;
}

// The label starts empty and gets its text when the panel starts.
Label& AddChooser(Node& chooser) {
  return kit::Line(kit::Tray(chooser, "Tray", 360), "Entry", {}, kit::BodyText(56), 300).At(0, 6);
}

// The method and the amount are bound into the action, so one helper serves both choosers: -1 on
// the left, 1 on the right.
void AddArrows(Node& chooser, Container_Panel_Test& panel, void (Container_Panel_Test::*turn)(int)) {
  kit::RoundButton(chooser, "Less", {"left-fill", kit::kHoney}, {&panel, turn, -1}).At(-265, 0).Scaled(0.88);
  kit::RoundButton(chooser, "More", {"right-fill", kit::kHoney}, {&panel, turn, 1}).At(265, 0).Scaled(0.88);
}

}  // namespace

void BuildDebugLauncher(Node& root) {
  root.Add<Picture>("Meadow", "shell/scenes/meadow");
  auto page = root.Add("Launcher");
  auto steps = page.Add("Step").At(-310, 430);
  auto lessons = page.Add("Lesson").At(490, 430);
  // The braces are evaluated from left to right and fill the fields in order, so the step's label
  // must come first.
  auto& panel = page.Attach<Container_Panel_Test>({AddChooser(steps), AddChooser(lessons)});
  AddArrows(steps, panel, &Container_Panel_Test::TurnStep);
  AddArrows(lessons, panel, &Container_Panel_Test::TurnLesson);

  auto board = kit::Board(page, "Board", {1860, 880}).At(0, -95);
  // The 19 activities take 5 rows of 4 columns, 1760 by 760, which fits the board's 1860 by 880. A
  // sixth row would need 912.
  auto grid = board.Add<Grid>("Activities", {.cell = {440, 152}, .columns = 4}).At(0, 10);
  for (const ActCode code : kActivities) {
    const std::string scene = GLOBAL::ActSceneName(code);
    kit::PillButton(grid, scene,
                    {.caption = text::ReplaceAll(scene, "_", " "), .tone = ToneOf(code), .width = 430},
                    {&panel, &Container_Panel_Test::OnSelectAct, code});
  }

  const Action<> leave{&CommonUI::Instance(), &CommonUI::GoToSessionStart};
  kit::RoundButton(page, "Leave", kit::kBack, leave).At(kit::kTopLeft).Scaled(0.9);
  OnBackKey(page, leave);
  root.Attach<ContainerUI_Test>({{&panel}});
}

}  // namespace lyrabee::Container
