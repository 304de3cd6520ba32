/*
 * Builds the card's node tree and collects its pictures and voices into the setup that the
 * component is made from. The component is attached last, when every stage has its entry.
 */
#include "engine/sounds.h"
#include "engine/widgets/picture.h"
#include "shell/overlay/activity_game_title.h"

namespace lyrabee {

Placed<ActivityGameTitle> AddActivityGameTitle(Node& parent) {
  auto card = parent.Add("GameTitle").Hidden();
  card.Add<Picture>("Cloud", "shell/overlay/stage-card").At(0, -20);
  // The pieces bounce to scale 1, so their holders give them their size.
  ActivityGameTitle::Setup setup{
      .ImgStage = card.Add("Word").At(0, 115).Scaled(0.92).Add<Picture>("Stage", "shell/overlay/stage-word"),
      .acTitle = Sound("shell/overlay/stage")};
  auto numbers = card.Add("Number").At(0, -165).Scaled(0.9);
  for (int i = 0; i < GLOBAL::GAME_STAGE_COUNT; ++i) {
    // Names and assets count from 1, the arrays from 0: `i` = 0 fills the entry that `Show(1)`
    // uses.
    const std::string number = std::to_string(i + 1);
    setup.arStageNum[i] = numbers.Add<Picture>("Stage" + number, "shell/overlay/stage-" + number);
    setup.arStage[i] = Sound("shell/overlay/stage-" + number);
  }
  return card.Attach<ActivityGameTitle>(setup);
}

}  // namespace lyrabee
