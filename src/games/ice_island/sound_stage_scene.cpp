/*
 * Builds the listening stage from back to front: sea, floes, horizon, glacier, and the island with
 * the penguin. The parts are gathered in a SoundStageScene, which the intro and the play panel
 * copy at the end, so that all their references must be set by then.
 */
#include "games/ice_island/how_to_pages.h"
#include "games/ice_island/ice_island_scene.h"
#include "games/ice_island/scenery.h"
#include "games/ice_island/sound_stage.h"
#include "games/stage_template/stage_layout.h"
#include "shell/kit/buttons.h"

namespace lyrabee::IceLand {

void BuildSoundStage(Node& stage, const StageId& id) {
  SoundStageScene scene;
  scene.moveBG = AddSea(stage).Attach<ScrollingGround>();
  // The panel starts 600 up, where the horizon, added after it, can hide the floes until they
  // glide down to 0.
  scene.floes = AddFloePanel(stage, 600, 0, Rect::Between({-760, -90}, {760, 40}));
  for (int i = 0; i < kFloeCount; ++i) {
    auto button =
        kit::BareButton(*scene.floes.btnPanel, "Choice" + std::to_string(i + 1), {290, 260}).Hidden();
    scene.floes.wordBTNs.push_back(button);
    // Pushed together with its button, so that one index finds both. The phases are 0, 0.3 and
    // 0.6.
    scene.floes.bubbleImage.push_back(AddFloe(kit::FaceOf(button), 0.3 * i));
  }
  // MoveBTN takes the floes by value, so the lists must be full before this call.
  scene.moveBTN = stage.Attach<MoveBTN>(scene.floes);
  AddHorizon(stage);

  // Added after the sea, the floes and the horizon but before the island, so it covers them and
  // leaves the penguin in view.
  scene.objGlacier = stage.Add("Glacier").At(0, kGlacierAwayY);
  scene.objGlacier->Add<Picture>("Wall", "games/ice_island/glacier").At(0, 240);
  scene.iceGround = stage.Add("IceGround").Hidden();
  AddIsland(*scene.iceGround);
  auto penguin = AddPenguin(*scene.iceGround, "BackIdle").At(0, -460).Scaled(0.44);
  // The clip belongs to the penguin but moves its parent, so island and penguin rise together from
  // -420 to 0 in 0.4 s.
  penguin->Define("ShowCharacter").Key(*scene.iceGround, Property::kY, {{0, -420}, {0.4, 0, Ease::kOutQuad}});
  scene.characterAnim = penguin;

  const StageParts parts =
      AddStageParts(stage, id,
                    {.sounds = {"games/ice_island/01", "games/ice_island/02", "games/ice_island/03",
                                "games/ice_island/05", "games/ice_island/2-3_08"},
                     .guide = {BuildSoundPage},
                     .feedback_place = {0, 130}});
  auto intro = stage.Add<IceLandSound_Intro>("Intro", parts, scene);
  auto play = stage.Add<IceLandSound_Play>("Play", parts, scene);
  stage.Attach<IceLandSound_UI>(*intro, *play);
}

}  // namespace lyrabee::IceLand
