/*
 * Builds the grounds for words and pictures and leaves them empty, to be filled through PictureOn
 * and LabelOn. Those look for a child named "Picture" or "Text" and dereference it, so each suits
 * only a card that has one. A picture card and a bubble have the first, a tile has the second and
 * a slot has neither.
 */
#include "shell/kit/cards.h"

namespace lyrabee::kit {

Placed<Picture> WordPicture(Node& parent, std::string name, float size) {
  return parent.Add<Picture>(std::move(name), {.fit = Picture::Fit::kContain}).Sized(size, size);
}

Placed<Picture> PictureCard(Node& parent, std::string name) {
  auto card = parent.Add<Picture>(std::move(name), "shell/kit/card-picture");
  WordPicture(card, "Picture", 170).At(0, 11);
  return card;
}

Placed<Picture> Bubble(Node& parent, std::string name) {
  auto bubble = parent.Add<Picture>(std::move(name), "shell/kit/bubble");
  WordPicture(bubble, "Picture", 200);
  return bubble;
}

Placed<Picture> Tile(Node& parent, std::string name, Vec2 size, Art art) {
  constexpr float kTextMargin = 14;
  auto tile =
      parent.Add<Picture>(std::move(name), {.art = std::move(art), .slice = {48, 48, 48, 48}}).Sized(size);
  // A tile of the default 290 leaves its text 262.
  Line(tile, "Text", {}, LearningText(72), size.x - 2 * kTextMargin).At(0, 10);
  return tile;
}

Placed<Picture> Slot(Node& parent, std::string name, Vec2 size) {
  return parent.Add<Picture>(std::move(name), "shell/kit/slot").Sized(size);
}

Picture& PictureOn(const Node& card) { return *card.FindDeep("Picture")->Get<Picture>(); }
Label& LabelOn(const Node& card) { return *card.FindDeep("Text")->Get<Label>(); }

}  // namespace lyrabee::kit
