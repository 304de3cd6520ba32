/*
 * Builds the activity's node tree and connects it to the three components that run it. The course
 * step picks the background, the letter layout and the height of the pictures, while the lesson's
 * word list sets the number of boxes. The letter and picture builders fill a Setup with the nodes
 * they create and attach the script that uses them; the manager is attached last and receives both
 * scripts. Several values work in pairs with those scripts, among them the animation state names,
 * the order of the circles and the distances of the parade.
 */
#include "activities/phoneme/phoneme_scene.h"

#include <fmt/core.h>

#include <algorithm>

#include "activities/phoneme/img_area_script.h"
#include "activities/phoneme/phoneme_intro_manager.h"
#include "activities/phoneme/text_area_script.h"
#include "activities/voice.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "engine/pressable.h"
#include "engine/sounds.h"
#include "engine/widgets/layout.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/kit/text.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::PhonemeIntro {
namespace {

constexpr TextStyle kLetterStyle = kit::LearningText(300);
/// Small letters sit low in their line; this brings them to the middle of a disc or patch.
constexpr float kLetterLift = 24;

std::string Own(std::string_view name) { return fmt::format("activities/phoneme/{}", name); }

Placed<Picture> AddPatch(Node& parent, std::string name) {
  return parent.Add<Picture>(std::move(name), {.art = Own("sweep"), .slice = {70, 0, 70, 0}});
}

/// The background, and something small that keeps it alive: fireflies, snow or stars.
void AddScenery(Node& scene, int step) {
  scene.Add<Picture>("Background", Own(fmt::format("background-{}", step)));
  Particles::Setup air{.arts = {"shell/kit/particle-sparkle"},
                       .tints = {kit::kHoney.light, kWhite},
                       .rate = 3,
                       .prewarm = true,
                       .seconds = {2, 4},
                       .speed = {5, 30},
                       .scale = {0.2, 0.45},
                       .spin = {-40, 40}};
  // Step 2 swaps the slow drift of 5 to 30 for 50 to 100 and narrows the directions to a span of
  // 30 degrees.
  if (step == 2) {
    air.tints = {kWhite};
    air.speed = {50, 100};
    air.degrees = {250, 280};
  }
  scene.Add<Particles>("Air", std::move(air)).Sized(kDesignSize);
}

/// The circles call for the tap, bounce while they sound, and fade when the letters leave them.
Animator& AnimateCircles(Node& grid, const std::vector<Node*>& circles, const std::vector<Node*>& grounds) {
  constexpr double kFadeSeconds = 0.25;
  auto& animator = grid.Attach<Animator>();
  // A state sets all circles and grounds, including those it does not move: a still circle is held
  // at scale 1. That way nothing stays enlarged from the state before, and the grounds that
  // "leave" faded out are back at full alpha when the next word's state plays.
  const auto define = [&](const char* state, const std::vector<Node*>& moving,
                          const std::vector<Keyframe>& scale, double ground_alpha = 1) -> Clip& {
    Clip& clip = animator.Define(state);
    for (Node* circle : circles) {
      const bool moves = std::ranges::find(moving, circle) != moving.end();
      clip.Key(*circle, Property::kScale, moves ? scale : std::vector<Keyframe>{{0, 1}});
    }
    for (Node* ground : grounds) {
      clip.Key(*ground, Property::kAlpha, {{0, 1}, {kFadeSeconds, ground_alpha}});
    }
    return clip;
  };
  const std::vector<Keyframe> pop{{0, 0.85}, {0.18, 1.15, Ease::kOutQuad}, {0.4, 1}};
  const std::vector<Keyframe> bounce{{0, 1}, {0.2, 1.18, Ease::kOutQuad}, {0.45, 1.08}, {0.7, 1.14}};
  define("fontBounce_step1", circles, pop).Then("waiting");
  define("fontBounce_step2", circles, pop).Then("waiting");
  define("waiting", circles, {{0, 1}, {0.6, 1.07}, {1.2, 1}}).Loop();
  // The upper circle must come first in the list and the lower one last. With a single circle both
  // states move the same one.
  define("fontBounce_upperCircle", {circles.front()}, bounce);
  define("fontBounce_lowerCircle", {circles.back()}, bounce);
  define("rest", circles, {{0, 1.1}, {0.12, 0.94}, {0.35, 1, Ease::kOutBack}});
  define("leave", {}, {}, 0);
  // The letter script fires this trigger twice for a word: when the tap closes the area, and again
  // after the letters have sounded.
  animator.DefineTrigger("end", "rest");
  return animator;
}

Placed<Node> AddHint(Node& parent, Vec2 finger_tip) {
  // Stays hidden until the letter script has counted more than 3 seconds without a tap.
  auto hint = parent.Add("TapHint").At(finger_tip).Hidden().With<Announcement>({Sound(Own("hint"))});
  AddHand(hint, "Hand").With<Sway>({.offset = {-10, 18}, .seconds = 0.8});
  return hint;
}

/// Step 1 has a disc for the letter's name and one for its sound, on a scroll that stays put. The later
/// steps have one patch, on a board that comes down from above.
TextAreaScript& AddLetterArea(Node& layout, int step) {
  const bool two_discs = step == 1;
  const Vec2 middle{0, two_discs ? 170 : 50};
  // Waits above the screen during the parade; the manager then moves the layout to its origin.
  if (!two_discs) layout.SetY(800);

  auto board = layout.Add<Picture>("Board", Own(fmt::format("board-{}", step)));
  board.At(two_discs ? Vec2{30, 215} : middle);
  TextAreaScript::Setup setup{.centerCircle = AddPatch(layout, "img_centerCircle").At(middle),
                              .tapArea = board.Attach<Pressable>(),
                              .dummyLabel = kLetterStyle,
                              .widestWord = two_discs ? 1080.0F : 1300.0F};

  // The lift raises the letters only, because the grounds are lowered by the same amount: in step
  // 1 the grid is at 194 and the discs at 194 - 24 = 170, the middle.
  auto grid = layout.Add("grid").At(middle + Vec2{0, kLetterLift});
  std::vector<Node*> circles;
  std::vector<Node*> grounds;
  const auto add_circle = [&](const char* name, float x, const kit::Tone& tone) -> Node& {
    Node& circle = grid.Add(name).At(x, 0);
    auto ground = two_discs ? circle.Add<Picture>("Disc", kit::Toned(Own("circle"), tone, kit::kHoney))
                            : AddPatch(circle, "Patch");
    circles.push_back(&circle);
    grounds.push_back(&ground.At(0, -kLetterLift).GetNode());
    return circle;
  };
  if (two_discs) {
    // Has to be added before the lower circle, so that it is the front of `circles`. The letter
    // script also takes the presence of this label as the sign of the two-disc layout.
    setup.upperLabel =
        kit::Line(add_circle("img_upperCircle", -300, kit::kSky), "label", {}, kLetterStyle, 380);
  }
  // The row of letters hangs in this circle, so the letter script later slides it by minus this x,
  // here -300 or 0, to centre the word.
  Node& lower = add_circle("img_lowerCircle", two_discs ? 300 : 0, kit::kHoney);
  setup.lowerCircle = lower;
  if (!two_discs) setup.highlightPatch = grounds.back();
  setup.objUnderBar = lower.Add<Picture>("img_underBar", {.art = Own("underbar"), .slice = {14, 0, 14, 0}})
                          .At(0, -110)
                          .Hidden();
  // Laid out only on request, since the letters fly about in it.
  auto table = lower.Add<Table>("label_table", Table::Setup{});
  table->SetEnabled(false);
  setup.tfTable = table;
  setup.objCircleParent = AnimateCircles(grid, circles, grounds);
  // The finger points to the lower right of the lower circle's centre: 100 across and 110 down in
  // step 1, 110 and 130 in the others.
  setup.objAffordance = AddHint(layout, two_discs ? Vec2{400, 60} : Vec2{110, -80});
  return layout.Attach<TextAreaScript>(std::move(setup));
}

ImgAreaScript& AddPictureArea(Node& scene, int step, int word_count) {
  constexpr float kPitch = 340;
  /// The parade starts with the first box just beyond the right edge. It ends 2000 to the left, where a last
  /// box that is this far right of the row's origin has just left the screen.
  constexpr float kFirstBoxX = 1120;
  constexpr float kLastBoxOffset = 880;
  // Counted as at least one pitch, so that the division for the pivot below never has a zero
  // length, even with one word or none.
  const float row_length = kPitch * static_cast<float>(std::max(word_count - 1, 1));
  // The part of a long row that lies left of the grid's origin. Six words make 1700 long and a
  // lead of 820: the grid starts at 1940, the first box at 1120, and at the end the last box is at
  // -2000 + 880 = -1120. Up to three words the lead is 0.
  const float lead = std::max(row_length - kLastBoxOffset, 0.0F);

  auto area = scene.Add("ImgArea").At(0, step == 1 ? -235 : -290);
  auto grid = area.Add<Grid>("grid", {.cell = {kPitch, 0}, .pivot = {lead / row_length, 0.5}});
  grid.At(kFirstBoxX + lead, step == 1 ? -95 : 270);
  ImgAreaScript::Setup setup{.gridImgArea = grid, .animator = grid.Attach<Animator>()};
  for (int i = 0; i < word_count; ++i) {
    auto box = grid.Add(fmt::format("box_{}", i + 1));
    // Three nested nodes keep the movers apart: the picture script places, scales and fades the
    // box, the sway moves "Float", and the animator keys the card. The phase keeps neighbours from
    // swaying in step.
    auto floating = box.Add("Float").With<Sway>({.offset = {0, 8}, .degrees = 2, .phase = 0.3 * i});
    auto card = floating.Add("img_box");
    card.Add<Picture>("Card", "shell/kit/card-picture").Scaled(1.2);
    setup.boxList.push_back({box, kit::WordPicture(card, "img_example", 204).At(0, 13)});

    // Two hops, the second lower. Like the shake below it takes 0.8 s and ends at 0, which leaves
    // the card at rest for the way back to the row.
    setup.animator->Define(ImgAreaScript::BoxState(i, 1))
        .Key(card, Property::kY,
             {{0, 0},
              {0.2, 36, Ease::kOutQuad},
              {0.4, 0, Ease::kInQuad},
              {0.6, 24, Ease::kOutQuad},
              {0.8, 0, Ease::kInQuad}});
    setup.animator->Define(ImgAreaScript::BoxState(i, 2))
        .Key(card, Property::kRotation, {{0, 0}, {0.15, 10}, {0.35, -10}, {0.55, 7}, {0.7, -4}, {0.8, 0}});
  }
  return area.Attach<ImgAreaScript>(std::move(setup));
}

}  // namespace

void BuildScene(Node& scene) { BuildSceneAtSpeed(scene, 1); }

void BuildSceneAtSpeed(Node& scene, float motion_speed) {
  const auto lesson = Container::DataManager::Instance().GetCurLessonData();
  const int step = Container::LessonManager::Instance().CurStep;

  AddScenery(scene, step);
  auto stand = scene.Add("Host").At(-790, -480).Scaled(0.56);
  kit::Shadow(stand, 420);
  auto panda = kit::Panda(stand, "Panda", "Greet");
  auto layout = scene.Add("TextArea");
  scene.Attach<PhonemeIntroManager>(
      {.stepNum = step,
       .objCurStep = layout,
       .scriptTextArea = AddLetterArea(layout, step),
       .scriptImgArea = AddPictureArea(scene, step, static_cast<int>(lesson->WordList.size())),
       .panda = panda,
       .acEffect = {.move = Sound(Own("move")), .start = Sound(Own("start")), .tap = Sound(Own("tap"))},
       .Motion_Speed = motion_speed});
}

}  // namespace lyrabee::PhonemeIntro
