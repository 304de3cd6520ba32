/*
 * Builds the sentence stage: first the shore, then the ice blocks in front of it, then the panels
 * that run it. Both helpers fill one SentenceStageScene, which the intro and the play panel each
 * copy, so it has to be complete before they are added.
 */
#include "games/ice_island/how_to_pages.h"
#include "games/ice_island/ice_island_scene.h"
#include "games/ice_island/scenery.h"
#include "games/ice_island/sentence_stage.h"
#include "games/stage_template/stage_layout.h"
#include "shell/kit/cards.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::IceLand {
namespace {

void AddShore(Node& stage, SentenceStageScene& scene) {
  // The sea belongs to the stage and not to BG, so it stays still while the shore slides.
  AddSea(stage);
  // A thing at y 20 on the shore shows at 570 - 190 + 20 = 400 under the title, and at 20 in play.
  scene.BG = stage.Add("BG").At(0, kShoreTitleY);
  // Set off so that, in play, places on the shore are those of the screen.
  auto shore = scene.BG->Add("Shore").At(0, -kShorePlayY);
  AddHorizon(shore);
  AddBoat(shore).At(660, 20).Scaled(0.66);
  AddIceField(shore);
  for (const float x : {-340.0F, -80.0F, 180.0F}) {
    // One node is both the crack's parent and the goal of the blocks that mend it, so both lists
    // have the same order, from left to right.
    scene.iceBreakSetPoint.push_back(AddCrack(shore, scene.cracks).At(x, 4));
  }
  scene.objFailCrackList = {
      shore.Add<Picture>("Break1", "games/ice_island/crack_long").At(0, -230),
      shore.Add<Picture>("Break2", "games/ice_island/crack_long").At(0, -430).Mirrored()};
  scene.characterAnim = AddPenguin(shore, "sentenceIdle").At(-650, -110).Scaled(0.5);
}

void AddBlocks(Node& stage, SentenceStageScene& scene) {
  constexpr int kMostWideBlocks = 4;
  constexpr float kRowCentre = -90;
  constexpr float kSpacing = 8;

  auto hollows = stage.Add("Blanks");
  auto blocks = stage.Add<Animator>("Pieces");
  SentenceDrag::Setup setup;
  // Makes the largest set once. A shorter sentence uses the first `count` pairs, which `arrange`
  // places.
  for (int number = 1; number <= kMostTiles; ++number) {
    setup.blanks.push_back(AddHollow(hollows, "Blank" + std::to_string(number)));
    auto block = AddIceBlock(blocks, "Piece" + std::to_string(number));
    setup.pieces.push_back({.image = block, .label = kit::LabelOn(block)});
    // One clip holds a key track for each block, so a single Play moves them all. MiniIce leaves
    // them at 0.35, and the next ShowIce brings them back to 1.
    blocks->Define("ShowIce").Key(block, Property::kScale, {{0, 0.1}, {0.5, 1, Ease::kOutBack}});
    blocks->Define("MiniIce").Key(block, Property::kScale, {{0, 1}, {1, 0.35}});
  }
  // Holds its own copies of the lists, since `setup` is moved away below and is gone when this
  // runs. `count` must not exceed kMostTiles, as the lists are indexed unchecked.
  setup.arrange = [blanks = setup.blanks, pieces = setup.pieces](int count) {
    // Four wide blocks with their gaps take 4 * 400 + 3 * 8 = 1624 units. From five on the narrow
    // ones are used, and five of them take 1377.
    const float width = count > kMostWideBlocks ? 269 : 400;
    for (int i = 0; i < count; ++i) {
      // Spreads the row evenly about kRowCentre. Three blocks stand at -498, -90 and 318. Dividing
      // by a float keeps the half step that an even count needs: four start at -90 - 408 * 1.5 =
      // -702.
      const float x = kRowCentre + (width + kSpacing) * (i - (count - 1) / 2.0F);
      Node& hollow = blanks[i]->GetNode();
      Node& block = pieces[i].image->GetNode();
      hollow.SetPosition({x, -230});
      block.SetPosition({x, -415});
      SetBlockWidth(hollow, width);
      SetBlockWidth(block, width);
    }
  };
  scene.BTNAnim = blocks;
  scene.pieces = blocks.Attach<SentenceDrag>(std::move(setup));
}

}  // namespace

void BuildSentenceStage(Node& stage, const StageId& id) {
  SentenceStageScene scene;
  AddShore(stage, scene);
  AddBlocks(stage, scene);

  const StageParts parts =
      AddStageParts(stage, id,
                    {.sounds = {"games/ice_island/01", "games/ice_island/02", "games/ice_island/03",
                                "games/ice_island/05", "games/ice_island/09", "games/ice_island/2-3_08",
                                "games/ice_island/FixCrack", "games/ice_island/Jump"},
                     .guide = {BuildSentencePage},
                     .feedback_place = {80, 150}});
  auto intro = stage.Add<IceLandSentence_Intro>("Intro", parts, scene);
  auto play = stage.Add<IceLandSentence_Play>("Play", parts, scene);
  stage.Attach<IceLandSentence_UI>(*intro, *play);
}

}  // namespace lyrabee::IceLand
