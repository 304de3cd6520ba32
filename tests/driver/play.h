#pragma once

#include <functional>
#include <optional>
#include <string>

#include "driver/driver.h"

// Going through the course as a child would.

namespace lyrabee::driver {

enum class Aim { kRight, kWrong };
enum class Result { kSuccess, kFail };

/// From wherever the app is: signs in as a guest and makes an avatar, unless that has been done, and opens
/// the main scene. The first-run pages and the maps' tutorials count as seen.
void EnterAsGuest(Driver& driver);

/// Signs in likewise, fetches the lesson, and
/// opens the activity at `position`, 1 to 7. Returns when its scene stands.
void OpenLesson(Driver& driver, int step, int lesson, int position);

/// Plays on until a result popup shows. With a folder, saves a screenshot there every two seconds.
Result Play(Driver& driver, Aim aim, const std::string& shots_folder = "");

/// Press that button of the result popup.
void Next(Driver& driver);
void Retry(Driver& driver);

}  // namespace lyrabee::driver
