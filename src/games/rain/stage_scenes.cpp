// The layouts of the three stages.

#include "games/rain/how_to_pages.h"
#include "games/rain/rain_scene.h"
#include "games/rain/scenery.h"
#include "games/rain/sentence_stage.h"
#include "games/rain/sound_stage.h"
#include "games/rain/word_stage.h"
#include "games/stage_template/stage_layout.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"

namespace lyrabee::Rainy {
namespace {

// Both the frog and the aim lines are placed from this, so they move together. The tongue point
// and the aim guide have coordinates of their own in BuildWordStage and must be moved by hand.
constexpr Vec2 kAimingFrog{200, -470};
// Used for the flower and for the home of its word, which is a sibling of the flower and not its
// child.
constexpr Vec2 kLotusPlace{-400, -350};
/// Praise and "try again" are shrunk into the free sky of the picture stages.
constexpr float kPraiseScale = 0.65F;
/// Smaller still on the word stage, to fit between the frog and the screen's edge.
constexpr float kWordStagePraiseScale = 0.5F;

void AddChoices(Node& stage, PictureStageScene& scene, const char* ground, float scale) {
  scene.wordBTNs = AddPictureChoices(stage, "Start", ground, scale);
  // Attached to the parent of the choices, so they all bob as one. AddAimLines counts on the depth
  // of 50.
  scene.bob = scene.wordBTNs.animator->GetNode().Attach<Bobbing>(
      {.depth = 50, .move_seconds = 1, .beat_seconds = 1.2});
}

Placed<Particles> AddSpray(Node& stage) {
  // BombBubble releases the drops with a burst. Over the longest life of 0.8 s gravity adds 720 of
  // downward speed, which bends even fast drops back towards the water.
  return stage.Add<Particles>("Spray", {.arts = {"games/rain/raindrop", "shell/kit/particle-sparkle"},
                                        .seconds = {0.5, 0.8},
                                        .speed = {400, 800},
                                        .gravity = {0, -900},
                                        .drag = 2});
}

// Needs the set points to exist already, and `stage` to be their parent, as it uses their local
// positions. The lines are stored in the order of the points, because the play looks a line up by
// its set point.
void AddAimLines(Node& stage, WordStageScene& scene) {
  constexpr Vec2 kHead = kAimingFrog + Vec2{0, 200};
  // Half the depth of the bobbing, so that a line ends at the middle of the cloud's movement: the
  // point (0, 60) gives (0, 35).
  constexpr Vec2 kHalfBob{0, -25};
  for (int number = 1; const auto& point : scene.pond.setPoints) {
    scene.SelectLine.push_back(
        AddAimLine(stage, "AimLine" + std::to_string(number++), kHead, point->Position() + kHalfBob)
            .Hidden());
  }
}

void AddRainbows(Node& stage, SentenceStageScene& scene) {
  auto row = stage.Add<Animator>("Rainbows");
  scene.rainbowAnim = row;
  scene.miniCloudePanel = row.Attach<Bobbing>({.depth = 20, .move_seconds = 1.5, .beat_seconds = 1.5});
  // The small clouds share one parent and fade together, while each rainbow fades by itself when
  // it is earned.
  scene.miniCloude = row.Add("Clouds").Faded(0).AtDepth(1);
  for (const float x : {-460.0F, -20.0F, 420.0F}) {
    scene.miniRainbows.push_back(row.Add<Picture>("Rainbow", "games/rain/rainbow").At(x, 220).Faded(0));
    scene.miniCloude->Add<Picture>("Cloud", "games/rain/rainbow_cloud").At(x, 140);
  }

  Node& last = *scene.miniRainbows.back();
  // "Idle" must hold every property that "Final" changes, or a new round would begin with the last
  // rainbow out of place. Opacity is in neither, as the stage fades the rainbows itself.
  row->Define("Idle")
      .Key(last, Property::kX, {{0, last.X()}})
      .Key(last, Property::kY, {{0, last.Y()}})
      .Key(last, Property::kScale, {{0, 1}});
  // The cue takes the weather from the scene now, so the pond has to be built before the rainbows.
  row->Define("Final")
      .Cue(1, {scene.weather, &Weather::Brighten})
      .Key(last, Property::kX, {{0, 0}})
      .Key(last, Property::kY, {{0, 100}})
      .Key(last, Property::kScale, {{1, 1}, {3, 2, Ease::kOutBack}});
}

void AddSentenceRows(Node& stage, SentenceStageScene& scene) {
  // Static because std::min takes its arguments by reference: the lambda below can then use it
  // without capturing it.
  static constexpr float kWidestPitch = 371;
  constexpr float kLongestRow = 1440;
  constexpr float kRaftEnds = 170;
  constexpr Vec2 kRaftPlace{-140, -180};

  const Ref<Node> raft = AddRaft(stage, 3 * kWidestPitch + kRaftEnds).At(kRaftPlace);
  scene.BlankBTNPanels = stage.Add("Blanks").At(kRaftPlace);
  scene.answerBtnPoint = stage.Add("PiecePoint").At(-75, -400);
  // The row of pieces starts at the marker. The marker itself stays, so ShowBtn can return the row
  // to it for each question.
  auto row = stage.Add("Pieces").At(scene.answerBtnPoint->Position());

  SentenceDrag::Setup setup = AddSentenceTiles(*scene.BlankBTNPanels, AddSlot, row, AddPiece);
  // The lambda keeps its own copies of the handles, since `setup` is moved away below while
  // `arrange` is still to be called. `count` must not exceed the number of blanks or pieces.
  setup.arrange = [raft, blanks = setup.blanks, pieces = setup.pieces](int count) {
    // Few pieces keep the widest pitch, more share 1440. Three give 371 and a raft of 1283; four
    // give 360 and a raft of 1610; five give 288 and the same raft.
    const float pitch = std::min(kWidestPitch, kLongestRow / count);
    SetTileWidth(*raft, pitch * count + kRaftEnds);
    for (int i = 0; i < count; ++i) {
      for (Node* tile : {&blanks[i]->GetNode(), &pieces[i].image->GetNode()}) {
        // Centres the tiles on their parent. Four at a pitch of 360 stand at -540, -180, 180 and
        // 540, each 350 wide with a gap of 10. Dividing by 2.0F keeps the half that an even count
        // needs.
        tile->SetPosition({pitch * (i - (count - 1) / 2.0F), 0});
        SetTileWidth(*tile, pitch - 10);
      }
    }
  };
  // On the row itself, because the stage moves and fades all the pieces through the node of
  // `pieces`.
  scene.pieces = row.Attach<SentenceDrag>(std::move(setup));
}

}  // namespace

void BuildSoundStage(Node& stage, const StageId& id) {
  auto world = stage.Add("World");
  PictureStageScene scene{.weather = AddPond(world), .frog = AddFrog(world, {540, -370}, 0.72)};
  scene.setPoints = AddPoints(world, "SetPoint",
                              {{-720, 40}, {-420, 60}, {-110, 30}, {-690, -250}, {-390, -240}, {-80, -260}});
  scene.sky_row = AddWordClouds(world);
  AddChoices(world, scene, "shell/kit/bubble", 0.86);
  auto spray = AddSpray(world);
  scene.timeGage = AddTimeGauge(stage);

  const StageParts parts =
      AddStageParts(stage, id,
                    {.sounds = {"games/rain/01", "games/rain/02", "games/rain/03", "games/rain/04",
                                "games/rain/06", "games/rain/08", "games/rain/09"},
                     .guide = {BuildSoundPage},
                     // Over the frog's head, clear of the pictures on the left and the words in the sky.
                     .feedback_place = {520, 180},
                     .feedback_scale = kPraiseScale});
  // The intro and the play each get a copy of the scene, so every handle has to be filled in
  // before this. One set later would reach neither.
  auto intro = stage.Add<Rainy_Intro>("Intro", parts, scene);
  auto play = stage.Add<Rainy_Play>("Play", parts, scene, *spray);
  stage.Attach<Rainy_UI>(*intro, *play);
}

void BuildWordStage(Node& stage, const StageId& id) {
  auto world = stage.Add("World");
  WordStageScene scene{.pond = {.weather = AddPond(world)}};
  // Listed from left to right, which the aiming relies on: it sorts set points by number to learn
  // which picture is left, middle and right.
  scene.pond.setPoints =
      AddPoints(world, "SetPoint", {{-660, 60}, {-330, 60}, {0, 60}, {330, 60}, {660, 60}});
  scene.pond.sky_row = AddWordClouds(world);

  scene.flower = AddLotus(world).At(kLotusPlace).Hidden();
  // A child of the flower, so that it is shown, hidden and placed with it. CoLose fades it in.
  scene.wordFrame2 = scene.flower->Add<Picture>("Wilted", "games/rain/flower_wilted").Faded(0);
  // On the right of the lotus, 180 from its centre, where the tongue meets the word.
  scene.tongueSetPoint = world.Add("TonguePoint").At(-220, -340);
  AddAimLines(world, scene);
  AddChoices(world, scene.pond, "games/rain/picture_cloud", 0.85);
  scene.wordTextInit = world.Add("WordPoint").At(kLotusPlace);
  scene.wordText = AddLotusWord(*scene.wordTextInit).Hidden();
  // Under the word itself, so that it follows each move and change of size and only its opacity
  // has to be driven.
  scene.wordShade = AddLotusWord(scene.wordText->GetNode(), "Shade").Faded(0);
  scene.pond.frog = AddFrog(world, kAimingFrog, 0.6);
  scene.supportLine = world.Add<Picture>("AimGuide", "games/rain/aim_guide").At(200, -340).Hidden();
  scene.pond.timeGage = AddTimeGauge(stage);
  // Hidden until Play() shows it, so that no press can begin an aim during the intro.
  scene.touchPanel = AddBlocker(stage, "TouchPanel").Hidden();

  const StageParts parts = AddStageParts(
      stage, id,
      {.sounds = {"games/rain/01", "games/rain/lotus/showExample", "games/rain/lotus/03-02",
                  "games/rain/lotus/05", "games/rain/lotus/06", "games/rain/08", "games/rain/09"},
       .guide = {BuildHoldPage, BuildAimPage},
       .hint = BuildAimPage,
       .has_sound_button = false,
       // Low on the right, over the pond beside the frog: the word and its picture rise through the sky.
       .feedback_place = {650, -130},
       .feedback_scale = kWordStagePraiseScale});
  auto intro = stage.Add<RainyWord_Intro>("Intro", parts, scene);
  auto play = stage.Add<RainyWord_Play>("Play", parts, scene);
  stage.Attach<RainyWord_UI>(*intro, *play);
}

void BuildSentenceStage(Node& stage, const StageId& id) {
  auto world = stage.Add("World");
  // The weather comes first, as AddRainbows ties it to the "Final" animation.
  SentenceStageScene scene{.weather = AddPond(world)};
  AddRainbows(world, scene);
  scene.frog = AddFrog(world, {800, -204}, 0.5);
  AddSentenceRows(world, scene);

  // The "02" and "05" that the stage plays are the last parts of these paths. The sound stage uses
  // "02" as well, for a sound from another folder.
  const StageParts parts =
      AddStageParts(stage, id,
                    {.sounds = {"games/rain/01", "games/rain/raft/02", "games/rain/raft/05"},
                     .guide = {BuildSentencePage},
                     .feedback_place = {0, 150},
                     .feedback_scale = 0.9F});
  auto intro = stage.Add<RainySentence_Intro>("Intro", parts, scene);
  auto play = stage.Add<RainySentence_Play>("Play", parts, scene);
  stage.Attach<RainySentence_UI>(*intro, *play);
}

}  // namespace lyrabee::Rainy
