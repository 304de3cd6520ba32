/*
 * Builds the node tree of the steering stage, and the still page of its guide. The stage's helpers
 * each add their nodes and put references to them into one `Setup`, which `BuildWordStage` moves
 * into `wordGameScript` as its last step, once nothing is left to fill in. The x values in
 * `kSteeringX` place both the points where the skier settles and the edges of the gates' boxes, so
 * a change there moves the two together. The trap lanes take only their count from it.
 */
#include <array>
#include <cmath>

#include "engine/physics.h"
#include "games/ski/scenery.h"
#include "games/ski/ski_scene.h"
#include "games/ski/skier.h"
#include "games/ski/slope.h"
#include "games/ski/trap.h"
#include "games/ski/word_stage.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::gameSki {
namespace {

// Each trap lane has its origin at this height, and its sign and trap are placed relative to it.
constexpr float kHorizonY = 86;
// Used for the steering points and for the skier alike. His box is relative to his node, so on the
// stage it spans y -345 to -315.
constexpr float kSkierY = -308;
/// Where the five traps' ways cross the skier's line.
constexpr std::array<float, kTrapLanes> kSteeringX = {-520, -304, 0, 304, 520};

// The boxes are so flat that no two traps are ever level with the skier at once, and so narrow that a trap
// misses the steering points beside its own.
constexpr Rect kSkierBox = Rect::Between({-100, -37}, {100, -7});
// At scale 1 the half widths of the two boxes, 100 and 60, add up to 160. The closest steering
// points are 520 - 304 = 216 apart, which leaves 56 to spare. Widening either box, or moving the
// points together, uses up that margin.
constexpr Rect kTrapBox = Rect::Between({-60, -20}, {60, 20});
/// In the row. It meets the skier's box 7.9 s into the row's 8 s, when he has settled on a steering point.
constexpr float kGateBoxBottom = -294.5F;
// The gates' own origin. Boxes are given relative to it, so their bottom edge becomes -294.5 + 100
// = -194.5.
constexpr float kGateY = -100;

// The points are indices into `kSteeringX`, both ends included. Within a row the ranges must cover
// 0 to 4 without a gap or an overlap, or a steering point would lead to no gate or to two.
struct GatePlace {
  float x;
  /// The steering points that lead through it.
  int first_point;
  int last_point;
};
// With two gates the middle point belongs to the right one. The boxes then span x -540 to -284 and
// -20 to 540, and the skier, 100 to either side of his point, reaches just one of them from each
// point.
const std::vector<GatePlace> kTwoGates = {{-410, 0, 1}, {200, 2, 4}};
const std::vector<GatePlace> kThreeGates = {{-430, 0, 1}, {0, 2, 2}, {430, 3, 4}};

/// Pines come out of the distance on both sides, one after another, and pass the edges of the screen.
Animator& AddTrees(Node& bg) {
  // The clip lasts only as long as one tree needs to reach the next one's place, so a pine's whole
  // way takes 5 * 0.7 = 3.5 s, handed on from picture to picture.
  constexpr int kTreesPerSide = 5;
  constexpr double kSecondsPerTree = 0.7;
  auto trees = bg.Add<Animator>("trees");
  Clip& pass = trees->Define("Pass").Loop();
  // Each tree moves up to the next one's place, so the loop has no seam and the nearest is always on top.
  for (int i = 0; i < kTreesPerSide; ++i) {
    for (const int side : {-1, 1}) {
      auto pine = trees.Add<Picture>("Pine", "games/ski/pine");
      const auto key = [&](Property property, double far, double change) {
        std::vector<Keyframe> keys;
        for (const double share : {0.0, 0.25, 0.5, 0.75, 1.0}) {
          // Squaring makes a pine speed up as it comes closer. Tree 1 at share 1 and tree 2 at
          // share 0 both give 1.1 * (2/5)^2 = 0.176, which is what hides the loop's restart. The
          // last tree ends at 1.1: x 1180 to its side, y -263 and scale 2.5. Five linear keys are
          // enough to follow the curve.
          const double nearness = 1.1 * std::pow((i + share) / kTreesPerSide, 2);
          keys.push_back({share * kSecondsPerTree, far + change * nearness, Ease::kLinear});
        }
        pass.Key(pine, property, std::move(keys));
      };
      key(Property::kX, 190 * side, 900 * side);
      key(Property::kY, 100, -330);
      key(Property::kScale, 0.3, 2);
      // Only the farthest pair has no tree behind it to take over from, so it fades in over 0.35 s
      // instead of popping up at each restart.
      if (i == 0) pass.Key(pine, Property::kAlpha, {{0, 0}, {kSecondsPerTree / 2, 1}});
    }
  }
  trees->SetDefaultState("Pass");
  return trees;
}

Placed<Node> AddArch(Node& stage, std::string name, const char* art) {
  auto arch = stage.Add(std::move(name)).At(0, -290).AtDepth(1);  // The skier passes under it.
  arch.Add<Picture>("Picture", art).At(0, 180);
  return arch;
}

// `index` counts from 1, so with five lanes `side` runs from -2 to 2 and is 0 in the middle. Lane
// 1 starts at x -80 and its sign stands another 220 to the left.
trapControlScript& AddTrap(Node& lanes, int index) {
  const float side = index - (kTrapLanes + 1) / 2.0F;
  auto lane = lanes.Add("lane_" + std::to_string(index)).At(40 * side, kHorizonY);
  // Two copies of the same picture lie on each other: a faint one that stays, and a full one for
  // the script to fill from the bottom.
  auto sign = lane.Add("Warning").At(110 * side, -66);
  sign.Add<Picture>("Empty", "games/ski/warning").Faded(0.3);
  trapControlScript::Setup setup{.index = index, .warning = sign.Add<Picture>("Fill", "games/ski/warning")};
  setup.warning->SetFillFrom(FillFrom::kBottom);

  auto trap = lane.Add("trap").Tagged(kTrapTag).With<BoxTrigger>({.box = kTrapBox});
  // Every frame becomes a picture of its own under the trap, in frame order, and the script gets
  // them all.
  for (const Art& art : Art::Frames("games/ski/trap")) {
    setup.objTraps.push_back(trap.Add<Picture>("Picture", art));
    setup.objTraps.back()->SetFillFrom(FillFrom::kBottom);
  }
  return trap.Attach<trapControlScript>(std::move(setup));
}

// Gates are numbered from 1 and stored from the left, in the order of `places`.
void AddGates(Node& stage, const std::vector<GatePlace>& places, wordGameScript::Setup& setup) {
  setup.example = stage.Add("example");
  for (int number = 1; const GatePlace& place : places) {
    auto gate = AddGate(*setup.example, number++).At(place.x, kGateY);
    // A trigger's box is relative to its gate, hence the subtraction of the gate's place. For the
    // first of two gates, at -410, x runs from -520 - 20 + 410 = -130 to -304 + 20 + 410 = 126.
    // The 20 on each side keeps a gate with a single point from having a box without width.
    const Vec2 from{kSteeringX.at(place.first_point) - 20 - place.x, kGateBoxBottom - kGateY};
    const Vec2 to{kSteeringX.at(place.last_point) + 20 - place.x, 0};
    gate.With<BoxTrigger>({.box = Rect::Between(from, to)});
    setup.objExamples.emplace_back(gate.Attach<frontInfoScript>(kit::PictureOn(gate)));
  }
}

// The handle is added to the stage and not to the skier, so the two have separate positions and
// the script has to bring them together.
void AddRacer(Node& stage, wordGameScript::Setup& setup) {
  auto player = stage.Add("player").At(0, kSkierY).With<BoxTrigger>({.box = kSkierBox});
  setup.arrows = player.Add<Picture>("Arrows", "games/ski/handle").At(0, -72).With<Sway>(kit::kPulse);
  auto figure = player.Add("Figure").At(0, -172).Scaled(0.5);
  // The moving figures share one hidden parent. Under it only `move` is visible, so showing the
  // parent shows the skier under way, and `cheer` and `fail` wait for their turn.
  auto moving = figure.Add("Moving").Hidden();
  setup.scriptPlayer =
      player.Attach<playerControlScript>({.standing = AddSkierBack(figure, "idle", "idle"),
                                          .moving = moving,
                                          .move = AddSkierBack(moving, "move", "move"),
                                          .cheer = AddSkierBack(moving, "complete", "complete").Hidden(),
                                          .fail = AddSkierBack(moving, "fail", "fail").Hidden()});
  setup.scriptTracking = stage.Add<dragObjectScript>("Handle").Sized(620, 460);
}

}  // namespace

// Only a `choices` of two gives the row of two gates; every other number gives three.
SkiStage& BuildWordStage(Node& stage, int choices) {
  wordGameScript::Setup setup;
  auto bg = stage.Add("bg");
  const Mountains mountains = AddPiste(bg);
  Animator& trees = AddTrees(bg);
  AddSnowfall(bg);

  auto points = stage.Add("movePoint");
  auto lanes = stage.Add("trapPoint");
  for (int i = 0; i < kTrapLanes; ++i) {
    setup.objMovePoints.push_back(points.Add("Point").At(kSteeringX[i], kSkierY));
    setup.scriptTraps.emplace_back(AddTrap(lanes, i + 1));
  }
  // Braced initialisers run in the order written, so the start arch is added to the stage before
  // the finish arch.
  setup.scriptBg =
      bg.Attach<bgObjectControlScript>({.objLeftMont = mountains.left,
                                        .objRightMont = mountains.right,
                                        .treeAnim = trees,
                                        .objStartPoint = AddArch(stage, "startPoint", "games/ski/start_gate"),
                                        .objEndPoint = AddArch(stage, "endPoint", "games/ski/finish_gate")});
  AddGates(stage, choices == std::ssize(kTwoGates) ? kTwoGates : kThreeGates, setup);
  setup.objBoard = AddBoard(stage).At(0, 285);
  setup.label = kit::LabelOn(*setup.objBoard);
  AddRacer(stage, setup);
  return stage.Attach<wordGameScript>(std::move(setup));
}

// Uses the stage's own builders, without its scripts. `Goal` is an empty node at the skier's
// height and right below the apple's gate, so the demonstrated drag is level and ends in front of
// the right picture.
void BuildWordPage(Node& page) {
  AddPiste(page);
  auto board = AddBoard(page).At(0, 390).Scaled(1.3);
  kit::LabelOn(board).SetText("[FF0000]a[-]pple");
  auto banana = AddGate(page, 1).At(-470, -70);
  auto apple = AddGate(page, 2).At(470, -70);
  kit::PictureOn(banana).SetArt("noto:banana");
  kit::PictureOn(apple).SetArt("noto:red-apple");
  page.Add<Picture>("Trap", "games/ski/trap_1").At(0, -20).Scaled(0.9);

  auto skier = page.Add("Skier").At(0, -340);
  skier.Add<Picture>("Arrows", "games/ski/handle").At(0, -50).Scaled(1.2);
  AddSkierBack(skier, "Figure", "move").At(0, -172).Scaled(0.5);
  auto goal = page.Add("Goal").At(470, -340);
  AddDemonstration(page).Look(board).Drag(skier, goal).Approve(apple);
}

}  // namespace lyrabee::gameSki
