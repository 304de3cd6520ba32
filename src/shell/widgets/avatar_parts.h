#pragma once

#include <string>

#include "core/account/profile_info.h"
#include "engine/art.h"

// The drawings that avatars are put together from. All share one canvas, so they fit when laid over each
// other.

namespace lyrabee::Container {

enum class AvatarPart { kHead, kFace, kBody };

/// Each part comes in this many variants, for the child and for the panda.
inline constexpr int kAvatarVariants = 5;

/// Ids come from the server and from other accounts: an unknown type is a child, an unknown id variant 0.
std::string AvatarPartArt(int character_type, AvatarPart part, int id);

/// Gives a child's hands and legs the skin of its face.
ColorSwaps AvatarSkin(const ProfileInfo& profile);

}  // namespace lyrabee::Container
