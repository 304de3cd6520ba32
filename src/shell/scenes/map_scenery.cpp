/*
 * Supplies the scenery and controls that map layouts put together: ribbons, falling or twinkling
 * particles, a beacon and the corner buttons with their tooltip. Each `Add` function hangs its
 * nodes under the given parent and returns them, so that the caller can still place them. Steps
 * count from 1. The controls take two calls: `AddMapControls` builds them, and `MapControls::Bind`
 * later gives the buttons and the back key their actions.
 */
#include "shell/scenes/map_scenery.h"

#include <fmt/format.h>
#include <cmath>

#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/escape_event.h"

namespace lyrabee::Container {
namespace {

/// Slides a speech balloon sideways to keep it on the screen, while its tail stays over the parent.
class StaysOnScreen : public Component {
 protected:
  // Runs late in each update, so the balloon follows a parent that has moved. It needs a balloon
  // at least 160 wide, twice `kCorner`, or the outer clamp's lower bound would pass its upper one.
  void OnLateUpdate() override {
    constexpr float kMargin = 24;
    constexpr float kCorner = 80;
    Node& balloon = GetNode();
    const float half = balloon.Size().x / 2;
    const float reach = kDesignSize.x / 2 - half - kMargin;
    const float anchor = balloon.Parent()->WorldPosition().x;
    // The inner clamp finds where the balloon's centre may stand, and taking away `anchor` makes
    // that an offset from the parent. The outer clamp keeps the tail 80 from the balloon's ends.
    // At a width of 560 the offset stays within -200 to 200: an anchor 100 past `reach` shifts the
    // balloon by 100, but one 250 past it by only 200.
    balloon.SetX(std::clamp(std::clamp(anchor, -reach, reach) - anchor, kCorner - half, half - kCorner));
    // The tail is the balloon's child, so the opposite offset cancels the shift and leaves it over
    // the parent.
    balloon.Find("Tail")->SetX(-balloon.X());
  }
};

Placed<UITooltipObject> AddTooltip(Node& screen) {
  auto tooltip = screen.Add<UITooltipObject>("Tooltip").AtDepth(1).Hidden();
  auto balloon = kit::Speech(tooltip, "Balloon", {560, 190}).At(0, 200);
  balloon.Add<Picture>("Lock", "shell/kit/mark-locked").At(-205, 6);
  kit::Text(balloon, "Words", {}, kit::BodyText(44)).Sized(400, 130).At(48, 6);
  balloon.Attach<StaysOnScreen>();
  return tooltip;
}

/// A drawing lying at `turns` angles, a whole turn shared out evenly, each on a canvas that holds it at any
/// angle. A stream of them lies every which way and falls as plain copies: a particle that turns as it falls
/// is resampled at each step, and the rows it crosses are painted again from side to side.
std::vector<Art> LyingEveryWay(const std::string& name, int turns) {
  // Works on the SVG's text: it swaps the view box for a larger one and wraps the body in a
  // rotated group. If the drawing does not load, lacks a view box or closing tag, or a turned copy
  // fails to parse, the result is the one unturned drawing, so the list is never empty for a
  // positive `turns`.
  constexpr std::string_view kViewBox = "viewBox=\"";
  const platform::VectorImage drawing = LoadDrawing(name);
  const std::string& svg = drawing.Text();
  const std::size_t view_box = svg.find(kViewBox);
  const std::size_t body_end = svg.rfind("</svg>");
  if (!drawing || view_box == std::string::npos || body_end == std::string::npos) return {Art(name)};
  // The drawing's own canvas starts at its top left corner.
  const std::size_t view_box_end = svg.find('"', view_box + kViewBox.size()) + 1;
  // The body starts after the `>` that ends the tag holding the view box, so that tag's other
  // attributes are carried over unchanged.
  const std::size_t body = svg.find('>', view_box_end) + 1;

  const Vec2 size = drawing.Size();
  // The diagonal is the side of the smallest square that holds the drawing at any angle. A drawing
  // of 30 by 40 gets a side of 50 and the view box `-10 -5 50 50`, which keeps its centre in the
  // middle.
  const float side = std::hypot(size.x, size.y);
  std::vector<Art> arts;
  for (int turn = 0; turn < turns; ++turn) {
    const float degrees = 360.0F * static_cast<float>(turn) / static_cast<float>(turns);
    const std::string turned =
        svg.substr(0, view_box) +
        fmt::format(R"(viewBox="{} {} {} {}")", (size.x - side) / 2, (size.y - side) / 2, side, side) +
        svg.substr(view_box_end, body - view_box_end) +
        fmt::format(R"svg(<g transform="rotate({} {} {})">)svg", degrees, size.x / 2, size.y / 2) +
        svg.substr(body, body_end - body) + "</g></svg>";
    const platform::VectorImage image = platform::VectorImage::FromText(turned);
    if (!image) return {Art(name)};
    arts.emplace_back(image, fmt::format("{}@{}", name, degrees));
  }
  return arts;
}

}  // namespace

TextKey StepTitle(int step) {
  constexpr std::array kTitles{"map_step_1"_key, "map_step_2"_key, "map_step_3"_key};
  // Step 1 reads index 0. `at` throws for a step outside 1 to 3, step 0 included, as the
  // subtraction then wraps to a huge index.
  return kTitles.at(step - 1);
}

Placed<Picture> AddStepRibbon(Node& parent, int step) {
  constexpr std::array kTones{kit::kCoral, kit::kGrape, kit::kTeal};
  auto ribbon = kit::Ribbon(parent, "Ribbon", StepTitle(step), kTones.at(step - 1));
  kit::TitleOf(ribbon).SetStyle(kit::FaceText(88, kTones.at(step - 1)));
  return ribbon;
}

std::vector<std::string> GenreCharacters() {
  std::vector<std::string> names;
  // A genre's place here is its index in the result, so inserting one in the middle shifts all
  // that follow.
  for (const char* genre : {"edm", "rock", "hiphop", "jazz", "reggae", "classic", "marching", "country"}) {
    names.push_back(std::string("shell/scenes/genre-") + genre);
  }
  return names;
}

Placed<Particles> AddTwinkles(Node& parent, Vec2 area) {
  constexpr double kAreaForOneASecond = 110000;
  // The rate grows with the area to keep the density even: 1100 by 500 gives 1 + 5, six stars a
  // second.
  return parent
      .Add<Particles>("Twinkles", {.arts = {"shell/kit/particle-sparkle"},
                                   .tints = {kWhite, kit::kHoney.light},
                                   .rate = 1 + area.x * area.y / kAreaForOneASecond,
                                   .prewarm = true,
                                   .seconds = {1, 1.8},
                                   .speed = {0, 8},
                                   .scale = {0.1, 0.18},
                                   .growth = 4})
      .Sized(area);
}

Placed<Particles> AddSnow(Node& parent, float width, double seconds) {
  constexpr double kWidthForOneASecond = 300;
  // A width of 1500 gives 1 + 5 flakes a second, and `seconds` of 12 gives lives of 8.4 to 12. The
  // height of 0 makes the source a line.
  return parent
      .Add<Particles>("Snow", {.arts = {"shell/kit/disc"},
                               .rate = 1 + width / kWidthForOneASecond,
                               .prewarm = true,
                               .seconds = {seconds * 0.7, seconds},
                               .speed = {50, 90},
                               .degrees = {255, 280},
                               .scale = {0.07, 0.15}})
      .Sized(width, 0);
}

// Steps 1 and 2 have weather of their own; any other number gets the stars, with no range check.
Placed<Node> AddWeather(Node& parent, int step) {
  auto weather = parent.Add("Weather");
  if (step == 1) {
    constexpr int kPetalTurns = 8;
    weather
        .Add<Particles>("Petals", {.arts = LyingEveryWay("shell/kit/particle-heart", kPetalTurns),
                                   .tints = {Color::Hex(0xFFB3CE), Color::Hex(0xFFDCE8)},
                                   .rate = 1.6,
                                   .prewarm = true,
                                   .seconds = {9, 13},
                                   .speed = {70, 120},
                                   .degrees = {295, 330},
                                   .scale = {0.28, 0.42}})
        .Sized(kDesignSize.x, 0)
        .At(-300, kDesignSize.y / 2 + 20);
  } else if (step == 2) {
    AddSnow(weather, kDesignSize.x, 12).At(0, kDesignSize.y / 2 + 20);
  } else {
    AddTwinkles(weather, {kDesignSize.x, 520}).At(0, 280);
  }
  return weather;
}

// The sway and the bee are made the first time the beacon is lit. Until then, putting it out does
// nothing; afterwards both are kept and only switched on and off. The bee hangs on the beacon's
// own node, so it does not pulse along when a separate `pulsing_` node is given.
void Beacon::SetLit(bool lit) {
  if (lit && !bee_) {
    Pulsing().Attach<Sway>(kit::kPulse);
    bee_ = GetNode().Add<Puppet>("Bee", "shell/kit/bee").At(bee_place_).Scaled(0.42).With<Sway>(kit::Bob());
  }
  if (!bee_) return;
  bee_->SetActive(lit);
  Pulsing().Get<Sway>()->SetEnabled(lit);
}

MapControls AddMapControls(Node& screen) {
  constexpr float kChipWidth = 300;
  auto back = kit::RoundButton(screen, "Back", kit::kBack).At(kit::kTopLeft);
  auto scores = kit::BareButton(screen, "Scores", {kChipWidth + 40, 140}).At(770, 440);
  auto chip = kit::PointsChip(kit::FaceOf(scores), "Chip", kChipWidth);
  return {back, scores, kit::PointsOf(chip), AddTooltip(screen)};
}

void MapControls::Bind(Node& screen, const Action<>& on_back, Action<> on_scores) const {
  back->SetOnClick(on_back);
  OnBackKey(screen, on_back);
  scores->SetOnClick(std::move(on_scores));
}

}  // namespace lyrabee::Container
