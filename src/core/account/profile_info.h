#pragma once

#include <string>

#include "base/json.h"

namespace lyrabee::Container {

/// One avatar of an account.
struct ProfileInfo {
  // Values of CharacterType. The server counts them from 1.
  static constexpr int kDrawnCharacter = 0;
  static constexpr int kPandaCharacter = 1;
  static constexpr int kPhotoCharacter = 2;

  ProfileInfo() = default;
  /// Reads an avatar as the server's answers hold it.
  explicit ProfileInfo(const Json& entry);

  void Clear() { *this = {}; }

  int Avatar_ID = 0;
  std::string NickName;
  int CharacterType = kDrawnCharacter;
  int Head_ID = 0;
  int Face_ID = 0;
  int Body_ID = 0;
  std::string Picture_Path;  ///< The photo's address in the blob store.
};

}  // namespace lyrabee::Container
