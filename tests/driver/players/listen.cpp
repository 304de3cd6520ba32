#include "driver/player.h"

namespace lyrabee::driver {
namespace {

// Nothing can go wrong here: whatever the aim, the song is heard out.
const Player kListen("5_ListenPreform", [](Child& child) {
  if (child.driver.Shows("Guide/Close")) {
    child.driver.TapWhenReady("Guide/Close");
  } else if (const auto play = Target("Controls/Play").Find(); play && play->pressable) {
    child.driver.Tap(*play);
  }
  child.driver.Wait(1);
});

}  // namespace
}  // namespace lyrabee::driver
