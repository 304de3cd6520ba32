#include "core/content/lesson_data.h"
#include "driver/player.h"
#include "platform/simulated_machine.h"

namespace lyrabee::driver {
namespace {

// There is nothing to get wrong in a film.
const Player kStoryVideo("3_StoryApp", [](Child& child) { child.driver.Wait(1); });

/// Says the line on the screen when the count-down has ended, or keeps quiet.
void ReadAloud(Child& child) {
  Driver& driver = child.driver;
  const auto shown = driver.Find("Page/Caption/Line").text;
  driver.UntilGone("Recorder//Count");
  if (!child.WantsRight()) return;
  for (const Container::StoryScript& line : child.Lesson().StoryInfo->ScriptList) {
    if (line.Talk == shown) driver.Machine().MicrophoneTwin().Feed(line.acSound);
  }
}

const Player kStoryBook("4_StoryBook", [](Child& child) {
  Driver& driver = child.driver;
  if (driver.Shows("Recorder//Count")) return ReadAloud(child);
  for (const char* button :
       {"ChoicePopup//OK", "Intro/Next", "Chooser/Next", "Chooser//Character1", "Grades/Next"}) {
    if (!driver.Shows(button)) continue;
    driver.TapWhenReady(button);
    break;
  }
  driver.Wait(1);
});

}  // namespace
}  // namespace lyrabee::driver
