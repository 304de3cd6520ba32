/*
 * Builds the station stage and fills a SoundStageScene with the nodes that the intro and the play
 * panel animate. Scenery comes first, then the train with a parcel in each wagon, then a layer of
 * its own for the flying panda and the two bubbles. Both panels get a copy of the finished scene
 * and so act on the same nodes. The controller is attached last because it needs both panels.
 */
#include "games/stage_template/stage_layout.h"
#include "games/train/how_to_pages.h"
#include "games/train/scenery.h"
#include "games/train/sound_stage.h"
#include "games/train/train_scene.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"

namespace lyrabee::Train {
namespace {

void AddStation(Node& stage, SoundStageScene& scene) {
  stage.Add<Picture>("Station", "games/train/station").At(-684, -76);
  // Both trolleys stand on the same spot, and the panels switch between them. The full one is
  // added second and so draws over the empty one.
  scene.bagObj2 = stage.Add<Picture>("EmptyTrolley", "games/train/trolley_empty").At(-876, -160).Scaled(0.7);
  scene.bagObj = stage.Add<Picture>("FullTrolley", "games/train/trolley_full").At(-876, -160).Scaled(0.7);
}

void AddParcelTrain(Node& stage, SoundStageScene& scene) {
  scene.trainInitPoint = stage.Add("TrainInitPoint").At(-1250, kRailY);
  scene.trainPoint = stage.Add("TrainPoint").At(540, kRailY);
  scene.trainEndPoint = stage.Add("TrainEndPoint").At(2400, kRailY);

  const auto [train, wagons] = AddTrain(stage, "Train", {});
  // The engine is set beating from the start, so the train bobs even while it waits outside.
  train.At(scene.trainInitPoint->Position())->engineCheck = true;
  scene.train = train;
  // The play panel uses Level() as an index into cars. The controller asks 4 questions, so the
  // train has to supply a wagon for each.
  for (const Wagon& wagon : wagons) {
    auto parcel = wagon.load->Add("Parcel").At(0, 31).Hidden();
    // The picture's parent is added before the box, so the box hides the picture until it rises.
    // The delivery point belongs to the wagon and therefore moves with the train.
    auto picture = kit::WordPicture(parcel.Add("Top").At(0, 130), "Picture", 190);
    parcel.Add<Picture>("Box", "games/train/parcel");
    scene.cars.push_back(
        {.parcel = parcel, .picture = picture, .setPoint = wagon.node->Add("SetPoint").At(0, 320)});
  }
}

/// It steps aside to hold a bubble, which would otherwise hide its face.
Placed<Puppet> AddFlyingPanda(Node& character) {
  constexpr Vec2 kFlying{0, 30};
  constexpr Vec2 kHolding{200, -70};
  auto panda = AddPanda(character).At(kFlying).Scaled(0.5);
  // Takes the panda straight back to its flying place after a hold. "Idle" resets the turn only,
  // so the flight home has to play "Fly" first.
  panda->Define("Fly").Key(panda, Property::kX, {{0, kFlying.x}}).Key(panda, Property::kY, {{0, kFlying.y}});
  // In 0.3 seconds the panda slides from (0, 30) to (200, -70), while the character it belongs to
  // stays where it is.
  panda->Define("BubbleHold")
      .Key(panda, Property::kX, {{0, kFlying.x}, {0.3, kHolding.x}})
      .Key(panda, Property::kY, {{0, kFlying.y}, {0.3, kHolding.y}});
  // Its flight leans forwards, and the character's own turn comes on top of that.
  panda->Define("Fly").Key(panda, Property::kRotation, {{0, 25}});
  // Takes back the 25 degrees of the flight, which would otherwise remain.
  for (const char* state : {"BubbleHold", "Idle"})
    panda->Define(state).Key(panda, Property::kRotation, {{0, 0}});
  return panda;
}

void AddBubbles(Node& air, SoundStageScene& scene) {
  auto panel = air.Add<Animator>("Bubbles").At(560, 0);
  scene.btnAnim = panel;
  // The corners are local to the panel at x 560. The area from -720 to 60 therefore lies between
  // -160 and 620 on the stage.
  scene.initUnderLeftPoint = panel.Add("UnderLeftPoint").At(-720, 150);
  scene.initUpRightPoint = panel.Add("UpRightPoint").At(60, 210);

  // The number of bubbles has to agree with the controller's 2 choices. PlaceBubbles() also counts
  // on one left and one right.
  for (int i = 0; i < 2; ++i) {
    auto button = kit::BareButton(panel, "Choice" + std::to_string(i + 1), {320, 320}).Hidden();
    // The states scale this inner node, while the play panel scales the button around it. Neither
    // overwrites the other's size.
    auto pop = kit::FaceOf(button).Add("Pop");
    auto bubble = kit::Bubble(pop, "Bubble").With<Sway>(kit::Bob(0.4 * i));
    // Bubbles appear one after the other: the first is full size at 0.4 seconds, the second waits
    // 0.1 and is done at 0.5. "Hide" closes both together.
    panel->Define("Start").Key(pop, Property::kScale,
                               {{0, 0}, {0.1 * i, 0}, {0.4 + 0.1 * i, 1, Ease::kOutBack}});
    panel->Define("Hide").Key(pop, Property::kScale, {{0, 1}, {0.35, 0, Ease::kInBack}});
    // The two lists are filled in step, so one index means the same choice in both.
    scene.wordBTNs.push_back(button);
    scene.bubbleImage.emplace_back(kit::PictureOn(bubble));
  }
}

}  // namespace

void BuildSoundStage(Node& stage, const StageId& id) {
  SoundStageScene scene;
  AddSky(stage);
  AddCountry(stage);
  AddStation(stage, scene);
  AddParcelTrain(stage, scene);
  AddCornerPlants(stage);

  // The character flies behind the bubbles, or before them, as its place among these children has it.
  auto air = stage.Add("Air");
  scene.character = air.Add("Character").At(-470, 70);
  scene.characterAnim = AddFlyingPanda(*scene.character);
  AddBubbles(air, scene);

  const StageParts parts = AddStageParts(stage, id,
                                         {.sounds = {"games/train/01", "games/train/02-1", "games/train/02-2",
                                                     "games/train/03", "games/train/04", "games/train/08"},
                                          .guide = {BuildSoundPage},
                                          .feedback_place = kPraisePlace,
                                          .feedback_scale = kPraiseScale});
  auto intro = stage.Add<TrainIntro_Intro>("Intro", parts, scene);
  auto play = stage.Add<TrainIntro_Play>("Play", parts, scene);
  stage.Attach<TrainIntro_UI>(*intro, *play);
}

}  // namespace lyrabee::Train
