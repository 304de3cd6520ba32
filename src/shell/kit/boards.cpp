/*
 * Builds grounds, bars and text fields from a few drawings that are stretched to the size asked
 * for. Most builders go through Stretched, which keeps the corners or ends in shape, and then hang
 * their content under the ground as named children. TitleOf and PointsOf find their labels by
 * those names and dereference the result, so a name has to change in both places and the node
 * passed in must come from the matching builder.
 */
#include "shell/kit/boards.h"

#include "shell/kit/buttons.h"

namespace lyrabee::kit {
namespace {

// Keeps `across` at the left and right of the art, and `down` at its top and bottom, from being
// stretched; with a `down` of 0 only the ends are kept. A board of 200 x 400 with corners of 120
// gets a fit of 200 / 240 = 0.83, at which its corners just meet.
Placed<Picture> Stretched(Node& parent, std::string name, Art art, Vec2 size, float across, float down) {
  // Corners shrink with a shape that is too small for them.
  const float fit = std::min({1.0F, size.x / (2 * across), down > 0 ? size.y / (2 * down) : 1});
  const Insets slice{across, down, across, down};
  return parent.Add<Picture>(std::move(name), {.art = std::move(art), .slice = slice, .slice_scale = fit})
      .Sized(size);
}

Placed<Slider> Bar(Node& parent, std::string name, float width, const Tone& tone, bool with_knob) {
  constexpr float kFillHeight = 44;
  constexpr float kRim = 6;
  // The node is narrower than what is drawn, by the rim and the fill's least width. For a width of
  // 500 the trough is 500, the fill 488 and the node 444, which is what the fill has left to grow
  // from 44.
  auto bar = parent.Add(std::move(name)).Sized(width - kFillHeight - 2 * kRim, kFillHeight + 2 * kRim);
  Stretched(bar, "Trough", "shell/kit/progress-trough", {width, kFillHeight + 2 * kRim}, 28, 0);
  auto fill =
      Stretched(bar, "Fill", Toned("shell/kit/progress-fill", tone), {width - 2 * kRim, kFillHeight}, 22, 0);
  Ref<Node> knob;
  if (with_knob) knob = bar.Add<Picture>("Knob", Toned("shell/kit/knob", tone)).At(0, -3);
  // The least width is that of the fill's two ends, 22 each, so they keep their shape in a bar
  // that is nearly empty. A progress bar passes a null thumb.
  return bar.Attach<Slider>({.fill = fill, .fill_min_width = kFillHeight, .thumb = knob});
}

}  // namespace

Placed<Picture> Board(Node& parent, std::string name, Vec2 size) {
  return Stretched(parent, std::move(name), "shell/kit/board", size, 120, 120);
}

Placed<Picture> Panel(Node& parent, std::string name, Vec2 size) {
  return Stretched(parent, std::move(name), "shell/kit/panel", size, 48, 48);
}

Placed<Picture> Well(Node& parent, std::string name, Vec2 size) {
  return Stretched(parent, std::move(name), "shell/kit/well", size, 48, 48);
}

Placed<Picture> Plate(Node& parent, std::string name, float width) {
  return Stretched(parent, std::move(name), "shell/kit/plate", {width, 78}, 36, 0);
}

Placed<Picture> Tray(Node& parent, std::string name, float width) {
  return Stretched(parent, std::move(name), "shell/kit/tray", {width, 112}, 52, 0);
}

Placed<Picture> Speech(Node& parent, std::string name, Vec2 size) {
  auto balloon = Stretched(parent, std::move(name), "shell/kit/speech", size, 64, 64);
  // The balloon's origin is its middle, so for a height of 300 the tail stands at -155, 5 beyond
  // the bottom edge.
  balloon.Add<Picture>("Tail", "shell/kit/speech-tail").At(0, -size.y / 2 - 5);
  return balloon;
}

Placed<Picture> Ribbon(Node& parent, std::string name, Wording title, const Tone& tone) {
  auto ribbon = parent.Add<Picture>(std::move(name), Toned("shell/kit/ribbon", tone));
  Line(ribbon, "Title", std::move(title), FaceText(68, tone), 400).At(0, 25);
  return ribbon;
}

Label& TitleOf(const Picture& ribbon) { return *ribbon.GetNode().Find("Title")->Get<Label>(); }

Placed<Pressable> Dim(Node& parent, std::string name) {
  auto dim = AddBlocker(parent, std::move(name));
  dim.Attach<Swatch>(kDim);
  return dim;
}

Placed<Picture> PointsChip(Node& parent, std::string name, float width) {
  auto tray = Tray(parent, std::move(name), width);
  tray.Add<Picture>("Coin", "shell/kit/coin").At(24 - width / 2, 2);
  // At the default width of 280 the coin stands at -116, 24 in from the left edge, and the number
  // has 164, from -48 to 116, which ends 24 before the right edge.
  Line(tray, "Points", "0", BodyText(60), width - 116).At(34, 6);
  return tray;
}

Label& PointsOf(const Picture& chip) { return *chip.GetNode().Find("Points")->Get<Label>(); }

Placed<Slider> ProgressBar(Node& parent, std::string name, float width, const Tone& tone) {
  auto bar = Bar(parent, std::move(name), width, tone, false);
  bar->SetEnabled(false);
  return bar;
}

Placed<Slider> SeekBar(Node& parent, std::string name, float width, const Tone& tone) {
  auto bar = Bar(parent, std::move(name), width, tone, true);
  bar->touch.margin = 42;
  return bar;
}

Placed<TextInput> TextField(Node& parent, std::string name, Field field) {
  constexpr float kEdge = 44;
  constexpr float kGlyphRoom = 76;
  constexpr float kLinePitch = 60;
  // Three lines give a growth of 120 and a height of 260. The first line then stands at 60, which
  // is 70 below the top edge, just as in a field with one line.
  const float growth = kLinePitch * static_cast<float>(field.lines - 1);
  const float first_line = growth / 2;
  auto ground = Stretched(parent, std::move(name), "shell/kit/field", {field.width, 140 + growth}, 56, 56);
  // A field 560 wide with a glyph has its text from -160 to 236, less `end_room`. The glyph, 60
  // wide at -206, ends 16 before the text.
  const float left = kEdge - field.width / 2 + (field.glyph ? kGlyphRoom : 0);
  const Rect area =
      Rect::Between({left, -first_line - 44}, {field.width / 2 - kEdge - field.end_room, first_line + 44});

  Ref<Picture> glyph;
  if (field.glyph) {
    glyph = ground.Add<Picture>("Glyph", GlyphArt(field.glyph))
                .Sized(60, 60)
                .At(left - 46, first_line)
                .Tinted(kWood.base);
  }
  auto placeholder = Line(ground, "Placeholder", std::move(field.placeholder),
                          BodyText(48, kSoftInk, TextAlign::kLeft), area.width)
                         .At(area.Centre().x, first_line + (field.lines > 1 ? 14 : 0));
  auto& input = ground.Attach<TextInput>({.text_area = area,
                                          .style = BodyText(48),
                                          .placeholder = placeholder,
                                          .password = field.password,
                                          .max_length = field.max_length,
                                          .wrap = field.lines > 1,
                                          .caret_color = kSky.base});
  // Outlives this call, so it holds `glyph` by value; that is null in a field without one. The
  // focused glyph takes the caret's colour.
  input.on_focus.emplace_back(ground, [ground, glyph](bool focused) {
    ground->SetArt(focused ? "shell/kit/field-focused" : "shell/kit/field");
    if (glyph) glyph->SetTint(focused ? kSky.base : kWood.base);
  });
  return input;
}

}  // namespace lyrabee::kit
