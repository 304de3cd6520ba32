/*
 * Builds the rink scene and collects references to its nodes in one WordStageScene, which both the
 * intro and the play panel receive. The order matters: the scene has to be complete before the
 * panels are made, and the collider and the controller come last because they refer to the panels.
 */
#include "games/ice_island/how_to_pages.h"
#include "games/ice_island/ice_island_scene.h"
#include "games/ice_island/scenery.h"
#include "games/ice_island/word_stage.h"
#include "games/stage_template/stage_layout.h"
#include "shell/kit/cards.h"

namespace lyrabee::IceLand {
namespace {

// Shared by the skater and its home point, since SlideHome corrects the x position alone.
constexpr float kSkaterY = -500;
/// The sharp ice begins this far to either side.
constexpr float kBankX = 790;
constexpr float kBankWidth = 600;

void AddGlidingFloes(Node& stage, WordStageScene& scene) {
  // Assigns the whole Floes value, so it must come before the loop that appends to its lists.
  scene.floes = AddFloePanel(stage, 220, -720, Rect::Between({-640, -20}, {640, 20}));
  for (int i = 0; i < kFloeCount; ++i) {
    auto floe = scene.floes.btnPanel->Add("Choice" + std::to_string(i + 1)).Sized(190, 170).Scaled(0.88);
    floe.Tagged(kFloeTag).Hidden().With<BoxTrigger>();
    // Both lists grow in the same pass, so one index means the same floe in each; ImageMove
    // compares that index with answerNum.
    scene.floes.wordBTNs.push_back(floe);
    scene.floes.bubbleImage.push_back(AddFloe(floe, 0.3 * i));
  }
}

void AddEnding(Node& stage, WordStageScene& scene) {
  for (int side = -1; side <= 1; ++side) {
    AddCrack(stage, scene.cracks).At(265 * side, side == 0 ? -230 : -210).Scaled(0.9).Rotated(40 * side);
  }
  // The boat's long way is foreshortened, so that it begins on the horizon.
  constexpr float kDistanceScale = 0.25F;
  scene.wordBoat = stage.Add("Distance").At(0, -105).Scaled(kDistanceScale).Add("WordBoat").Hidden();
  // Cancels the shrinking of the parent: 0.85 / 0.25 is 3.4, and 3.4 * 0.25 gives 0.85 on the
  // stage. The path stays shrunk, so the boat's y of 1100 lands at 1100 * 0.25 - 105 = 170 and its
  // y of 60 at -90.
  AddBoat(*scene.wordBoat).Scaled(0.85F / kDistanceScale);
}

}  // namespace

void BuildWordStage(Node& stage, const StageId& id) {
  WordStageScene scene;
  scene.moveBG = AddRink(stage).Attach<ScrollingGround>();
  for (const float side : {-1.0F, 1.0F}) {
    // The position is the middle of the bank: 790 + 300 = 1090, which puts the inner edge at 790.
    auto bank = stage.Add("Bank").At(side * (kBankX + kBankWidth / 2), 0).Sized(kBankWidth, kDesignSize.y);
    bank.Tagged(kDeathIceTag).With<BoxTrigger>();
  }
  AddGlidingFloes(stage, scene);
  AddHorizon(stage);
  AddEnding(stage, scene);
  scene.TextPanel = AddWordSign(stage).At(0, 290).Scaled(0.92).Hidden();
  scene.wordText = kit::LabelOn(*scene.TextPanel);

  scene.characterInitPoint = stage.Add("CharacterInitPoint").At(0, kSkaterY);
  auto skater = stage.Add<SlidingBody>("Skater", {.mass = 1, .drag = 1.5}).At(0, kSkaterY);
  scene.character = skater;
  scene.characterAnim = AddPenguin(skater, "BackIdle").Scaled(0.44);

  // The last parts of the first five paths equal the sound names in word_stage.cpp, so the two
  // have to change together.
  const StageParts parts =
      AddStageParts(stage, id,
                    {.sounds = {"games/ice_island/rink/01", "games/ice_island/02", "games/ice_island/rink/04",
                                "games/ice_island/rink/showExample", "games/ice_island/rink/FastMove",
                                "games/ice_island/2-3_08"},
                     .guide = {BuildSkateLeftPage, BuildSkateRightPage},
                     .has_sound_button = false});
  // Each panel keeps its own copy of the scene, so a field filled in after this would not reach
  // it.
  auto intro = stage.Add<IceLandWord_Intro>("Intro", parts, scene);
  auto play = stage.Add<IceLandWord_Play>("Play", parts, scene);
  skater.Attach<CharacterCollider>(Rect::Between({-40, 0}, {40, 130}), *play);
  stage.Attach<IceLandWord_UI>(*intro, *play);
}

}  // namespace lyrabee::IceLand
