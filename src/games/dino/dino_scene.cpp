/*
 * Builds the node trees of the three stages and wires them to their scripts. Each stage gets a
 * landscape, a dinosaur, a boy and a hidden example node, whose refs go to the stage's script in a
 * Cast, beside pieces of its own. BuildScene adds the manager first, because the stages and listen
 * buttons refer to it, and at the end hands it the finished stages and the shared overlays. Parts
 * left unset matter too: the manager tests for a listen button before it uses one.
 */
#include "games/dino/dino_scene.h"

#include "core/media/sound_manager.h"
#include "engine/sounds.h"
#include "games/dino/bubble_stages.h"
#include "games/dino/dino_control.h"
#include "games/dino/how_to_pages.h"
#include "games/dino/player_control.h"
#include "games/dino/props.h"
#include "games/dino/sentence_stage.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/activity_game_title.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::gameDino {
namespace {

AudioClip Effect(const std::string& name) { return Sound("games/dino/" + name); }

dinoControlScript& AttachDino(Node& dino, dinoControlScript::Setup setup) {
  // Indexed by effectType, so the order must stay WALK, EAT, SHOT, FLY, SHOUT, CATCH.
  setup.dinoEffect = {Effect("walk"), Effect("eat"),   Effect("shot"),
                      Effect("fly"),  Effect("shout"), Effect("catch")};
  dino.SetDepth(kCharacterDepth);
  return dino.Attach<dinoControlScript>(std::move(setup));
}

/// `offset` leads from the dinosaur's own position to its figure.
dinoControlScript& AddRex(Node& stage, Vec2 home, float approach, Vec2 offset, float scale) {
  auto dino = stage.Add("dino");
  // Hung on the dinosaur itself, so the body's offset and scale do not shift it, unlike the mouth
  // and head below.
  auto target = dino.Add("DropTarget").At(40, 50);
  auto body = dino.Add("Body").At(offset).Scaled(scale);
  kit::Shadow(body, 520).At(40, -209);
  // Mouth and head are children of the scaled body: in the sentence stage the mouth lies at (140 +
  // 290 * 0.68, -156 + 200 * 0.68), about (337, -20) from the dinosaur's own position.
  return AttachDino(dino, {.dinoStartPos = home,
                           .approach = approach,
                           .poses = AddFigure(body, "rex"),
                           .dropTarget = target,
                           .mouth = body.Add("Mouth").At(290, 200),
                           .obj_headPosition = body.Add("obj_headPosition").At(60, 560)});
}

// The leaf is a child of the stage, not of the dinosaur, so it drops on its own while the dinosaur
// swoops.
Placed<Node> AddFallingLeaf(Node& stage) {
  auto leaf = stage.Add<Picture>("img_leaf", "games/dino/leaf").Scaled(0.9).Hidden();
  auto& fall = leaf.Attach<Animator>();
  // It sways down for 1.2 s, lies still until 2.4 s and has faded out at 3 s.
  fall.Define("Fall")
      .Key(leaf, Property::kX, {{0, -445}, {0.4, -370}, {0.8, -500}, {1.2, -445}})
      .Key(leaf, Property::kY, {{0, 107}, {1.2, -430}})
      .Key(leaf, Property::kRotation, {{0, 0}, {0.4, 14}, {0.8, -12}, {1.2, 0}})
      .Key(leaf, Property::kAlpha, {{0, 1}, {2.4, 1}, {3, 0}});
  // dropLeafDino merely activates the node; being the default state, the fall then plays by
  // itself.
  fall.SetDefaultState("Fall");
  return leaf.GetNode();
}

struct BoyLook {
  Vec2 home;
  /// From his own position to his figure.
  Vec2 offset;
  float scale = 0.5;
  Ref<Node> img_dino_complete;
};

playerControlScript& AddBoy(Node& stage, const BoyLook& look) {
  auto boy = stage.Add("player").AtDepth(kCharacterDepth);
  // Hung on the boy rather than on the figure, so it does not spin with it. At scale 0.5 it gets
  // size 220 and lies 146 below the figure's origin.
  auto shadow = kit::Shadow(boy, 440 * look.scale).At(look.offset + Vec2{0, -292 * look.scale});
  auto figure = boy.Add("Figure").At(look.offset);
  auto& spin = figure.Attach<Spin>({.degrees_per_second = -740});
  spin.SetEnabled(false);
  auto poses = AddFigure(figure, "boy").Scaled(look.scale).Mirrored();
  // These states switch the shadow on again after "hit" has switched it off.
  for (const char* state : {"idle", "walk", "correct"}) {
    poses->Define(state).Key(shadow, Property::kActive, {{0, 1}});
  }
  poses->Define("hit").Key(shadow, Property::kActive, {{0, 0}});
  return boy.Attach<playerControlScript>({.playerLocalPos = look.home,
                                          .poses = poses,
                                          .figure = figure,
                                          .spin = spin,
                                          .playerEffect = {Effect("run"), Effect("fail"), Effect("hit")},
                                          .img_dino_complete = look.img_dino_complete});
}

// Has to start hidden, since StageScript::fn_showExample returns at once if the node is active.
Placed<Node> AddExample(Node& stage) { return stage.Add("example").AtDepth(kExampleDepth).Hidden(); }

Placed<Button> AddListenButton(Node& stage, gameDinoManager& gm, Vec2 position) {
  return kit::RoundButton(stage, "Listen", kit::kListen, {&gm, &gameDinoManager::playSound})
      .At(position)
      .AtDepth(kCharacterDepth);
}

StageScript& BuildSoundStage(Node& stage, gameDinoManager& gm) {
  AddLandscape(stage, "jungle");
  // Three places are given whatever the step; with two choices the third stays empty.
  return stage.Attach<stage1Script>(
      StageScript::Cast{.gm = gm,
                        .dinoControl = AddRex(stage, {-580, -265}, 1500, {}, 1),
                        .playerControl = AddBoy(stage, {.home = {435, -335}}),
                        .tfExample = AddExample(stage),
                        .btn_listen = AddListenButton(stage, gm, kit::kBottomRight),
                        .page = BuildSoundPage,
                        .praise = {360, 130}},
      exampleScript::Bubbles{{{{131, -63}, {485, 248}, {742, -109}}}, AddBubble});
}

StageScript& BuildWordStage(Node& stage, gameDinoManager& gm) {
  constexpr Vec2 kFlyerOffset{-100, 0};
  constexpr float kFlyerScale = 0.9;
  AddLandscape(stage, "valley");

  auto dino = stage.Add("dino");
  auto target = dino.Add("DropTarget");
  auto poses = AddFigure(dino, "ptero").At(kFlyerOffset).Scaled(kFlyerScale);
  auto word = AddLeafWord(dino, kFlyerOffset, kFlyerScale);
  // The pose decides where the word is: idle carries it, and dropLeaf takes it away as the falling
  // leaf appears.
  poses->Define("idle").Key(word, Property::kActive, {{0, 1}});
  poses->Define("dropLeaf").Key(word, Property::kActive, {{0, 0}});
  // No mouth or head is set, so MouthPosition and HeadPosition must not be called on this
  // dinosaur.
  auto& flyer = AttachDino(dino, {.dinoStartPos = {-357, 305},
                                  .approach = 1500,
                                  .flies = true,
                                  .poses = poses,
                                  .dropTarget = target,
                                  .img_leaf = AddFallingLeaf(stage)});

  // Handed to the boy's script hidden; its arrival brings it down from 800 to 0 in 0.7 s.
  auto encore = stage.Add<Animator>("img_dino_complete").Hidden();
  AddFigure(encore, "ptero", "correct").At(-200, 120).Scaled(1.1);
  encore->Define("Arrive").Key(encore, Property::kY, {{0, 800}, {0.7, 0, Ease::kOutBack}});
  encore->SetDefaultState("Arrive");

  // He stands below his own position, clear of the third bubble.
  auto& boy = AddBoy(stage, {.home = {443, -195}, .offset = {0, -140}, .img_dino_complete = encore});
  // btn_listen stays unset, so CoFirstQuestion shows the choices without speaking the word. The
  // label is the leaf word itself, under which stage2Script hangs a right picture.
  return stage.Attach<stage2Script>(
      StageScript::Cast{.gm = gm,
                        .dinoControl = flyer,
                        .playerControl = boy,
                        .tfExample = AddExample(stage),
                        .page = BuildWordPage,
                        .praise = {370, 130}},
      exampleScript::Bubbles{{{{-599, -201}, {-96, -303}, {550, 30}}}, AddBubble}, Ref<Label>(*word));
}

StageScript& BuildSentenceStage(Node& stage, gameDinoManager& gm) {
  constexpr int kBigLogs = 3;
  AddLandscape(stage, "trail");
  auto example = AddExample(stage);
  auto slots = example.Add("slotGrid").At(0, 270);
  auto logs = example.Add("log");
  // The wall belongs to the stage, not to the example, so it stays when the choices fade or are
  // hidden.
  stage3Script::Pieces pieces{.logStartPos = example.Add("logStartPos").At(0, -420),
                              .wall = stage.Add("wall").At(220, 180)};
  for (int i = 0; i < maxSentenceCnt; ++i) {
    pieces.sentenceSlot[i] = AddSlot(slots, "Blank" + std::to_string(i + 1));
    pieces.sentenceItem[i] = AddLog(logs, "Piece" + std::to_string(i + 1));
  }
  // All three wait at one point, 900 above the wall's origin, which is 1080 in the stage.
  for (int i = 0; i < kBigLogs; ++i) pieces.wall->Add<Picture>("BigLog", "games/dino/big_log").At(0, 900);

  return stage.Attach<stage3Script>(
      StageScript::Cast{.gm = gm,
                        .dinoControl = AddRex(stage, {-840, 20}, 1000, {140, -156}, 0.68),
                        .playerControl = AddBoy(stage, {.home = {844, -150}, .scale = 0.46}),
                        .tfExample = example,
                        .btn_listen = AddListenButton(stage, gm, {440, 440}),
                        .page = BuildSentencePage,
                        .praise = {110, 40}},
      std::move(pieces));
}

/// The start sign, hurried through its lights, since it is up for only a second.
Placed<Puppet> AddStartTitle(Node& scene) {
  auto sign = scene.Add<Puppet>("startTitle", {.art = "games/stage_template/start_sign", .state = "Start"})
                  .At(240, 60)
                  .Hidden();
  // A speed equal to the state's length makes it last one second: a length of 3 runs at speed 3.
  // CoFirstQuestion shows the sign for just that second.
  sign->SetSpeed(sign->LengthOf("Start"));
  sign->Define("Start").Cue(1.05,
                            {sign, [] { Container::SoundManager::Instance().Play(Sound("common/go")); }});
  return sign;
}

Placed<ActivityGuide> AddGuide(Node& scene) {
  // The pages stand in stage order, because the guide is opened by stage number.
  auto guide = AddActivityGuide(scene, {BuildSoundPage, BuildWordPage, BuildSentencePage});
  // A tap anywhere closes it.
  guide.GetNode().Find("Dim")->Get<Pressable>()->touch.on_click = {guide, &ActivityGuide::OnClick_Close};
  return guide;
}

}  // namespace

void BuildScene(Node& scene) {
  gameDinoManager& gm = scene.Add<gameDinoManager>("gameDinoManager");
  // All three stages start hidden; the manager's fn_init shows the chosen one.
  gm.Wire({.objStages = {BuildSoundStage(scene.Add("Stage1").Hidden(), gm),
                         BuildWordStage(scene.Add("Stage2").Hidden(), gm),
                         BuildSentenceStage(scene.Add("Stage3").Hidden(), gm)},
           .acShowExample = Effect("showExample"),
           .gameTitleScript = AddActivityGameTitle(scene),
           .startTitle = AddStartTitle(scene),
           .objGuide = AddGuide(scene)});
}

}  // namespace lyrabee::gameDino
