#pragma once

#include <string>

#include "base/geometry.h"

namespace lyrabee::platform {

enum class SystemLanguage { kOther, kKorean };

enum class Reachability { kNone, kCarrier, kLocalArea };

/// Facts about the device. The defaults describe the simulated one.
struct DeviceInfo {
  /// Tells this installation from all others; the server signs a guest in by it.
  std::string id = "simulated-device";
  std::string model = "Simulated device";
  SystemLanguage language = SystemLanguage::kOther;
  /// A desktop does not pay by the megabyte, so it always counts as being on a local network.
  Reachability reachability = Reachability::kLocalArea;
  /// Whether an on-screen keyboard is up.
  bool keyboard_visible = false;
  /// What the gyroscope reads about the x and the y axis. A desktop has none.
  Vec2 rotation_rate;
  /// Set by the app to keep the screen from going to sleep.
  bool keep_awake = false;
  /// How many of the screen's pixels a design pixel spans, at most 1. Idle motion moves by whole pixels, so
  /// that the frames between its steps look alike and are not painted again.
  float pixel_scale = 1;
};

/// The facts of this machine. The id is random, made once and kept in `data_folder`: it follows the child's
/// data to a new computer, and gives away nothing about the hardware.
DeviceInfo ReadDeviceInfo(const std::string& data_folder);

}  // namespace lyrabee::platform
