/*
 * Converts one avatar entry of a server answer into a ProfileInfo.
 */
#include "core/account/profile_info.h"

#include <algorithm>

namespace lyrabee::Container {
namespace {

constexpr int kCharacterTypeCount = 4;

}  // namespace

// The server's character numbers 1 to 4 become 0 to 3. The clamp comes first, so 0 gives 0 and 9
// gives 3.
ProfileInfo::ProfileInfo(const Json& entry)
    : Avatar_ID(entry["avatarIdx"].AsInt()),
      NickName(entry["avatarName"].AsString()),
      CharacterType(std::clamp(entry["character"].AsInt(), 1, kCharacterTypeCount) - 1),
      Head_ID(entry["head"].AsInt()),
      Face_ID(entry["face"].AsInt()),
      Body_ID(entry["body"].AsInt()),
      Picture_Path(entry["imgUrl"].AsString()) {}

}  // namespace lyrabee::Container
