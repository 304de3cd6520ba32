/*
 * Builds the scenery that the stages put on screen and hands back the parts they will animate.
 * Each function adds nodes under the parent it is given and returns a handle or a struct of
 * handles, so the caller decides when things move or show. AddPond and AddFrog also attach a
 * behaviour, Weather and Tongue, and pass it the nodes it works on. The frog, its tongue, the rain
 * and the word clouds start hidden.
 */
#include "games/rain/scenery.h"

#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"

namespace lyrabee::Rainy {
namespace {

/// From the frog's origin, at its full size.
constexpr Vec2 kMouth{-30, 252};

/// Rings that drops make on the water, so that the pond is never still.
void AddRipples(Node& parent) {
  // The scale of 0.3 flattens the round rings into ellipses lying on the water, and the area with
  // them: 900 high comes out as 270.
  parent
      .Add<Particles>("Ripples", {.arts = {"shell/kit/particle-ring"},
                                  .tints = {kWhite.WithAlpha(0.45F)},
                                  .rate = 2.5,
                                  .prewarm = true,
                                  .seconds = {1.2, 1.8},
                                  .speed = {0, 0},
                                  .scale = {0.3, 0.5},
                                  .growth = 5})
      .At(0, -360)
      .Sized(1600, 900)
      .Scaled(1, 0.3);
}

Placed<Particles> AddRain(Node& parent) {
  // 270 degrees is straight down, so the drops stray by at most two degrees. One falls between 480
  // (800 for 0.6 s) and 900 (1000 for 0.9 s) before it ends.
  return parent
      .Add<Particles>("Rain", {.arts = {"games/rain/raindrop"},
                               .rate = 70,
                               .seconds = {0.6, 0.9},
                               .speed = {800, 1000},
                               .degrees = {268, 272},
                               .scale = {0.6, 1}})
      .At(0, 170)
      .Sized(1500, 40);
}

}  // namespace

Placed<Weather> AddPond(Node& parent) {
  auto pond = parent.Add("Pond");
  Weather::Setup setup{.clear_sky = pond.Add<Picture>("ClearSky", "games/rain/sky_clear").At(0, 180),
                       .bg2 = pond.Add<Picture>("OvercastSky", "games/rain/sky_overcast").At(0, 180)};
  pond.Add<Picture>("Water", "games/rain/pond").At(0, -230);
  AddRipples(pond);
  setup.storm = {pond.Add<Picture>("StormShade", "games/rain/storm_shade").At(0, 160),
                 pond.Add<Picture>("StormClouds", "games/rain/storm_clouds").At(0, 260)};
  for (const auto& layer : setup.storm) layer->SetFillFrom(FillFrom::kTop);
  setup.rainParticle = AddRain(pond).Hidden();

  // Weather takes the setup whole, so every layer has to be in it by now, and `setup` must not be
  // read afterwards.
  Weather& weather = pond.Attach<Weather>(std::move(setup));
  weather.Overcast();
  return weather;
}

Frog AddFrog(Node& parent, Vec2 place, float scale) {
  constexpr float kPadScale = 1.4F;
  parent.Add<Picture>("LilyPad", "games/rain/lily_pad").At(place + Vec2{0, 10}).Scaled(scale * kPadScale);

  // Three nested nodes keep three jobs apart: "Froggy" holds the place, "Lean" takes the hop and
  // the tilt of an aim, and the puppet holds the size. "Hop" ends with "Lean" at scale 1, so a
  // size set there would be overwritten.
  auto froggy = parent.Add<Animator>("Froggy").At(place).Hidden();
  auto character = froggy.Add("Lean");
  auto puppet = character.Add<Puppet>("Frog", {.art = "games/rain/frog", .state = "State"}).Scaled(scale);
  froggy->Define("Hop")
      .Key(character, Property::kScale, {{0, 0}, {0.3, 1, Ease::kOutBack}})
      .Key(character, Property::kY, {{0, 0}, {0.25, 140, Ease::kOutQuad}, {0.5, 0, Ease::kInQuad}});
  froggy->SetDefaultState("Hop");

  // The mouth is a sibling of the frog, so leaning does not turn it. Its offset shrinks with the
  // frog: at scale 0.5 it is (-15, 126).
  auto mouth = parent.Add("Tongue").At(place + kMouth * scale).AtDepth(1).Hidden();
  auto tongue =
      mouth.Add<Picture>("Picture", {.art = "games/rain/tongue", .slice = {70, 0, 20, 0}}).Pivoted(1, 0.5);
  return {.froggy = froggy,
          .character = character,
          .characterAnim = puppet,
          .tongue = mouth.Attach<Tongue>(tongue.GetNode())};
}

WordClouds AddWordClouds(Node& parent) {
  auto row = parent.Add("WordClouds");
  WordClouds clouds{.cloudeRainPoint = row.Add("RainPoint").At(0, 190)};
  // From left to right, since stages pick a cloud by its index.
  for (const float x : {-620.0F, -310.0F, 0.0F, 310.0F, 620.0F}) {
    auto cloud = row.Add("Cloud").Hidden();
    // The sway belongs to the puff, which leaves the cloud node free for a stage to move. The
    // label hangs from the puff and sways along.
    auto puff =
        cloud.Add<Picture>("Puff", "games/rain/word_cloud").Scaled(0.86).With<Sway>(kit::Bob(x / 1500 + 0.5));
    // The point is a sibling of its cloud: it stays put while the cloud travels, and its local
    // position is a valid target for the cloud.
    clouds.cloudes.push_back({.node = cloud,
                              .label = kit::Line(puff, "Text", {}, kit::LearningText(80), 270).At(0, -10),
                              .cloudePoint = row.Add("Point").At(x, 278)});
  }
  return clouds;
}

Placed<Picture> AddLotus(Node& parent) { return parent.Add<Picture>("Lotus", "games/rain/flower"); }

Placed<Label> AddLotusWord(Node& parent, std::string name) {
  return kit::Line(parent, std::move(name), {}, kit::LearningText(100), 350);
}

Placed<Node> AddAimLine(Node& parent, std::string name, Vec2 from, Vec2 cloud) {
  constexpr float kCloudRadius = 120;
  constexpr float kLongest = 600;
  const Vec2 way = cloud - from;
  auto line = parent.Add(std::move(name));
  line.Add<Picture>("Glow", "shell/kit/glow").At(cloud).Sized(560, 520).Tinted(kit::kHoney.light);
  auto dots = line.Add<Picture>("Dots", "games/rain/aim_line").Pivoted(0.5, 1);
  // The dots hang by their top end from a point 120 short of the cloud's centre and turn towards
  // `from`. A way of (-200, 305) is about 365 long: it turns them 33 degrees to the left and makes
  // them 245 long. A way of (-860, 305) would need 792 and is cut to 600, so it stops short of
  // `from`. The two places must be more than 120 apart.
  dots.At(cloud - way.Normalized() * kCloudRadius)
      .Rotated(Degrees(std::atan2(-way.x, way.y)))
      .Scaled(std::min(way.Length() - kCloudRadius, kLongest) / dots.GetNode().Size().y);
  return line;
}

Placed<Picture> AddRaft(Node& parent, float width) {
  return parent.Add<Picture>("Raft", {.art = "games/rain/raft", .slice = {120, 0, 120, 0}}).Sized(width, 220);
}

Placed<Picture> AddPiece(Node& parent, std::string name) { return kit::Tile(parent, std::move(name)); }

}  // namespace lyrabee::Rainy
