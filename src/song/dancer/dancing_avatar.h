#pragma once

#include <memory>
#include <vector>

#include "core/content/song_data.h"
#include "engine/animation/animator.h"
#include "song/dancer/dance_types.h"

namespace lyrabee {

/// The sung measures take the four dances in turn; the others idle.
std::vector<SongDanceType> DefaultDancePlan(const std::vector<Container::SongMeasureInfo>& measures);

/// An avatar that dances to the current lesson's song, each dance stretched to last exactly one measure. The
/// puppet is the child "Avatar", and stands on this node's position.
class SongPreform_Character : public Component {
 public:
  /// Shows that avatar, idle, and takes the genre's measures. With `animation_init` it also makes the default
  /// plan. For an avatar or genre that does not exist, nothing changes.
  void ChangeType(SongAvatarType avatar_type, Container::SongType song_type, bool animation_init);
  /// Dances the plan from that many seconds into the song.
  void Play(float startTime);
  void Pause();
  void Resume();
  /// Eases back to idle.
  void Stop();
  /// Takes the avatar away until the next `ChangeType`.
  void Hide();

  /// The plan: a dance for each measure.
  std::vector<SongDanceType> DanceList;
  std::vector<Container::SongMeasureInfo> MeasureList;
  Ref<Animator> CurAnimator;
  Container::SongType CurSongType = Container::SongType::End;
  SongAvatarType CurAvatarType = SongAvatarType::End;
  /// Taken from the current lesson when it is first needed.
  std::shared_ptr<Container::SongData> SongInfo;

 private:
  bool CreateAvatar(SongAvatarType avatar_type, Container::SongType song_type);
  static Template LoadAvatar(SongAvatarType avatar_type, Container::SongType song_type);
  Routine CoDance(float startTime);
  /// 0 for a time past the song's end.
  std::size_t GetMeasureIndex(float fTime) const;
  float GetMotionTime(SongDanceType dance_type) const;
  void SetAnimatorSpeed(float speed) const;

  bool IsPause = false;
  /// The animator's speed in the current measure.
  float CurAniSpeed = 1;
};

}  // namespace lyrabee
