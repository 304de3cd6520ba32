/*
 * Builds the guide to an activity, and the pieces that pages and the idle hint use too: the
 * speaker sign, the hand and the board. AddActivityGuide spawns each page template into the
 * board's window and then hands the list of built pages to the guide component.
 */
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/escape_event.h"
#include "shell/overlay/how_to.h"
#include "shell/overlay/popup_frame.h"

namespace lyrabee {

Placed<Node> AddSpeakerSign(Node& page) {
  auto sign = page.Add("Speaker").Scaled(1.9);
  sign.Add<Picture>("Disc", kit::Toned("shell/kit/button-round", kit::kListen.tone));
  const Art glyph = kit::GlyphArt(kit::kListen.glyph);
  sign.Add<Picture>("Shade", glyph).Sized(80, 80).At(0, 6).Tinted(kit::kListen.tone.deep);
  sign.Add<Picture>("Glyph", glyph).Sized(80, 80).At(0, 11);
  return sign;
}

Placed<Node> AddHand(Node& parent, std::string name, bool dragging) {
  constexpr Vec2 kFingerTip{-21, 85};
  auto hand = parent.Add(std::move(name));
  // Shifts the picture by (21, -85), which brings the finger tip onto the node's origin. Both
  // pictures share this offset, so their tips must lie at the same point.
  hand.Add<Picture>("Picture", dragging ? "shell/overlay/hand-drag" : "shell/kit/hint-hand").At(-kFingerTip);
  return hand;
}

Placed<Node> AddHowToBoard(Node& parent, std::string name) {
  auto board = parent.Add(std::move(name));
  board.Add<Picture>("Frame", "shell/overlay/hint-board");
  // Half the design size, so a page laid out for the whole screen and spawned at scale 0.5 fills
  // it exactly.
  board.Add<ClipPanel>("Window", {.corner_radius = 36}).At(10, -38).Sized(kDesignSize / 2);
  return board;
}

Node& WindowOf(const Node& board) { return *board.Find("Window"); }

Placed<ActivityGuide> AddActivityGuide(Node& parent, const std::vector<Template>& pages) {
  auto root = parent.Add("Guide").Hidden();
  Container::AddFadingDim(root);
  auto content = root.Add("Content").With<Container::PopsIn>();
  Node& window = WindowOf(AddHowToBoard(content, "Board").At(-12, 45).Scaled(1.2));
  content.Add<Picture>("Glow", "shell/kit/glow").At(-770, -310).Sized(620, 620).Faded(0.55);
  kit::Panda(content, "Panda", "Point").At(-780, -500).Scaled(0.58);

  std::vector<Ref<Node>> built;
  for (const Template& page : pages) {
    built.emplace_back(window.Spawn("Page" + std::to_string(built.size() + 1), page).Scaled(0.5));
  }
  auto& guide = root.Attach<ActivityGuide>({built});
  const Action<> close{&guide, &ActivityGuide::OnClick_Close};
  kit::RoundButton(root, "Close", kit::kPlay, close).At(690, -370).Scaled(1.4).With<Sway>(kit::kPulse);
  // Bound to the root, which stays hidden until the guide is shown, so the key closes the guide
  // only while it is up.
  OnBackKey(root, close);
  return guide;
}

}  // namespace lyrabee
