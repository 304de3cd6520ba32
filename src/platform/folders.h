#pragma once

#include <string>

namespace lyrabee::platform {

/// Where the app keeps its files. No path ends in "/", and a folder is made by whoever first writes to it.
struct Folders {
  std::string data;       ///< What must last: preferences, lessons, story books, songs.
  std::string cache;      ///< What may go at any time: recordings in the making.
  std::string resources;  ///< What is installed with the program: tables, sounds.

  /// The user's XDG data and cache folders.
  static Folders OfUser();
  /// Data in `root` itself and the cache in a folder below it.
  static Folders Below(const std::string& root);
};

/// The app's folder below the user's XDG config folder.
std::string UserConfigFolder();

}  // namespace lyrabee::platform
