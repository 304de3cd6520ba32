#include "games/ski/ski_scene.h"

#include "games/ski/end_screen.h"
#include "games/ski/scenery.h"
#include "games/ski/ski_stage.h"
#include "games/stage_template/stage_layout.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/activity_game_title.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::gameSki {
namespace {

/// A stage whose question is heard. Its answer shows low on the screen, so the praise goes high.
SkiStage& WithListenButton(SkiStage& stage) {
  stage.feedback_place = {0, 160};
  stage.btnListen = kit::RoundButton(stage.GetNode(), "Listen", kit::kListen).At(kit::kBottomRight);
  return stage;
}

/// A stage whose question is read. Its gates fill the middle and the skier the bottom, so the praise shrinks
/// into the sky above the gates, over the word sign that it answers.
SkiStage& WithPraiseOverGates(SkiStage& stage) {
  stage.feedback_place = {0, 300};
  stage.feedback_scale = 0.5F;
  return stage;
}

/// A skier for each stage, in the state of that name and number.
std::vector<Ref<Node>> AddCharacters(Node& place, const std::string& state) {
  std::vector<Ref<Node>> characters;
  for (int stage = SOUND; stage <= SENTENCE; ++stage) {
    characters.push_back(AddSkier(place, "Skier", state + std::to_string(stage)));
  }
  return characters;
}

void AddPodium(Node& screen, gameEndScript::Setup& setup) {
  auto complete = screen.Add("complete").Hidden();
  complete.Add<Picture>("Podium", "games/ski/podium");
  AddBlocker(complete, "Blocker");
  setup.tfComplete = complete;
  setup.objSpotlight = complete.Add<Picture>("img_spotlight", "games/ski/spotlight").At(0, 140);
  setup.completeCharacterList = AddCharacters(complete.Add("character").At(0, -216).Scaled(0.72), "won_");
}

void AddRescue(Node& screen, gameEndScript::Setup& setup) {
  auto fail = screen.Add("fail").Hidden();
  setup.tfFail = fail;
  setup.failBgs = {fail.Add<Picture>("Back", "games/ski/hill"), fail.Add("Back"),
                   fail.Add<Picture>("Back", "games/ski/ramp")};
  AddPiste(*setup.failBgs[WORD - 1]);
  AddBlocker(fail, "Blocker");
  setup.objAmbulance = fail.Add<Puppet>("ambulance", "games/ski/ambulance").At(-380, -420).Scaled(1.1);
  setup.failCharacterList = AddCharacters(fail.Add("character").At(330, -420).Scaled(0.75), "lost_");
  AddSnowfall(fail);
}

gameEndScript& AddEndScreen(Node& scene) {
  auto screen = scene.Add("GameEnd");
  gameEndScript::Setup setup;
  AddPodium(screen, setup);
  AddRescue(screen, setup);
  setup.objFade = screen.Add<Swatch>("fade", kWhite).Sized(kDesignSize).Hidden();
  return screen.Attach<gameEndScript>(std::move(setup));
}

Node& AddQuickStartSign(Node& scene) {
  auto sign = AddStartSign(scene);
  sign->SetDefaultState("Start");
  sign->SetSpeed(sign->LengthOf("Start") / kStartSignSeconds);
  return sign;
}

/// A tap anywhere closes it.
ActivityGuide& AddGuide(Node& scene, const std::vector<Template>& pages) {
  auto guide = AddActivityGuide(scene, pages);
  guide.GetNode().GetInChildren<Pressable>(Search::kIncludeHidden)->touch.on_click = {
      guide, &ActivityGuide::OnClick_Close};
  return guide;
}

}  // namespace

void BuildScene(Node& scene) {
  const int choices = numOfStepNum(Flow().CurStep);
  gameSkiManager::Setup setup{.objCloneGuide = {BuildSoundPage, BuildWordPage, BuildSentencePage}};
  setup.objStages = {WithListenButton(BuildSoundStage(scene.Add("Stage1").Hidden(), choices)),
                     WithPraiseOverGates(BuildWordStage(scene.Add("Stage2").Hidden(), choices)),
                     WithListenButton(BuildSentenceStage(scene.Add("Stage3").Hidden()))};
  setup.scriptGameEnd = AddEndScreen(scene);
  setup.startTitle = AddQuickStartSign(scene);
  setup.objGuide = AddGuide(scene, setup.objCloneGuide);
  setup.gameTitleScript = AddActivityGameTitle(scene);
  scene.Add<gameSkiManager>("gameSkiManager", std::move(setup));
}

}  // namespace lyrabee::gameSki
