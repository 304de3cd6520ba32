/*
 * Assembles the whole game: the sea, the diver, the start and end figures, and three hidden panels
 * that are handed to `UnderWater_UI`. The panels share one `Lagoon`, so they move the same sea and
 * the same diver, and a level picks up where the dive left them. The builders create nodes first,
 * collect references to them in a `Setup`, and attach the component last, when its setup is
 * complete. Most of the numbers here are tied to timings and sizes in the level code.
 */
#include "games/underwater/underwater_scene.h"

#include "core/media/sound_manager.h"
#include "engine/sounds.h"
#include "engine/widgets/layout.h"
#include "games/underwater/bubble_level.h"
#include "games/underwater/how_to_pages.h"
#include "games/underwater/intro.h"
#include "games/underwater/scenery.h"
#include "games/underwater/tube_level.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/activity_game_title.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/feedback.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::UnderWater {
namespace {

// The dive, the bubble levels and the diver's own base all use this one place, so the diver need
// not jump when one panel gives way to the next.
constexpr Vec2 kWaitingPlace{0, -200};
constexpr Vec2 kAboveTheScreen{0, 800};
constexpr const char* kAirBubble = "games/underwater/air_bubble";

// Counts from 1 in the names: index 0 of "Word" becomes "Word1".
std::string Numbered(const char* name, int index) { return name + std::to_string(index + 1); }

// --- What all panels share ---

UnderWater_Character& AddDiver(Node& scene) {
  auto diver = scene.Add("Diver");
  auto figure = AddDiverFigure(diver, "Figure");
  auto in_tube = AddDiverFigure(diver, "InTube", "Tube").Hidden();
  auto snorkel = diver.Add("Snorkel").At(125, 170);
  // The tank hangs on the scene and not on the diver, so the oxygen bar stays put while the diver
  // swims. The base and finish points below do the same, as a target must not move with the one
  // who heads for it.
  auto tank = scene.Add<Picture>("Oxygen", "games/underwater/oxygen").At(-520, 442);
  return diver.Attach<UnderWater_Character>(
      {.Ani = figure,
       .objTimer = tank,
       .spTimerBar = tank.Add<Picture>("Fill", "games/underwater/oxygen_fill").At(45, -2),
       .trBasePos = scene.Add("BasePoint").At(kWaitingPlace),
       .trFinishPos = scene.Add("FinishPoint").At(kAboveTheScreen),
       .objTube = in_tube.Attach<TweenSpriteSize>(
           {.From_Width = 240, .To_Width = 360, .From_Height = 280, .To_Height = 420, .Duration = 0.6F}),
       .ptcBreath = snorkel.Attach<Particles>({.arts = {kAirBubble},
                                               .rate = 2.2,
                                               .seconds = {1, 1.5},
                                               .speed = {70, 130},
                                               .degrees = {65, 100},
                                               .scale = {0.35, 0.8},
                                               .growth = 1.5}),
       .ptcRight = diver.Add<Particles>("Sparkles", {.arts = {"shell/kit/particle-sparkle"},
                                                     .tints = {kWhite, kit::kHoney.light},
                                                     .rate = 40,
                                                     .seconds = {0.5, 0.9},
                                                     .speed = {250, 520},
                                                     .degrees = {200, 340},
                                                     .growth = 0.4,
                                                     .spin = {-180, 180}}),
       .acFail = Sound("games/underwater/tumble")});
}

/// The diver at the surface, with `spare_tubes` bobbing beside it.
Placed<Node> AddSurfacedDiver(Node& sea, std::string name, const std::vector<Vec2>& spare_tubes = {}) {
  // Placed in the sea's own space, so it stays at the water line however deep the view is. It
  // waits hidden until a panel shows it.
  auto surfaced = sea.Add(std::move(name)).At(0, kWaterLineY).Hidden();
  surfaced.Add<Picture>("Ripple", "games/underwater/ripple")
      .At(0, -20)
      .With<Sway>({.grow = 0.12, .seconds = 1.2});
  AddDiverFigure(surfaced, "Figure", "Float").At(0, 140).Scaled(0.75);
  for (const Vec2 place : spare_tubes) {
    surfaced.Add<Picture>("Tube", "games/underwater/tube")
        .At(place)
        .Scaled(1.3, 0.65)
        .With<Sway>({.offset = {0, 8}, .degrees = 4, .phase = place.x / 1000});
  }
  return surfaced;
}

Placed<UnderWater_Bubble_Item> AddBubble(Node& parent, std::string name, float scale, double phase) {
  constexpr float kDrawnSize = 320;
  // The button gets its size directly and the body gets it by scaling, so the two must use the
  // same factor. At 1.12 the touch area is 358.4 units across, at 0.75 it is 240.
  auto button = kit::BareButton(parent, std::move(name), Vec2(kDrawnSize, kDrawnSize) * scale).Hidden();
  // The swaying is on the body, inside the button, so the touch area itself holds still.
  auto body = kit::FaceOf(button).Add("Body").Scaled(scale).With<Sway>(kit::Bob(phase));
  return button.Attach<UnderWater_Bubble_Item>(
      {.button = button,
       .spWordImg = kit::WordPicture(body, "Picture", 200).AtDepth(1),
       .spBubble = body.Add<Picture>("Skin", "shell/kit/bubble"),
       .ptcBubble = body.Add<Particles>("Pop", {.arts = {kAirBubble},
                                                .seconds = {0.5, 0.8},
                                                .speed = {500, 900},
                                                .scale = {0.6, 1.4},
                                                .gravity = {0, 400},
                                                .drag = 3}),
       .acBlub = Sound("games/underwater/blub"),
       .acPop = Sound("games/underwater/burst")});
}

TweenSpriteSize& AddStartSign(Node& panel) {
  auto sign = panel.Add<Puppet>("StartSign", {.art = "games/stage_template/start_sign", .state = "Start"});
  // `CoStartSign` hides the sign after one second. At normal speed the last cue, at 1.05, would
  // come too late; at 1.6 it falls at about 0.66 seconds.
  sign.At(0, 210).Hidden()->SetSpeed(1.6F);  // Its lights have one second here.
  const auto beep = [sign](const char* name) {
    // The clip is fetched while the scene is built and kept in the action, so nothing has to be
    // looked up when the cue comes.
    return Action<>{sign, [clip = Sound(name)] { Container::SoundManager::Instance().Play(clip); }};
  };
  sign->Define("Start")
      .Cue(0.35, beep("common/count"))
      .Cue(0.7, beep("common/count"))
      .Cue(1.05, beep("common/go"));
  return sign.Attach<TweenSpriteSize>(
      {.From_Width = 500, .To_Width = 720, .From_Height = 264, .To_Height = 380, .Duration = 0.4F});
}

/// They go on top of a level's own pieces.
LevelParts AddLevelParts(Node& panel, const Lagoon& lagoon, Node& surfaced, ActivityGuide& guide) {
  // `surfaced` and `guide` are made once by `BuildScene` and only referred to here, while the
  // start sign and listen button are new for each panel.
  return {.lagoon = lagoon,
          .spStart = AddStartSign(panel),
          .btnListen = kit::RoundButton(panel, "Listen", kit::kListen).At(kit::kBottomRight),
          .objEndCharacter = surfaced,
          .objGuide = guide,
          .arStageGuide = HintPages()};
}

// --- The panels ---

UnderWater_Intro& BuildIntro(Node& panel, const Lagoon& lagoon, Node& end_character, Node& end_tube) {
  constexpr int kWordCount = 5;
  // They stay behind in the shallows when the view sinks.
  auto words = lagoon.spBackground->Add("Words").At(0, kWaterLineY - 230);
  for (int i = 0; i < kWordCount; ++i) AddBubble(words, Numbered("Word", i), 0.75F, 0.3 * i);
  // The cells are 320 wide and the bubbles 240, which leaves 80 between neighbours. The height of
  // 0 keeps them in a single row.
  words.Attach<Grid>({.cell = {320, 0}});

  // The pivot is the bottom edge, so the splash shoots upwards from -190 as its height grows from
  // 40 to 480.
  auto splash = panel.Add<Picture>("Splash", "games/underwater/splash").Pivoted(0.5, 0).At(0, -190);
  return panel.Attach<UnderWater_Intro>(
      {.lagoon = lagoon,
       .trButtonGroup = words,
       .spWaterUp = splash.Attach<TweenSpriteSize>(
           {.From_Width = 200, .To_Width = 672, .From_Height = 40, .To_Height = 480, .Duration = 0.4F}),
       .trBeginPos = panel.Add("BeginPoint").At(kWaitingPlace),
       .objEndCharacter = end_character,
       .objEndTube = end_tube,
       .GameTitle = AddActivityGameTitle(panel),
       .acSplash = Sound("games/underwater/splash"),
       .acDive = Sound("games/underwater/dive")});
}

UnderWater_Bubble& BuildBubbleLevels(Node& panel, const Lagoon& lagoon, Node& surfaced,
                                     ActivityGuide& guide) {
  auto fish = AddWordFish(panel);
  UnderWater_Bubble::Setup setup{
      .trCharBasePos = panel.Add("BasePoint").At(kWaitingPlace),
      .trCharEndPos = panel.Add("EndPoint").At(kAboveTheScreen),
      .arBubblePositions = {{{-600, -70}, {600, -70}}},
      .objFish = fish.Attach<UnderWater_Fish>(
          {.txtWord = kit::LabelOn(fish), .figure = fish->Find("Figure")->Get<Puppet>()})};
  // The names count up and the phases differ by 0.4, so the bubbles bob out of step.
  for (int i = 0; i < UnderWater_Bubble::kBubbleCount; ++i) {
    setup.arBubbles[i] = AddBubble(panel, Numbered("Choice", i), 1.12F, 0.4 * i);
  }
  // Comes after the fish and the bubbles, so that the sign and the button end up on top of them.
  setup.parts = AddLevelParts(panel, lagoon, surfaced, guide);
  return panel.Attach<UnderWater_Bubble>(std::move(setup));
}

UnderWater_Tube_Group& AddTubeRow(Node& panel) {
  constexpr int kSize = 80;
  auto tray = kit::Tray(panel, "Tubes", 310).At(452, 452).Tinted(kit::kSky.light);
  // Three cells of 88 take 264 of the tray's 310 units, and a ring of 80 leaves 8 between tubes.
  auto row = tray.Add<Grid>("Row", {.cell = {88, 0}}).At(0, 6);
  UnderWater_Tube_Group::Setup setup{.gridTubes = row};
  for (int i = 0; i < UnderWater_Tube_Group::MAX_TUBE_COUNT; ++i) {
    // Each ring sits in a cell of its own. The grid places the cell and the final flight moves it,
    // while `TweenSpriteSize` scales the ring, so the two never write to the same node.
    auto tube =
        row.Add(Numbered("Tube", i)).Add<Picture>("Ring", "games/underwater/tube").Sized(kSize, kSize);
    setup.arTubes[i] = tube.Attach<TweenSpriteSize>(
        {.From_Width = 2 * kSize, .To_Width = kSize, .From_Height = 2 * kSize, .To_Height = kSize});
  }
  return tray.Attach<UnderWater_Tube_Group>(std::move(setup));
}

UnderWater_Tube& BuildTubeLevel(Node& panel, const Lagoon& lagoon, Node& surfaced, ActivityGuide& guide) {
  // Added before the tiles, so that a tile dragged up to the row passes in front of the slots.
  auto row = panel.Add("Slots").At(0, 280);
  UnderWater_Questions::Setup slots;
  UnderWater_Tube::Setup setup{
      .trItemGroup = panel.Add("Tiles"),
      // Far enough apart for the widest tiles at their most scattered. Only narrow ones use the last two.
      .arItemPos = {{{-360, 70}, {360, 70}, {-480, -170}, {480, -170}, {-740, 70}, {740, 70}}},
      .objTubeGroup = AddTubeRow(panel),
      .acWrong = Sound("common/wrong"),
      .acRight = Sound("games/underwater/pearl")};
  // There are as many slots as tiles, so any sentence that has a tile for every word also fits in
  // the row.
  for (int i = 0; i < UnderWater_Tube::MAX_SENTENCE_ITEM; ++i) {
    slots.arQuestion_Item.emplace_back(AddSlot(row, Numbered("Blank", i)).Attach<UnderWater_Question_Item>());
    auto tile = AddTile(*setup.trItemGroup, Numbered("Piece", i));
    setup.arSentenceItems[i] =
        tile.Attach<UnderWater_Sentence_Item>({.txtWord = kit::LabelOn(tile),
                                               .acShown = Sound("games/underwater/blub"),
                                               .acLanded = Sound("games/underwater/clink")});
  }
  // The slots are moved into the row only now that the list is complete; `slots` must not be used
  // after this.
  setup.objQuestionArea = row.Attach<UnderWater_Questions>(std::move(slots));
  // Must be filled in before the attach below, as the constructor copies `parts` into the base
  // class.
  setup.parts = AddLevelParts(panel, lagoon, surfaced, guide);
  return panel.Attach<UnderWater_Tube>(std::move(setup));
}

}  // namespace

// The order of building matters: the sea comes first because its life and both surfaced figures
// hang on it, and the diver and panels follow so that they lie in front.
void BuildScene(Node& scene) {
  auto sea = AddSea(scene);
  AddSeaLife(sea);
  auto end_character = AddSurfacedDiver(sea, "Surfaced");
  // The tube level ends on this figure and the bubble levels on the plain one. The dive is given
  // both, since it can follow on from either ending.
  auto end_tube = AddSurfacedDiver(sea, "SurfacedWithTubes", {{-400, -70}, {380, -110}});
  const Lagoon lagoon{.spBackground = sea, .objCharacter = AddDiver(scene)};

  // The middle of the screen is where the diver swims its lap.
  Container::CommonUI::Instance().objFeedback->PlaceWords({0, -375}, 0.62F);

  auto panels = scene.Add("Panels");
  auto guide = AddActivityGuide(scene, GuidePages());
  // The panels start hidden and are passed in playing order: the dive, the bubble levels, the tube
  // level.
  scene.Attach<UnderWater_UI>(
      {.arPanels = {BuildIntro(panels.Add("Dive").Hidden(), lagoon, end_character, end_tube),
                    BuildBubbleLevels(panels.Add("BubbleLevel").Hidden(), lagoon, end_character, guide),
                    BuildTubeLevel(panels.Add("TubeLevel").Hidden(), lagoon, end_tube, guide)}});
}

}  // namespace lyrabee::UnderWater
