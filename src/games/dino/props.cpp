/*
 * Assembles the scenery and the playable pieces from pictures and labels, for the stages and the
 * how-to pages alike. For a piece, the children are made first and then handed to the script
 * attached to the piece's root, which changes them during play.
 */
#include "games/dino/props.h"

#include "engine/sounds.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"

namespace lyrabee::gameDino {

void AddLandscape(Node& parent, const std::string& name) {
  parent.Add<Picture>("Landscape", "games/dino/" + name);
  kit::Cloud(parent, 1, {-60, 335}, 0.45).Faded(0.8);
  kit::Cloud(parent, 2, {780, 345}, 0.35).Faded(0.8);
}

Placed<Puppet> AddFigure(Node& parent, const std::string& name, std::string state) {
  return parent.Add<Puppet>(name, {.art = "games/dino/" + name, .state = std::move(state)});
}

Placed<Label> AddLeafWord(Node& parent, Vec2 origin, float scale) {
  // Size, width and offset all follow the figure's scale. At scale 1.2 and origin (-420, 200) the
  // text size is 174, the width 480, and the word sits at (-420, -64).
  const TextStyle style = kit::LearningText(145 * scale, kWhite);
  return kit::Line(parent, "label_question", {}, style, 400 * scale).At(origin + Vec2{0, -220 * scale});
}

Placed<dragObjectScript> AddBubble(Node& parent, std::string name) {
  auto bubble = parent.Add(std::move(name));
  auto glow = bubble.Add<Picture>("img_bubble_bg", "games/dino/bubble_glow").Scaled(1.12);
  auto skin = bubble.Add<Picture>("img_bubble", "shell/kit/bubble");
  // The phase comes from the parent's x, so bubbles under parents at different places do not sway
  // in step: x = 500 gives 0.5.
  auto picture = kit::WordPicture(bubble, "img_example", 240)
                     .With<Sway>({.offset = {0, 8}, .degrees = 3, .phase = parent.X() / 1000});
  return bubble.Attach<dragObjectScript>(
      {.img_bubble = skin, .img_bubble_bg = glow, .img_example = picture, .dropEnd = Sound("common/pop")});
}

Placed<sentenceDragItemScript> AddLog(Node& parent, std::string name) {
  auto log = parent.Add(std::move(name)).Sized(300, 150);
  // BuildSentencePage finds this child and `label_example` by name, so a renaming has to be made
  // there too.
  auto bed = log.Add<Picture>("img_log_bg", "games/dino/log_bed").At(0, -54);
  log.Add<Picture>("Wood", "games/dino/log");
  auto word = kit::PlainLine(log, "label_example", kit::LearningText(68), 200).At(-20, 6);
  return log.Attach<sentenceDragItemScript>(
      {.label_example = word, .img_log_bg = bed, .acDropEffect = Sound("games/dino/log")});
}

Placed<sentenceSlotScript> AddSlot(Node& parent, std::string name, bool hanging) {
  auto slot = parent.Add<Picture>(std::move(name), "games/dino/slot");
  // The vines run from the frame's top up out of the screen; their knots lie over the frame's edge.
  constexpr float kFrameHeight = 190;
  constexpr float kVinesHeight = 230;
  constexpr float kKnots = 24;
  // (190 + 230) / 2 - 24 = 186 is the vines' centre. Their lower end is then at 186 - 115 = 71,
  // which is 24 below the frame's top at 95.
  if (hanging)
    slot.Add<Picture>("Vines", "games/dino/vines").At(0, (kFrameHeight + kVinesHeight) / 2 - kKnots);
  return slot.Attach<sentenceSlotScript>(Ref<Graphic>(*slot));
}

}  // namespace lyrabee::gameDino
