/*
 * Builds every kind of button around one pattern: a Button with a child "Face", and a look
 * callback that redraws the face for each state. Furnish sets this up for all of them; round,
 * square and pill buttons reach it through GlossyButton, picture buttons through BareButton. The
 * callbacks find the face's children by position or by the names "Glyph" and "Caption", so the
 * order in which children are added matters as much as what they are called.
 */
#include "shell/kit/buttons.h"

#include <map>

#include "base/text.h"
#include "core/media/sound_manager.h"
#include "engine/app.h"
#include "engine/sounds.h"

namespace lyrabee::kit {
namespace {

using State = Button::State;

/// Every target is at least this large each way, however small it is drawn.
constexpr float kSmallestTarget = 140;

constexpr float kGlyphSize = 84;
constexpr float kGlyphShadowDrop = 5;
constexpr float kContentY = 11;
// The content sinks by 8 together with the pressed body.
constexpr float kPressedContentY = 3;

// Finished art by glyph name, so that a drawing is loaded and thickened once. One that fails to
// load leaves an empty entry and is tried again at the next request.
struct GlyphCache {
  std::map<std::string, Art> glyphs;
};

/// Gives a button its size, its face and its click; `look` does the rest.
Node& Furnish(Button& button, Vec2 size, std::function<void(Node& face, State)> look) {
  Node& node = button.GetNode();
  node.SetSize(size);
  button.touch.least_size = kSmallestTarget;
  Node& face = node.Add("Face");
  button.SetFace(face);
  // The tap belongs to the pressed state and not to the click, so it sounds for a button without
  // an `on_click` too. `look` may be null, as it is for a bare button, which then has the sound
  // alone.
  button.SetLook({&face, [&face, look = std::move(look)](State state) {
                    if (state == State::kPressed)
                      Container::SoundManager::Instance().Play(Sound("common/tap"));
                    if (look) look(face, state);
                  }});
  return face;
}

// `art` is a base name: the callback adds "-pressed" to it, so both drawings are needed.
struct Body {
  std::string art;
  Vec2 size;
  Insets slice;
  Tone tone;
};

/// A button with a glossy body in a tone, and "Face/Glyph" and "Face/Caption" riding on it if they exist.
Placed<Button> GlossyButton(Node& parent, std::string name, const Body& body, Action<> on_click) {
  auto button = parent.Add<Button>(std::move(name), {.on_click = std::move(on_click)});
  Node& face = Furnish(button, body.size, [body](Node& face, State state) {
    // Furnish installs this callback before the body is added, so a call in between finds an empty
    // face.
    if (face.ChildCount() == 0) return;
    const Tone& tone = state == State::kDisabled ? kStone : body.tone;
    face.Child(0).Get<Picture>()->SetArt(
        Toned(body.art + (state == State::kPressed ? "-pressed" : ""), tone));
    const float y = state == State::kPressed ? kPressedContentY : kContentY;
    if (Node* glyph = face.Find("Glyph")) {
      glyph->SetY(y);
      // Child 0 is the shadow, which AddGlyph adds first; the mark keeps its white.
      glyph->Child(0).Get<Picture>()->SetTint(tone.deep);
    }
    if (Node* caption = face.Find("Caption")) {
      caption->SetY(y);
      auto& label = *caption->Get<Label>();
      // Takes the size from the label itself, so only the tone changes.
      label.SetStyle(FaceText(label.Style().size, tone));
    }
  });
  // Has to be the first child, because the callback changes the art of child 0.
  face.Add<Picture>("Body", {.art = Toned(body.art, body.tone), .slice = body.slice}).Sized(body.size);
  return button;
}

Placed<Node> AddGlyph(const Button& button, const Sign& sign) {
  auto glyph = FaceOf(button).Add("Glyph").At(0, kContentY);
  const Art art = GlyphArt(sign.glyph);
  glyph.Add<Picture>("Shadow", art)
      .Sized(kGlyphSize, kGlyphSize)
      .At(0, -kGlyphShadowDrop)
      .Tinted(sign.tone.deep);
  glyph.Add<Picture>("Mark", art).Sized(kGlyphSize, kGlyphSize);
  return glyph;
}

}  // namespace

Art GlyphArt(const std::string& glyph) {
  Art& art = App::Local<GlyphCache>().glyphs[glyph];
  if (art) return art;
  const std::string name = "glyph:" + glyph;
  const platform::VectorImage thin = LoadDrawing(name);
  if (!thin) return art;

  std::string svg = text::ReplaceAll(thin.Text(), R"(stroke-width="3")", R"(stroke-width="4.2")");
  // These three also get a white outline. It is set on the root element, from which the shapes
  // inherit it unless they have a stroke of their own.
  if (glyph == kClose.glyph || glyph == kDone.glyph || glyph == kRetry.glyph) {
    svg = text::ReplaceAll(svg, "<svg ", R"(<svg stroke="#FFF" stroke-width="1.2" stroke-linejoin="round" )");
  }
  // `art` refers to the cache entry, so this assignment is also what stores the result.
  return art = Art(platform::VectorImage::FromText(std::move(svg)), name);
}

Placed<Button> RoundButton(Node& parent, std::string name, Sign sign, Action<> on_click) {
  auto button = GlossyButton(parent, std::move(name), {"shell/kit/button-round", {160, 170}, {}, sign.tone},
                             std::move(on_click));
  AddGlyph(button, sign);
  return button;
}

Placed<Button> SquareButton(Node& parent, std::string name, Sign sign, Vec2 size) {
  auto button = GlossyButton(parent, std::move(name),
                             {"shell/kit/button-square", size, {60, 60, 60, 60}, sign.tone}, {});
  // Without a glyph the caller fills the face. Its additions sink with the body only if they are
  // named "Glyph", with a picture as first child, or "Caption", with a label.
  if (sign.glyph) AddGlyph(button, sign);
  return button;
}

Placed<Button> PillButton(Node& parent, std::string name, Pill pill, Action<> on_click) {
  constexpr float kEndRoom = 48;
  const Body body{"shell/kit/button-pill", {pill.width, 150}, {140, 0, 80, 0}, pill.tone};
  auto button = GlossyButton(parent, std::move(name), body, std::move(on_click));
  // A pill 400 wide with a glyph has it at -122, and the caption gets 400 - 96 - 84 = 220, centred
  // on 42. It so runs from -68 to 152, which leaves 48 at the right end.
  const float glyph_room = pill.glyph ? kGlyphSize : 0;
  if (pill.glyph)
    AddGlyph(button, {pill.glyph, pill.tone}).At(kEndRoom + 30 - pill.width / 2, kContentY).Scaled(0.8);
  Line(FaceOf(button), "Caption", std::move(pill.caption), FaceText(60, pill.tone),
       pill.width - 2 * kEndRoom - glyph_room)
      .At(glyph_room / 2, kContentY);
  return button;
}

Placed<Button> BareButton(Node& parent, std::string name, Vec2 size, Action<> on_click) {
  auto button = parent.Add<Button>(std::move(name), {.on_click = std::move(on_click)});
  Furnish(button, size, nullptr);
  return button;
}

Placed<Button> PictureButton(Node& parent, std::string name, Art art, Action<> on_click) {
  // Reads the size before the next statement moves the art away.
  auto button = BareButton(parent, std::move(name), art.Size(), std::move(on_click));
  FaceOf(button).Add<Picture>("Picture", std::move(art));
  return button;
}

// Works only for buttons that went through Furnish, which adds the child dereferenced here.
Node& FaceOf(const Button& button) { return *button.GetNode().Find("Face"); }

Placed<Button> TabButton(Node& parent, std::string name, Wording caption, float width, Action<> on_click) {
  const Vec2 size{width, 140};
  auto button = parent.Add<Button>(std::move(name), {.on_click = std::move(on_click)});
  Node& face = Furnish(button, size, [](Node& face, State state) {
    if (face.ChildCount() == 0) return;
    // Being disabled means being current here, so the tab changes its drawing instead of turning
    // to stone, and its caption rises by 12.
    const bool current = state == State::kDisabled;
    face.Child(0).Get<Picture>()->SetArt(current ? "shell/kit/tab-on" : "shell/kit/tab-off");
    face.Child(1).Get<Label>()->SetTextColor(current ? kInk : kWood.deep);
    face.Child(1).SetY(current ? -2 : -14);
  });
  // The callback expects the body as child 0 and the caption as child 1.
  face.Add<Picture>("Body", {.art = "shell/kit/tab-off", .slice = {84, 0, 84, 0}}).Sized(size);
  Line(face, "Caption", std::move(caption), BodyText(48, kWood.deep), width - 48).At(0, -14);
  return button;
}

}  // namespace lyrabee::kit
