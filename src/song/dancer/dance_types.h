#pragma once

namespace lyrabee {

enum class SongAvatarType { Panda, Girl, Boy, Panda_Girl, End };

/// What a dancer does for one measure of a song.
enum class SongDanceType { Idle, Dance_1, Dance_2, Dance_3, Dance_4, End };

inline constexpr int kDanceCount = 4;

}  // namespace lyrabee
