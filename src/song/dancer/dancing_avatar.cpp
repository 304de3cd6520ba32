/*
 * Keeps an avatar dancing in step with a song's measures. `ChangeType` has to come first, as it
 * makes the puppet and fills the measures and, if asked, the plan that `CoDance` walks through.
 * The routine keeps its own clock, plays one state per measure and sets the animator's speed;
 * `Pause` and `Resume` hold and release that clock through `IsPause`.
 */
#include "song/dancer/dancing_avatar.h"

#include "base/log.h"
#include "core/content/data_manager.h"
#include "engine/time.h"
#include "song/dancer/dancer_puppet.h"

namespace lyrabee {
namespace {

using Container::SongType;

constexpr float kStopFadeSeconds = 0.2F;
constexpr float kMissingClipSeconds = 1;

}  // namespace

std::vector<SongDanceType> DefaultDancePlan(const std::vector<Container::SongMeasureInfo>& measures) {
  std::vector<SongDanceType> plan;
  plan.reserve(measures.size());
  for (int sung = 0; const auto& measure : measures) {
    // Only sung measures advance the count: sung, unsung, sung gives Dance_1, Idle, Dance_2, and
    // the fifth sung measure is Dance_1 again.
    plan.push_back(measure.IsLyrics ? static_cast<SongDanceType>(sung++ % kDanceCount + 1)
                                    : SongDanceType::Idle);
  }
  return plan;
}

void SongPreform_Character::ChangeType(SongAvatarType avatar_type, SongType song_type, bool animation_init) {
  if (!CreateAvatar(avatar_type, song_type)) return;
  CurSongType = song_type;
  CurAvatarType = avatar_type;
  if (!SongInfo) SongInfo = Container::DataManager::Instance().GetCurLessonData()->SongInfo;
  MeasureList.clear();
  if (const auto* genre = SongInfo->FindGenre(song_type)) MeasureList = genre->MeasureList;
  if (animation_init) DanceList = DefaultDancePlan(MeasureList);
}

bool SongPreform_Character::CreateAvatar(SongAvatarType avatar_type, SongType song_type) {
  const Template avatar = LoadAvatar(avatar_type, song_type);
  if (!avatar) return false;
  Hide();
  CurAnimator = GetNode().Spawn("Avatar", avatar)->Get<Animator>();
  return true;
}

Template SongPreform_Character::LoadAvatar(SongAvatarType avatar_type, SongType song_type) {
  return song_type < SongType::End ? DancerTemplate(avatar_type, song_type) : Template();
}

void SongPreform_Character::Play(float startTime) {
  StopAllRoutines();
  StartRoutine(CoDance(startTime));
}

Routine SongPreform_Character::CoDance(float startTime) {
  IsPause = false;
  std::size_t index = GetMeasureIndex(startTime);
  double time = std::max(startTime, 0.0F);
  // Leaves the time within the measure: from 5 with measures of 2 seconds, the index is 2 and the
  // time 5 - 2 - 2 = 1.
  for (std::size_t before = 0; before < index; ++before) time -= MeasureList[before].fTime;

  // `DanceList` is public and may differ in length from the measures, so the shorter one ends the
  // dance.
  for (; CurAnimator && index < std::min(DanceList.size(), MeasureList.size()); ++index, time = 0) {
    const float length = MeasureList[index].fTime;
    if (time >= length) continue;
    const std::string state = DanceState(DanceList[index]);
    log::Debug("{}", state);
    CurAnimator->Play(state, static_cast<float>(std::max(time, 0.0)) / length);
    // A clip of 2 seconds in a measure of 4 runs at speed 0.5 and so fills it once.
    CurAniSpeed = GetMotionTime(DanceList[index]) / length;
    SetAnimatorSpeed(CurAniSpeed);

    while (time + Time::kTolerance < length) {
      co_await NextFrame();
      if (!IsPause) time += Time::Delta();
    }
  }
  Stop();
}

std::size_t SongPreform_Character::GetMeasureIndex(float fTime) const {
  float end = 0;
  for (std::size_t index = 0; index < MeasureList.size(); ++index) {
    end += MeasureList[index].fTime;
    // A time on the border belongs to the next measure: with two of 2 seconds, 2 gives index 1.
    if (end > fTime) return index;
  }
  return 0;
}

float SongPreform_Character::GetMotionTime(SongDanceType dance_type) const {
  const float length = CurAnimator->LengthOf(DanceState(dance_type));
  // A length of 0 would freeze the animation in `CoDance` and divide by zero in `Stop`.
  return length > 0 ? length : kMissingClipSeconds;
}

void SongPreform_Character::Pause() {
  IsPause = true;
  SetAnimatorSpeed(0);
}

void SongPreform_Character::Resume() {
  IsPause = false;
  SetAnimatorSpeed(CurAniSpeed);
}

void SongPreform_Character::Stop() {
  if (CurAnimator) {
    CurAnimator->CrossFade(DanceState(SongDanceType::Idle), kStopFadeSeconds,
                           kStopFadeSeconds / GetMotionTime(SongDanceType::Idle));
  }
  CurAniSpeed = 1;
  // Also lifts the zero speed of a pause, which would hold up the fade.
  SetAnimatorSpeed(CurAniSpeed);
  StopAllRoutines();
}

void SongPreform_Character::Hide() {
  if (const Ref<Animator> avatar = std::exchange(CurAnimator, nullptr)) avatar->GetNode().Destroy();
}

void SongPreform_Character::SetAnimatorSpeed(float speed) const {
  if (CurAnimator) CurAnimator->SetSpeed(speed);
}

}  // namespace lyrabee
