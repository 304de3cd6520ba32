#include "core/content/lesson_data.h"
#include "driver/player.h"
#include "platform/simulated_machine.h"

namespace lyrabee::driver {
namespace {

/// Presses the red button, and sings the song whose accompaniment starts.
void Sing(Child& child) {
  child.ForgetSounds();
  child.driver.Tap("Record");
  const Container::SongType genre = Container::ConvertSongType(child.Heard("backing:").value_or(""));
  if (!child.WantsRight()) return;
  if (const auto* song = child.Lesson().SongInfo->FindGenre(genre))
    child.driver.Machine().MicrophoneTwin().Feed(song->acSong);
}

/// There is no wrong way to perform, so a child who aims at one only keeps quiet.
const Player kSongPerformance("6_SongPreform", [](Child& child) {
  Driver& driver = child.driver;
  const auto can_press = [&](const char* button) {
    const auto found = Target(button).Find();
    return found && found->pressable;
  };
  if (can_press("Record")) {
    Sing(child);
  } else if (can_press("Premiere/Waker")) {
    driver.Tap("Premiere/Waker");
  } else {
    for (const char* button : {"Guide/Close", "Choice/Avatar", "Panels//Next", "Consent//Yes",
                               "Preview//Save", "Premiere//Skip"}) {
      if (!can_press(button)) continue;
      driver.Tap(button);
      break;
    }
  }
  driver.Wait(0.5);
});

}  // namespace
}  // namespace lyrabee::driver
