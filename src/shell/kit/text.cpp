/*
 * Makes labels from a wording and a style. The three public functions differ only in the setup
 * they pass to `AddLabel`, which puts in the text and, for a wording with a key, attaches the
 * component that keeps it translated.
 */
#include "shell/kit/text.h"

#include "shell/widgets/localize.h"

namespace lyrabee::kit {
namespace {

Placed<Label> AddLabel(Node& parent, std::string name, Wording wording, Label::Setup setup) {
  setup.text = std::move(wording.text);
  auto label = parent.Add<Label>(std::move(name), std::move(setup));
  if (!wording.key.name.empty()) {
    auto& localize = label.Attach<UILocalizeText>(wording.key);
    // Every slot gets the style's own font, so that localizing keeps the label in it.
    localize.font.fill(label->Style().font);
    localize.OnLocalize();  // Now already, so that a layout can measure it.
  }
  return label;
}

}  // namespace

Placed<Label> Text(Node& parent, std::string name, Wording wording, const TextStyle& style) {
  return AddLabel(parent, std::move(name), std::move(wording), {.style = style});
}

Placed<Label> Line(Node& parent, std::string name, Wording wording, const TextStyle& style, float width) {
  return AddLabel(parent, std::move(name), std::move(wording), {.style = style, .single_line = true})
      .Sized(width, 0);
}

Placed<Label> PlainLine(Node& parent, std::string name, const TextStyle& style, float width) {
  // The empty wording has no key, so nothing is attached that could later replace the caller's
  // text.
  return AddLabel(parent, std::move(name), {}, {.style = style, .markup = false, .single_line = true})
      .Sized(width, 0);
}

}  // namespace lyrabee::kit
