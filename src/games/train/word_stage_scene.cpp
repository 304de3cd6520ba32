/*
 * Builds the word stage in one pass, from the sky at the back to the panels that run the game. The
 * helpers fill one WordStageScene while they add nodes, and the play and intro panels then each
 * receive a copy whose references lead to the same nodes. The order counts: the train takes the
 * landscape as its ground, and the panels need a finished scene.
 */
#include "games/stage_template/stage_layout.h"
#include "games/train/how_to_pages.h"
#include "games/train/scenery.h"
#include "games/train/train_scene.h"
#include "games/train/word_stage.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"

namespace lyrabee::Train {
namespace {

constexpr float kTrainScale = 0.84F;
constexpr Vec2 kTunnelPlace{-580, -38};

/// Three screens of hills, with the tunnel in the leftmost.
void AddLandscape(Node& stage, WordStageScene& scene) {
  auto bg = stage.Add("Landscape");
  // The screens run to the left (x = 0, then one and two widths below it), because the train faces
  // left and the landscape has to slide right past it.
  for (int screen = 0; screen < 3; ++screen) AddCountry(bg).GetNode().SetX(-kDesignSize.x * screen);
  // Starts at -580 - 2400 = -2980, so a ride of kRideToTunnel brings it to -580, exactly behind
  // the front side that BuildWordStage puts at kTunnelPlace.
  bg.Add<Picture>("Tunnel", "games/train/tunnel_back").At(kTunnelPlace.x - kRideToTunnel, kTunnelPlace.y);
  scene.bg = bg;
}

void AddBubbleTrain(Node& track, WordStageScene& scene) {
  // These points are in the track's space, which is set off by -490: on the stage the train enters
  // at 1210, waits at -160 and leaves at -2390.
  scene.trainInitPoint = track.Add("TrainInitPoint").At(1700, kRailY);
  scene.trainPoint = track.Add("TrainPoint").At(330, kRailY);
  scene.trainEndPoint = track.Add("TrainEndPoint").At(-1900, kRailY);

  const auto [train, wagons] =
      AddTrain(track, "Train", {.scale = kTrainScale, .faces_left = true, .labelled = true});
  // Reads scene.bg, so AddLandscape must have run before.
  train.At(scene.trainInitPoint->Position())->ground = scene.bg;
  train->engineCheck = true;
  scene.train = train;
  for (int i = 0; i < kWagonCount; ++i) {
    const bool is_choice = i < 2;
    auto holder = wagons[i].load->Add((is_choice ? "Choice" : "Extra") + std::to_string(i + 1));
    auto bubble = kit::Bubble(holder.At(0, 146).Sized(280, 280), "Bubble").Scaled(0.88);
    // The hidden holder is also what the scene keeps as the car's bubble, so showing that one node
    // brings up the skin and the picture together.
    if (!is_choice) holder.Hidden();
    (is_choice ? scene.answerCars : scene.extraCars)
        .push_back({.bubble = holder, .picture = kit::PictureOn(bubble), .label = wagons[i].label});
  }
}

}  // namespace

void BuildWordStage(Node& stage, const StageId& id) {
  WordStageScene scene{.apple = "noto:red-apple"};
  AddSky(stage);
  stage.Add("Flight")
      .At(190, 230)
      .With<Drift>({.velocity = {-9, 0}})
      .Add<Picture>("AirBalloon", "games/train/air_balloon")
      .Scaled(0.8)
      .With<Sway>(kit::Bob());
  AddLandscape(stage, scene);

  // The track is set off so that the engine's nose is on the rock when a crash ends, at 200 along it.
  auto track = stage.Add("Track").At(-490, 0);
  scene.trainFailPoint = stage.Add("TrainFailPoint");
  scene.questionBombBTN = AddRock(track).At(-200, -202);
  scene.bombAnim = scene.questionBombBTN->GetInChildren<Animator>(Search::kIncludeHidden);
  scene.questionBombText = kit::LabelOn(*scene.questionBombBTN);
  AddBubbleTrain(track, scene);

  scene.tunnelPart = stage.Add<Picture>("TunnelSide", "games/train/tunnel_front").At(kTunnelPlace).Hidden();
  AddCornerPlants(stage);
  scene.timeGage = AddTimeGauge(stage);
  scene.uiCanvas = stage.Add("Hand");

  const StageParts parts =
      AddStageParts(stage, id,
                    {.sounds = {"games/train/01", "games/train/showExample", "games/train/03",
                                "games/train/04", "games/train/05", "games/train/06", "games/train/07"},
                     .guide = {BuildWordPage},
                     .has_sound_button = false,
                     .feedback_place = kPraisePlace,
                     .feedback_scale = kPraiseScale});
  // The panels take the scene by value, so a field set after this line would not reach them. Play
  // comes before the intro, which holds a reference to it.
  auto play = stage.Add<TrainWord_Play>("Play", parts, scene);
  auto intro = stage.Add<TrainWord_Intro>("Intro", parts, scene, *play);
  stage.Attach<TrainWord_UI>(*intro, *play);
}

}  // namespace lyrabee::Train
