/*
 * Builds the listening stage and the page that demonstrates it. For the stage, `AddLane` makes
 * each block, lane and draggable skier, and `AddJumper` then reads the finished lanes to place a
 * spray at each block and define the jump clips. The component is attached last, when its setup is
 * complete. The demonstration page has pictures only and no stage logic.
 */
#include <array>

#include "games/ski/scenery.h"
#include "games/ski/ski_scene.h"
#include "games/ski/skier.h"
#include "games/ski/sound_stage.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::gameSki {
namespace {

/// Lane 1 is on the left and lane 2 on the right, so that two of them stand evenly too.
constexpr std::array<float, 3> kLaneSides = {-1, 1, 0};
/// Before a skier who has crashed, and behind one who has landed.
constexpr int kSprayDepth = 20;

// Places everything in a lane by its side. Number 2 has side 1, which puts the block at x 450 and
// tilts the line by 14; number 3 has side 0 and stands upright in the middle. A number above 3
// makes `at` throw.
soundGameScript::Lane AddLane(Node& example, Node& track, int number) {
  const float side = kLaneSides.at(number - 1);
  const std::string suffix = std::to_string(number);
  // The box is placed here below, and a drop returns it to the same point.
  soundGameScript::Lane lane{.startPos = {285 * side, 190}};

  auto block = example.Add("Choice" + suffix).At(450 * side, -320);
  lane.objExample = block;
  lane.img_freeze = block.Add<Picture>("img_freeze", "games/ski/ice_block");
  // Plain and lit block lie in the same place, and `fn_changeColor` shows one or the other.
  lane.img_freeze_sel = block.Add<Picture>("img_freeze_sel", "games/ski/ice_block_lit").Hidden();
  lane.img_example = kit::WordPicture(block, "img_example", 240).At(0, 4);

  auto line = track.Add<Picture>("line", "games/ski/lane").At(330 * side, 60).Scaled(0.95).Rotated(14 * side);
  lane.img_line_sel = line.Add<Picture>("img_line_sel", "games/ski/lane_lit").Hidden();
  auto box = track.Add<dragObjectScript>("objBox_" + suffix).At(lane.startPos).Sized(250, 300).AtDepth(1);
  // The sway works on a node inside the box, so the box's own position is left to the drag.
  AddSkier(box.Add("Pulse").With<Sway>(kit::kPulse), "Skier", "idle").At(0, -110).Scaled(0.32);
  lane.objBox = box;
  return lane;
}

/// The jumps carry him from where he stands to the lane and down it, and end in a spray of snow or stars.
playerControlScript& AddJumper(Node& stage, const std::vector<soundGameScript::Lane>& lanes) {
  constexpr double kLandingTime = 1;
  auto player = stage.Add("player").At(-640, 50).Scaled(0.46);
  // Two forms in one place, of which one shows at a time; the standing one is first.
  auto standing = AddSkier(player, "Standing", "idle");
  auto jumping = AddSkier(player, "Jumping", "idle").Hidden();
  for (int number = 1; const auto& lane : lanes) {
    // The blocks' parent is given no place of its own, so a block's position serves in the stage
    // as well.
    auto spray = stage.Add("Spray").At(lane.objExample->Position()).AtDepth(kSprayDepth);
    auto snow =
        spray.Add<Particles>("Snow", {.arts = {"shell/kit/particle-puff"}, .seconds = {0.4, 0.7}, .drag = 2});
    // `skiJumpPlayer` puts together the same name from the lane number and the outcome, so the two
    // must change together.
    const std::string jump = "skiJump_line_" + std::to_string(number++);
    jumping->Define(jump + "_correct").Cue(kLandingTime, {kit::Sparkles(spray), &Particles::Burst, 18});
    jumping->Define(jump + "_incorrect").Cue(kLandingTime, {snow, &Particles::Burst, 12});
  }
  // Only the parts that this stage uses are supplied. The timed poses have no nodes here, so their
  // routines can't be run on this skier.
  return player.Attach<playerControlScript>({.standing = standing, .moving = jumping, .skiJump = jumping});
}

}  // namespace

SkiStage& BuildSoundStage(Node& stage, int choices) {
  stage.Add<Picture>("Hill", "games/ski/hill");
  AddSnowfall(stage);
  soundGameScript::Setup setup{.example = stage.Add("example"), .track = stage.Add("track")};
  // There are sides for three lanes, so `choices` may be at most 3.
  for (int number = 1; number <= choices; ++number) {
    setup.lanes.push_back(AddLane(*setup.example, *setup.track, number));
  }
  // Has to follow the loop, as it reads the block positions, and come before the setup is moved
  // away.
  setup.scriptPlayer = AddJumper(stage, setup.lanes);
  return stage.Attach<soundGameScript>(std::move(setup));
}

void BuildSoundPage(Node& page) {
  page.Add<Picture>("Hill", "games/ski/hill");
  auto speaker = AddSpeakerSign(page).At(-700, 200);
  const auto add_lane = [&page](float x, const char* picture) {
    page.Add<Picture>("Lane", "games/ski/lane").At(x, 90).Scaled(1.1);
    auto block = page.Add<Picture>("Block", "games/ski/ice_block").At(x, -320).Scaled(1.1);
    kit::WordPicture(block, "Picture", 240)->SetArt(picture);
    return block;
  };
  const auto add_skier = [&page](float x) {
    auto box = page.Add("Box").At(x, 270);
    AddSkier(box, "Skier", "idle").At(0, -150).Scaled(0.45);
    return box;
  };
  // Only the apple's block is kept, because the demonstration drags to it; the banana is there as
  // the other choice.
  auto apple = add_lane(-200, "noto:red-apple");
  add_lane(380, "noto:banana");
  auto other = add_skier(380);
  auto skier = add_skier(-200);
  // Hides the other skier during the drag and the dragged one after it, as the real stage does.
  AddDemonstration(page).Listen(speaker).Conceal(other).Drag(skier, apple).Conceal(skier).Approve(apple);
}

}  // namespace lyrabee::gameSki
