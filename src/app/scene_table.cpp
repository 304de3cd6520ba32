#include "app/scene_table.h"

#include "core/account/global.h"
#include "engine/scenes.h"
#include "engine/widgets/picture.h"

namespace lyrabee {

void DefineScenes() {
  // The shell.
  Scenes::Define(kFirstScene, [](Node& root) { root.Add<Picture>("Logo", Art("shell/kit/logo")); });
  Scenes::Define(GLOBAL::SCENE_EMPTY, [](Node&) {});

  // Sign-in and profiles.

  // Activities.

  // Games.

  // The song.
}

}  // namespace lyrabee
