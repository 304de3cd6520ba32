/*
 * Builds the gorge with its clock, trains, bridge and endings, and gathers in one
 * SentenceStageScene the nodes that the panels work with. The helpers run from back to front,
 * since later children draw over earlier ones, and each fills its own part of the scene.
 * AddWordTrain() also appends a row of cars to scene.trains for each train it builds. The scene
 * has to be complete before the intro and the play are added, because both receive a copy of it.
 */
#include "games/stage_template/stage_layout.h"
#include "games/stage_template/stage_pieces.h"
#include "games/train/how_to_pages.h"
#include "games/train/scenery.h"
#include "games/train/sentence_stage.h"
#include "games/train/train_scene.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"

namespace lyrabee::Train {
namespace {

// The crossing train's three points share this height, so moving it from one to another keeps it
// level.
constexpr float kBridgeY = -62;

/// A train with a place for a word's picture in each wagon.
Placed<ToyTrain> AddWordTrain(Node& parent, std::string name, TrainLook look, SentenceStageScene& scene) {
  const auto [train, wagons] = AddTrain(parent, std::move(name), look);
  // This reference would dangle if scene.trains grew again, so add no second row while it is in
  // use.
  auto& cars = scene.trains.emplace_back();
  for (const Wagon& wagon : wagons) {
    auto picture = kit::WordPicture(*wagon.load, "Picture", 210).At(0, 66);
    cars.push_back({.node = wagon.node, .picture = picture, .label = wagon.label});
  }
  return train;
}

// Adds the small train that serves as a clock hand. It has 1010 units to cover, from x -370 to
// 640, at one height.
void AddClock(Node& stage, SentenceStageScene& scene) {
  auto clock = stage.Add("Clock").At(0, -30);
  clock.Add<Picture>("Track", "games/train/clock_track").At(0, 290);
  scene.miniTimeGage = clock.Add<Picture>("TrackFill", "games/train/clock_track_fill").At(0, 250);
  // A part fill keeps to the right, the side of the train's end point.
  scene.miniTimeGage->SetFillFrom(FillFrom::kRight);
  scene.miniTrainInitPoint = clock.Add("InitPoint").At(-370, 268);
  scene.miniTrainEndPoint = clock.Add("EndPoint").At(640, 268);
  scene.miniTrain = AddWordTrain(clock, "MiniTrain", {.scale = 0.28, .labelled = true}, scene);
  scene.timeGage = AddTimeGauge(stage);
}

// The train starts at -692, left of the bridge, which spans -560 to 880. The fail point at 200
// lies just past the bridge's middle, and the end point is far beyond its right edge.
void AddCrossingTrain(Node& stage, SentenceStageScene& scene) {
  scene.trainInitPoint = stage.Add("TrainInitPoint").At(-692, kBridgeY);
  scene.trainFailPoint = stage.Add("TrainFailPoint").At(200, kBridgeY);
  scene.trainEndPoint = stage.Add("TrainEndPoint").At(1800, kBridgeY);

  // The panel carries the position along the bridge while its states key the train inside it. A
  // fall therefore happens wherever the panel stands, and the splash comes with it.
  auto panel = stage.Add<Animator>("TrainPanel");
  scene.trainAnim = panel;
  auto train = AddWordTrain(panel, "Train", {.scale = 0.6, .labelled = true}, scene);
  auto splash = panel.Add<Picture>("Splash", "games/train/splash").Pivoted(0.5, 0).At(0, -400);

  // Captures the toy itself and not the local handle, which is gone by the time a state plays.
  const auto train_plays = [&toy = *train](const char* state) {
    return Action<>{&toy, [&toy, state] { toy.Play(state); }};
  };
  // Undoes all that "Fail" leaves behind: the drop, the tilt, the faded train and the splash.
  // Without these keys a second try would start with an invisible train in the river.
  panel->Define("Idle")
      .Cue(0, train_plays("Idle"))
      .Key(train, Property::kY, {{0, 0}})
      .Key(train, Property::kRotation, {{0, 0}})
      .Key(train, Property::kAlpha, {{0, 0}, {0.3, 1}})
      .Key(splash, Property::kScale, {{0, 0}});
  // The train drops 330 units in 0.7 seconds and then sinks slowly to -400, where the splash has
  // its foot. The splash starts at 0.55, just before the fast fall ends, and both are gone at 1.8.
  panel->Define("Fail")
      .Cue(0, train_plays("Fail"))
      .Key(train, Property::kY, {{0, 0}, {0.7, -330, Ease::kInQuad}, {1.6, -400, Ease::kOutQuad}})
      .Key(train, Property::kRotation, {{0, 0}, {0.7, -18, Ease::kInQuad}, {1.6, -2}})
      .Key(train, Property::kAlpha, {{1.3, 1}, {1.8, 0}})
      .Key(splash, Property::kScale, {{0.55, 0}, {0.9, 1.3, Ease::kOutBack}, {1.3, 1.1}, {1.8, 0}});
}

// Adds the gaps before the planks, so that a plank is drawn over the gap it is dropped on.
void AddBridge(Node& stage, SentenceStageScene& scene) {
  constexpr float kBridgeStart = -560;
  constexpr float kBridgeLength = 1440;
  constexpr float kRowStart = -900;
  constexpr float kRowLength = 1640;

  auto gaps = stage.Add("Blanks");
  auto planks = stage.Add("Pieces");
  SentenceDrag::Setup setup = AddSentenceTiles(gaps, AddPlankGap, planks, AddPlank);
  // The lists are copied into the function because setup itself is moved away below. The count
  // must not exceed the number of tiles, as the indices are not checked.
  setup.arrange = [blanks = setup.blanks, pieces = setup.pieces](int count) {
    for (int i = 0; i < count; ++i) {
      // The half puts each tile at the middle of its share. With 4 pieces the first gap is centred
      // at -560 + 1440 * 0.125 = -380 and is 360 wide, so it begins exactly at -560. The first
      // plank waits at -900 + 1640 * 0.125 = -695, and planks stand 410 apart, which leaves 50
      // between them.
      const float along = (i + 0.5F) / count;
      Node& gap = blanks[i]->GetNode();
      Node& plank = pieces[i].image->GetNode();
      gap.SetPosition({kBridgeStart + kBridgeLength * along, -125});
      plank.SetPosition({kRowStart + kRowLength * along, -410});
      SetTileWidth(gap, kBridgeLength / count);
      SetTileWidth(plank, kBridgeLength / count);
    }
  };
  scene.pieces = planks.Attach<SentenceDrag>(std::move(setup));
}

SentenceStageScene::Ending AddCompleteEnding(Node& stage, SentenceStageScene& scene) {
  auto ending = stage.Add("completeEnding").Hidden();
  AddSky(ending);
  AddCountry(ending);
  ending.Add<Picture>("Bunting", "games/train/bunting").At(0, 430);
  ending.Add<Picture>("Station", "games/train/station").At(660, -76);
  ending.Add<Picture>("Balloons", "games/train/balloons")
      .Pivoted(0.5, 0)
      .At(220, -80)
      .With<Sway>({.degrees = 4});
  // Registers this train's cars too, so the words can be shown on the train at the station.
  auto train = AddWordTrain(ending, "Train", {}, scene).At(100, kRailY);
  auto panda = AddPanda(ending).At(540, -490).Scaled(0.72);
  // The panda is the ending's actor, and its state starts the train's wave. Playing one animator
  // is enough for both.
  panda->Define("complete").Cue(0, {train, [&toy = *train] { toy.Play("Wave"); }});
  AddCornerPlants(ending);
  return {ending, panda};
}

// Needs no scene, since the lone engine has no wagons for words. Engine and ring share a parent so
// that they rock as one.
SentenceStageScene::Ending AddFailEnding(Node& stage) {
  auto ending = stage.Add("failEnding").Hidden();
  AddSky(ending);
  AddGorge(ending);
  auto afloat = ending.Add("Afloat").At(90, -410).With<Sway>({.offset = {0, 8}, .degrees = 2});
  afloat.Add<Puppet>("Engine", {.art = "games/train/engine", .state = "Dizzy"})
      .At(10, -10)
      .Scaled(1.05)
      .Rotated(6);
  afloat.Add<Picture>("Ring", "games/train/swim_ring");
  ending.Add<Picture>("Splash", "games/train/splash").At(540, -400).Scaled(0.6).With<Sway>(kit::kPulse);
  return {ending, AddPanda(ending).At(-740, -66).Scaled(0.6)};
}

}  // namespace

void BuildSentenceStage(Node& stage, const StageId& id) {
  SentenceStageScene scene;
  AddSky(stage);
  AddGorge(stage);
  AddClock(stage, scene);
  AddCrossingTrain(stage, scene);
  AddBridge(stage, scene);
  scene.objCompleteEnding = AddCompleteEnding(stage, scene);
  scene.objFailEnding = AddFailEnding(stage);
  // Comes after both endings in order to cover them.
  scene.objFadeImg = AddBlackout(stage, "EndingFade");

  const StageParts parts =
      AddStageParts(stage, id,
                    {.sounds = {"games/train/bridge/03", "games/train/bridge/04", "games/train/bridge/06"},
                     .guide = {BuildSentencePage}});
  auto intro = stage.Add<TrainSentence_Intro>("Intro", parts, scene);
  auto play = stage.Add<TrainSentence_Play>("Play", parts, scene);
  stage.Attach<TrainSentence_UI>(*intro, *play);
}

}  // namespace lyrabee::Train
