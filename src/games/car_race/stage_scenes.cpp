// The layouts of the three stages.

#include "games/car_race/endings.h"
#include "games/car_race/how_to_pages.h"
#include "games/car_race/race_scene.h"
#include "games/car_race/scenery.h"
#include "games/car_race/sentence_stage.h"
#include "games/car_race/sound_stage.h"
#include "games/stage_template/stage_layout.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::Racing {
namespace {

// The cars are pushed in number order because Choose and the garage's cards share one index: the
// card that AddCarChoice builds for a number must mean the racer of that number here. All start
// hidden as children of the carrier that PlayerCar sits on.
PlayerCar& AddRacers(Node& cast, std::vector<Ref<Node>> ending_cars) {
  auto carrier = cast.Add("PlayerCar").At(0, -580);
  PlayerCar::Setup setup{.endingCars = std::move(ending_cars)};
  for (int num = 0; num < kRacingCars; ++num) {
    setup.racings.push_back(AddRacingCar(carrier, num).At(0, 260).Scaled(0.82).Hidden());
  }
  return carrier.Attach<PlayerCar>(std::move(setup));
}

void AddCarChoice(Node& stage, SoundStageScene& scene) {
  auto panel = stage.Add<Animator>("Garage").Hidden();
  scene.btnPanel = panel;
  for (int num = 0; num < kRacingCars; ++num) {
    auto button =
        kit::BareButton(panel, "Card" + std::to_string(num + 1), {460, 480}).At(560 * (num - 1), -40);
    // Nested nodes keep the movements apart: ButtonMove scales the button, the "Show" clip scales
    // this one, and Sway works on the paper inside it. Two scales written to one node would
    // overwrite each other.
    auto pop = kit::FaceOf(button).Add("Pop");
    auto card = pop.Add<Picture>("Paper", "games/car_race/car_card").With<Sway>(kit::Bob(0.3 * num));
    scene.playerBTNs.push_back(
        {.button = button,
         .frame = card.Add<Picture>("Frame", "games/car_race/car_card_frame").At(0, 4).Hidden(),
         .car = AddRacingCar(card, num).At(0, -40).Scaled(0.66)});
    panel->Define("Show").Key(pop, Property::kScale, {{0.1 * num, 0}, {0.4 + 0.1 * num, 1, Ease::kOutBack}});
  }
  // OnTitleFinished only activates the panel and names no state, so the pop-in rests on this
  // default.
  panel->SetDefaultState("Show");
}

// The bubbles' order is their order on the road, left, middle, right, unlike in the sound stage,
// where places are mixed. Torch::Reaches takes the index as the side, and thieves[num] has to sit
// with button num. The thieves are there from the start, but transparent until SuccessImageMove
// tints them.
void AddHideouts(Node& cast, WordStageScene& scene) {
  scene.bubbleBTNs = AddPictureChoices(cast, "Show", "shell/kit/bubble", 0.95);
  for (const auto& ground : scene.bubbleBTNs.grounds) {
    scene.thieves.push_back(AddPeepingThief(*ground->GetNode().Parent()).Tinted(kTransparent));
  }
  // UpdateQuestion draws one point from each list. The side points must stay beyond the 590 of
  // RacingWord_Play's kMiddleLaneReach and the middle one within it, or the car would steer to the
  // wrong lane.
  scene.btnSetPoints = {AddPoints(cast, "LeftPoint", {{-660, -20}, {-610, 20}}),
                        AddPoints(cast, "MiddlePoint", {{0, 10}}),
                        AddPoints(cast, "RightPoint", {{610, 20}, {660, -20}})};
}

void AddWordPanel(Node& cast, WordStageScene& scene) {
  constexpr double kScale = 0.8;
  auto sign = AddWordSign(cast).At(0, 300).Scaled(0);
  scene.wordPanelText = kit::LabelOn(sign);
  scene.wordPanelAnim = sign.Attach<Animator>();
  scene.wordPanelAnim->Define("Show").Key(sign, Property::kScale, {{0, 0}, {0.4, kScale, Ease::kOutBack}});
  // Starts at the scale where "Show" ends, so the sign shrinks without a jump.
  scene.wordPanelAnim->Define("Hide").Key(sign, Property::kScale, {{0, kScale}, {0.35, 0, Ease::kInBack}});
}

void AddCheerleaders(Node& cast, SentenceStageScene& scene) {
  scene.cheearleaders = cast.Add("Cheerleaders").Hidden();
  for (const float side : {-1.0F, 1.0F}) {
    for (const bool near : {false, true}) {
      auto bunny = scene.cheearleaders->Add<Puppet>("Cheerleader", "games/car_race/cheerleader");
      bunny.At(near ? Vec2{650 * side, -460} : Vec2{400 * side, -360}).Scaled(near ? 0.56F : 0.46F);
      scene.CheearAnim.push_back(side > 0 ? bunny.Mirrored() : bunny);
    }
  }
}

void AddPlates(Node& cast, SentenceStageScene& scene) {
  // Static, like kSetPoints, because the arrange function uses it without capturing it and
  // std::min takes a reference. The plain constants beside it are only read as values there, which
  // needs no capture.
  static constexpr float kWidestPitch = 400;
  constexpr float kLongestRow = 1640;
  constexpr float kBoardEnds = 140;
  static constexpr std::array<Vec2, kMostTiles> kSetPoints = {
      {{-520, 50}, {520, 50}, {-560, -130}, {560, -130}, {-520, -310}, {520, -310}}};

  scene.blankPanel = cast.Add("Blanks").At(0, 274).Faded(0);
  const Ref<Node> board = AddBlankBoard(*scene.blankPanel, kLongestRow).At(0, -4);
  auto plates = cast.Add<Animator>("Pieces").Faded(0);
  scene.btnPanelAnim = plates;
  scene.colorBTNSprite = {"games/car_race/piece", "games/car_race/piece_right", "games/car_race/piece_wrong"};

  SentenceDrag::Setup setup = AddSentenceTiles(*scene.blankPanel, AddSlot, plates, AddPlate);
  // Alpha jumps to 1 at once, undoing both the Faded(0) above and the fade of HideBtn; the plates
  // then grow one by one.
  Clip& show = plates->Define("Show").Key(plates, Property::kAlpha, {{0, 1}});
  for (double delay = 0; const auto& piece : setup.pieces) {
    // Each plate starts 0.1 s after the one before and takes 0.35 s. A sixth is done at 0.85 s,
    // inside the second that CoBtnAnim waits before it opens the question.
    show.Key(piece.image->GetNode(), Property::kScale, {{delay, 0}, {delay + 0.35, 1, Ease::kOutBack}});
    delay += 0.1;
  }
  // Holds its own copies of the handles, as it outlives this function and setup is moved away
  // below.
  setup.arrange = [board, blanks = setup.blanks, pieces = setup.pieces](int count) {
    // Four pieces get the full 400, since 1640 / 4 is 410; six get about 273, and the row keeps to
    // 1640. The count may not exceed the blanks, the pieces or kSetPoints.
    const float pitch = std::min(kWidestPitch, kLongestRow / count);
    SetTileWidth(*board, pitch * count + kBoardEnds);
    for (int i = 0; i < count; ++i) {
      Node& blank = blanks[i]->GetNode();
      Node& plate = pieces[i].image->GetNode();
      // Centres the row: for four pieces, i - 1.5 times 400 gives x -600, -200, 200 and 600.
      blank.SetPosition({pitch * (i - (count - 1) / 2.0F), 0});
      plate.SetPosition(kSetPoints[i]);
      SetTileWidth(blank, pitch - 10);
      SetTileWidth(plate, pitch - 10);
    }
  };
  scene.pieces = plates.Attach<SentenceDrag>(std::move(setup));
}

}  // namespace

void BuildSoundStage(Node& stage, const StageId& id) {
  SoundStageScene scene{.bgAnim = AddCoast(stage)};
  auto cast = stage.Add("Cast");
  Breakdown breakdown = AddBreakdown(stage, cast);
  scene.ending = breakdown.ending;
  scene.playerCar = AddRacers(cast, std::move(breakdown.endingCars));
  // The outer points lie beyond the 490 by which FailImageMove tells the lanes apart.
  scene.btnSetPoints = AddPoints(cast, "SetPoint", {{-600, 150}, {0, 150}, {600, 150}});
  scene.bubbleBTNs = AddPictureChoices(cast, "Show", "shell/kit/bubble", 1);
  AddCarChoice(stage, scene);

  const StageParts parts = AddStageParts(
      stage, id,
      {.sounds = {"games/car_race/choose", "games/car_race/09-3", "games/car_race/1", "games/car_race/1-2",
                  "games/car_race/02", "games/car_race/12", "games/car_race/5", "games/car_race/3"},
       .guide = {BuildSoundPage},
       // On the beach beside the car, which is low in the middle, and below the pictures.
       .feedback_place = {-560, -120},
       .feedback_scale = 0.6F});
  // Intro and play each take a copy of the scene, so its fields have to be filled before this
  // line; what is set later reaches neither.
  auto intro = stage.Add<Racing_Intro>("Intro", parts, scene);
  auto play = stage.Add<Racing_Play>("Play", parts, scene);
  stage.Attach<Racing_UI>(*intro, *play);
}

void BuildWordStage(Node& stage, const StageId& id) {
  WordStageScene scene;
  AddNightCoast(stage);
  auto cast = stage.Add("Cast");
  AddHideouts(cast, scene);
  scene.BlackPanel = AddTorch(cast).Faded(0);
  auto carrier = cast.Add("PlayerCar").At(0, -500);
  // A single car, which the word stage starts without a call to Choose.
  scene.playerCar =
      carrier.Attach<PlayerCar>({.racings = {AddPoliceCar(carrier).At(0, 120).Scaled(0.66).Hidden()}});
  AddWordPanel(cast, scene);
  scene.bomb = cast.Add<Puppet>("Bomb", "games/car_race/bomb").Scaled(0.75);
  AddArrest(stage, scene);
  scene.ending = AddGetaway(stage, cast);

  const StageParts parts = AddStageParts(
      stage, id,
      {.sounds = {"games/car_race/chase/3", "games/car_race/chase/showExample", "games/car_race/chase/6",
                  "games/car_race/02", "games/car_race/12", "games/car_race/11"},
       .guide = {BuildSearchPage, BuildCatchPage},
       .hint = BuildWordHint,
       .has_sound_button = false,
       // Beside the car, which is low in the middle, and clear of the word above the light.
       .feedback_place = {-570, -60},
       .feedback_scale = 0.6F});
  auto intro = stage.Add<RacingWord_Intro>("Intro", parts, scene);
  auto play = stage.Add<RacingWord_Play>("Play", parts, scene);
  stage.Attach<RacingWord_UI>(*intro, *play);
}

void BuildSentenceStage(Node& stage, const StageId& id) {
  SentenceStageScene scene;
  AddCoast(stage);
  auto cast = stage.Add("Cast");
  Breakdown breakdown = AddBreakdown(stage, cast);
  scene.ending = breakdown.ending;
  scene.objEndPoint =
      cast.Add<Picture>("Finish", "games/car_race/finish_gate").At(0, 30).Scaled(0.62).Hidden();
  // Comes after AddBreakdown, whose ending cars are moved into PlayerCar here and are gone from
  // breakdown afterwards.
  scene.playerCar = AddRacers(cast, std::move(breakdown.endingCars));
  AddCheerleaders(cast, scene);
  AddPlates(cast, scene);

  const StageParts parts =
      AddStageParts(stage, id,
                    {.sounds = {"games/car_race/1", "games/car_race/02", "games/car_race/10",
                                "games/car_race/11", "games/car_race/12", "games/car_race/3"},
                     .guide = {BuildSentencePage},
                     .feedback_place = {0, -130}});
  auto intro = stage.Add<RacingSentence_Intro>("Intro", parts, scene);
  auto play = stage.Add<RacingSentence_Play>("Play", parts, scene);
  stage.Attach<RacingSentence_UI>(*intro, *play);
}

}  // namespace lyrabee::Racing
