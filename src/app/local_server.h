#pragma once

#include <string>

#include "app/settings.h"
#include "base/child_process.h"
#include "platform/folders.h"

namespace lyrabee {

/// Where the local server keeps its data.
std::string LocalServerFolder(const platform::Folders& folders);

/// lyrabee-server as a child of the app, which ends with the app however that ends.
class LocalServer {
 public:
  /// Returns at once, so that the window can open meanwhile.
  LocalServer(const platform::Folders& folders, const Settings& settings);

  /// Waits until it listens, and points the settings at it. Throws with the reason when it never does.
  void Connect(Settings& settings);

 private:
  std::string folder_;
  ChildProcess process_;
};

}  // namespace lyrabee
