/*
 * Sets up a page's figures with their art and turns them into a list of pictures for a given
 * moment. Pictures are added from back to front: the scenery, each figure over its own shadow,
 * then the near layer. Positions are worked out afresh from the time, with nothing kept between
 * frames, so frames can be drawn in any order. Without a moment the same path gives the still
 * page, with journeys over and motions at zero.
 */
#include "authoring/story/stage.h"

#include <cmath>

#include "platform/renderer.h"

namespace lyrabee::authoring {
namespace {

using platform::DrawList;
using platform::DrawPicture;

constexpr Rect kPage{0, 0, kDesignSize.x, kDesignSize.y};
constexpr float kPropSize = 230;  // its longer side, in design pixels
constexpr float kHeldSize = 190;  // on a puppet's canvas
constexpr float kHatSize = 230;
constexpr float kHorizon = 760;  // whatever is placed higher is in the air, on water or on furniture
constexpr double kTravelTime = 2.2;
constexpr float kSettling = 0.2F;  // the last share of that time, in which a figure hardly moves
constexpr double kPopTime = 0.4;

/// The prop's ink scaled to `size`, as a rectangle that stands on the origin.
Rect Footprint(const Art::Prop& prop, float size) {
  // The longer side becomes `size` and the other keeps its proportion: ink of 100 by 200 at size
  // 230 gives 115 by 230, with its left edge at -57.5 and its top at -230.
  const Vec2 extent = prop.ink.Size() * (size / std::max(prop.ink.width, prop.ink.height));
  return {-extent.x / 2, -extent.y, extent.x, extent.y};
}

// A prop without an image draws nothing, so callers pass what is carried or worn without asking
// whether there is any.
void DrawStanding(DrawList& list, const Art::Prop& prop, float size, const Affine& place) {
  if (!prop.image) return;
  const Rect footprint = Footprint(prop, size);
  const float scale = footprint.width / prop.ink.width;
  // The ink has to fill the footprint, not the whole image, so the image's corner moves out by the
  // scaled margin. With ink at 10, 20 and a scale of 1.15, the corner lies 11.5 further left and
  // 23 higher than the footprint's.
  const Vec2 corner = footprint.Min() - prop.ink.Min() * scale;
  list.push_back({DrawPicture{prop.image, Rect::Between(corner, corner + prop.image.Size() * scale)}, place});
}

void DrawShadow(DrawList& list, Vec2 under, float width) {
  static const auto kShadow = platform::VectorImage::FromText(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 20">)"
      R"(<ellipse cx="60" cy="10" rx="60" ry="10" fill="#43325E" fill-opacity=".18"/></svg>)");
  // Only what stands on the ground casts a shadow. A sixth of the width as height keeps the
  // ellipse's 120 to 20 shape.
  if (under.y >= kHorizon)
    list.push_back({DrawPicture{kShadow, Rect::Around(under - Vec2{0, 4}, {width, width / 6})}});
}

float Wave(double time, double period) { return static_cast<float>(std::sin(2 * kPi * time / period)); }

// Every motion is nothing at time 0, which leaves props in place on a still page. Turns are about
// the origin, where the prop stands, except for a spin, which goes round its middle. Clamping a
// wave at zero gives pauses: a hop is 0.45 seconds in the air and 0.45 on the ground, and a shake
// trembles for 0.9 seconds of every 1.8.
Affine MotionAt(Motion motion, double time, Vec2 middle) {
  switch (motion) {
    case Motion::kStill:
      return {};
    case Motion::kSway:
      return Affine::Rotation(4 * Wave(time, 2));
    case Motion::kHop:
      return Affine::Translation({0, -60 * std::max(0.0F, Wave(time, 0.9))});
    case Motion::kFloat:
      return Affine::Translation({8 * Wave(time, 4), 16 * Wave(time, 2.2)});
    case Motion::kShake:
      return Affine::Rotation(6 * Wave(time, 0.27) * std::max(0.0F, Wave(time, 1.8)));
    case Motion::kSpin:
      return Affine::Translation(middle) * Affine::Rotation(static_cast<float>(160 * time)) *
             Affine::Translation(-middle);
  }
  return {};
}

/// Grows from nothing through a little too much, as a pop-up does.
float Pop(double time) {
  const float left = 1 - Clamp01(static_cast<float>(time / kPopTime));
  // Gives 0 at the start and 1 from kPopTime on. Halfway, with 0.5 left, it is already 1.0875, and
  // it peaks at about 1.1 before settling back.
  return 1 - left * left * (2.7F * left - 1.7F);
}

}  // namespace

Stage::Stage(const Staging& staging, const Art& art) {
  // The "near" layer is kept apart because it must cover the figures; the others keep their order
  // from back to front.
  for (const platform::SvgPart& layer : platform::CutIntoParts(art.Backdrop(staging.backdrop)).parts) {
    (layer.id == "near" ? before_ : behind_.emplace_back()) = layer.image;
  }
  for (const Figure& figure : staging.figures) {
    Player& player = players_.emplace_back(Player{figure});
    if (const Art::CastMember* member = art.Member(figure.name)) {
      player.member = *member;
      player.puppet = art.PuppetNamed(figure.name);
    } else {
      player.prop = art.PropNamed(figure.name);
    }
    if (!figure.carried.empty()) player.carried = art.PropNamed(figure.carried);
    if (!figure.worn.empty()) player.worn = art.PropNamed(figure.worn);
  }
}

platform::Image Stage::Still(int width, int height) const {
  DrawList list = SceneryList();
  DrawAction(list, std::nullopt);
  return platform::Renderer().Render(list, {width, height});
}

platform::Image Stage::Scenery(int width, int height) const {
  return platform::Renderer().Render(SceneryList(), {width, height});
}

DrawList Stage::SceneryList() const {
  DrawList list;
  for (const platform::VectorImage& layer : behind_) list.push_back({DrawPicture{layer, kPage}});
  return list;
}

void Stage::DrawAction(DrawList& list, const std::optional<Moment>& moment) const {
  const double time = moment ? moment->time : 0;
  double stagger = 0;  // no two figures move in step
  for (const Player& player : players_) {
    const Figure& figure = player.figure;
    // The stagger grows even for a late figure that is skipped below, so the others do not jump in
    // their motion when it arrives.
    const double own_time = moment ? time + (stagger += 0.37) : 0;
    // A late figure's clock starts with the last line. A still page counts as the end of the
    // journey, so everyone has arrived and late figures are shown.
    const double on_stage = moment ? time - (figure.late ? moment->last_line : 0) : kTravelTime;
    if (on_stage <= 0 && figure.late) continue;
    const float left = 1 - Clamp01(static_cast<float>(on_stage / kTravelTime));
    // Squaring makes the figure slow down as it arrives: after half the time a quarter of the way
    // is left.
    const Vec2 place = Lerp(figure.place, figure.from.value_or(figure.place), left * left);
    // A late figure with a starting place travels in at full size; one without has to pop up where
    // it stands.
    const float grown = figure.late && !figure.from ? Pop(on_stage) : 1;
    const bool talking = moment && moment->talking == figure.name;
    const Affine sized = Affine::Scaling(Vec2{figure.mirrored ? -1 : 1, 1} * figure.size * grown);

    if (player.puppet) {
      const float scale = player.puppet->Scale();
      // Only a level journey is walked, and the steps stop at 1.76 of the 2.2 seconds, when 4% of
      // the way is left. Running, flying or carrying something keeps the figure's own pose.
      const bool travelling = left > kSettling && figure.from && figure.from->y == figure.place.y;
      const bool walks = travelling && figure.pose != "run" && figure.pose != "fly" && !player.carried.image;
      const bool arrived = moment && figure.from && left <= kSettling && figure.pose == "walk";
      const std::string clip = walks ? "walk" : arrived ? "stand" : figure.pose;
      DrawShadow(list, place, 330 * scale * figure.size * grown);
      // The feet go to the origin first, so scaling and mirroring leave them on `place`. The last
      // value blinks for about 0.13 seconds in every 3.3, and the stagger keeps figures from
      // blinking together.
      DrawPuppet(list, player,
                 Affine::Translation(place) * sized * Affine::Scaling({scale, scale}) *
                     Affine::Translation(-Puppet::kFeet),
                 {clip, own_time, talking, std::fmod(3 * own_time, 10) > 9.6});
    } else {
      const Rect footprint = Footprint(player.prop, kPropSize * figure.size);
      // A prop has no mouth to open, so it tilts a little while it speaks.
      const Affine nod = Affine::Rotation(talking ? 3 : 0);
      DrawShadow(list, place, 0.85F * footprint.width * grown);
      DrawProp(
          list, player,
          Affine::Translation(place) * MotionAt(figure.motion, own_time, footprint.Centre()) * nod * sized);
    }
  }
  list.push_back({DrawPicture{before_, kPage}});
}

void Stage::DrawPuppet(DrawList& list, const Player& player, const Affine& place,
                       const Puppet::Moment& moment) {
  constexpr Vec2 kOffered{220, -130};  // from both hands to the outstretched one
  auto parts = player.puppet->Draw(list, place, moment);
  const Vec2 hands =
      Vec2{Puppet::kFeet.x, player.member.hands} + (player.figure.pose == "hold" ? Vec2{} : kOffered);
  // What is carried or worn is not mirrored with the figure: it may have writing on it.
  const Affine unmirrored = Affine::Scaling({player.figure.mirrored ? -1 : 1, 1});
  // Hanging on the body's transform makes the carried thing follow each pose; the hat follows the
  // head in the same way. The second mirroring cancels the one already in `place`.
  DrawStanding(list, player.carried, kHeldSize, parts["body"] * Affine::Translation(hands) * unmirrored);
  DrawStanding(list, player.worn, kHatSize,
               parts["head"] * Affine::Translation({Puppet::kFeet.x, player.member.head_top}) * unmirrored);
}

void Stage::DrawProp(DrawList& list, const Player& player, const Affine& place) {
  const Rect upright = Footprint(player.prop, kPropSize);
  const Affine turn = Affine::Rotation(player.figure.turn);
  // A turned prop would sink or drift off its place, so it is moved by its new bounds. One of 115
  // by 230 that has fallen spans 0 to 230 across and reaches 57.5 below the origin; shifting it by
  // -115 and -57.5 stands it on its place again.
  const Rect turned = turn.Bounds(upright);
  DrawStanding(list, player.prop, kPropSize,
               place * Affine::Translation({-turned.Centre().x, -turned.Max().y}) * turn);
  DrawStanding(list, player.worn, kPropSize / 2, place * Affine::Translation({0, -0.88F * turned.height}));
}

platform::Image Portrait(const std::string& name, const Art& art) {
  constexpr int kSide = 384;
  // On the puppet's canvas, centred on the feet's x of 300 and ending well above them.
  constexpr Rect kHeadAndShoulders{20, -50, 560, 560};
  if (art.Member(name) == nullptr) return art.Picture(name).Rasterize(kSide, kSide);
  DrawList list;
  art.PuppetNamed(name).Draw(list, {}, {.clip = "stand"});
  return platform::Renderer().Render(list, {kSide, kSide, kHeadAndShoulders, kTransparent});
}

}  // namespace lyrabee::authoring
