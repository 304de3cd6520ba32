/*
 * Builds the node tree of the sentence stage and, from the same kinds of parts, the page that
 * demonstrates it. For the stage, the track, jumper and tile row fill a Setup, and
 * sentenceGameScript is attached last, once the nodes it refers to exist. The page plays a fixed
 * demonstration instead of taking answers.
 */
#include <array>

#include "games/ski/scenery.h"
#include "games/ski/sentence_stage.h"
#include "games/ski/ski_scene.h"
#include "games/ski/skier.h"
#include "games/ski/tile_row.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/how_to.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::gameSki {
namespace {

// Shared by the tile row and the whole sentence, so that the sentence appears just where the row
// was.
constexpr float kRowY = -245;

std::vector<sentenceGameScript::Line> AddTrack(Node& stage) {
  struct Stretch {
    Vec2 place;
    float degrees;
  };
  // Listed from the top of the jump on the right down to the left, with the tilt going from 15 to
  // -9 degrees as the track levels out and rises. Keep this order: fn_init spreads the heaps by it
  // and the run clears them in it.
  constexpr std::array<Stretch, 5> kStretches{
      {{{466, 115}, 15}, {{182, 50}, 11}, {{-100, 10}, 5}, {{-365, 1}, -2}, {{-613, 20}, -9}}};

  auto track = stage.Add("track");
  std::vector<sentenceGameScript::Line> lines;
  for (const auto& [place, degrees] : kStretches) {
    auto line = track.Add("line_" + std::to_string(lines.size() + 1)).At(place).Rotated(degrees).Scaled(0.9);
    auto clear = line.Add<Picture>("clear", "games/ski/clear").Hidden();
    clear.Add<Particles>("Stars", {.arts = {"shell/kit/particle-star"}, .burst = 10, .drag = 2});
    lines.push_back({.block = line.Add<Picture>("block", "games/ski/block"), .clear = clear});
  }
  return lines;
}

playerControlScript& AddJumper(Node& stage) {
  auto player = stage.Add("player").At(790, 132);
  // One holder for each pose, named after the skier's state in it. Only idle starts visible.
  const auto pose = [&player](const char* state) {
    auto holder = player.Add(state);
    AddSkier(holder, "Skier", state).Scaled(0.36).Mirrored();
    return holder;
  };
  return player.Attach<playerControlScript>({.idle = pose("idle"),
                                             .correct = pose("correct").Hidden(),
                                             .incorrect = pose("incorrect").Hidden(),
                                             .complete = pose("complete").Hidden()});
}

exampleControlScript& AddRow(Node& example) {
  auto grid = example.Add("grid").At(0, kRowY);
  exampleControlScript::Setup setup;
  // The tiles are made once; later questions only give them new words through fn_setExample.
  for (int number = 1; number <= kMostTiles; ++number) {
    setup.tiles.emplace_back(AddTile(grid, "Piece" + std::to_string(number)).Attach<dragObjectScript>());
  }
  return grid.Attach<exampleControlScript>(std::move(setup));
}

}  // namespace

SkiStage& BuildSentenceStage(Node& stage) {
  stage.Add<Picture>("Ramp", "games/ski/ramp");
  AddSnowfall(stage);
  // Braced initializers run from left to right, so the track is added before the jumper.
  sentenceGameScript::Setup setup{.lines = AddTrack(stage), .scriptPlayer = AddJumper(stage)};
  auto example = stage.Add("example");
  setup.example = example;
  setup.btn_done = kit::RoundButton(example, "Done", kit::kDone).At(0, -430);
  setup.blockControl = AddRow(example);
  // A child of example, so hiding the example hides it as well.
  setup.objAnswerConfirm = AddTile(example, "answerConfirm", 1400).At(0, kRowY).Hidden();
  return stage.Attach<sentenceGameScript>(std::move(setup));
}

void BuildSentencePage(Node& page) {
  // A tile of 300 scaled by 1.55 is 465 wide, which leaves 35 between neighbours.
  constexpr float kPitch = 500;
  constexpr float kY = -130;
  page.Add<Picture>("Ramp", "games/ski/ramp");
  AddSkier(page, "Skier", "idle").At(790, 132).Scaled(0.45).Mirrored();
  auto speaker = AddSpeakerSign(page).At(0, 280);
  const auto tile = [&page](const char* word, int column) {
    auto piece = AddTile(page, "Tile").At(kPitch * column, kY).Scaled(1.55);
    kit::LabelOn(piece).SetText(word);
    return piece;
  };
  tile("I", -1);
  auto apples = tile("apples.", 0);
  auto like = tile("like", 1);
  auto done = page.Add<Picture>("Done", "shell/kit/button-round").At(0, -400).Scaled(1.5);
  done.Add<Picture>("Glyph", kit::GlyphArt(kit::kDone.glyph)).Sized(80, 80).At(0, 11);
  auto gap = page.Add("Gap").At(-60, kY + 70);
  AddDemonstration(page)
      .Listen(speaker)
      .Drag(like, gap)
      .Move(apples, {kPitch, kY}, 0.25)
      .Move(like, {0, kY}, 0.15)
      .Tap(done)
      .Approve(apples);
}

}  // namespace lyrabee::gameSki
