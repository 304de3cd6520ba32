#pragma once

#include <string>

#include "core/content/song_type.h"
#include "engine/animation/puppet.h"
#include "song/dancer/dance_types.h"

namespace lyrabee {

/// The dancers' animation state: "AniClip_Idle", or "Dance_1" to "Dance_4". Each loops over one measure.
std::string DanceState(SongDanceType dance);

/// Builds the idling puppet of that avatar in that genre's costume, 700 high, standing on the node's
/// position. The genre `End` gives everyday clothes, and the avatar `End` an empty template.
Template DancerTemplate(SongAvatarType avatar, Container::SongType genre);

/// One such puppet as a new child. The avatar must exist.
Placed<Puppet> AddDancer(Node& parent, std::string name, SongAvatarType avatar, Container::SongType genre);

}  // namespace lyrabee
