/*
 * Plays short tones through the sound manager and checks which can be heard, how far they have
 * played and when their end actions run. Playing returns a handle that turns false once the sound
 * is gone, and stopping takes effect at the end of the frame, so the tests step before they look.
 * Music and sounds found by name are covered at the end.
 */
#include "core/media/sound_manager.h"

#include "base/files.h"
#include "core/account/setting_manager.h"
#include "core_support/core_fixture.h"
#include "engine/sounds.h"
#include "engine/time.h"
#include "support/sample_media.h"

namespace lyrabee::Container {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sounds : public test::CoreFixture {
 protected:
  static SoundManager& Manager() { return SoundManager::Instance(); }
  // Two calls with one name make two different clips, which matters where copies are counted by
  // clip and not by name.
  static AudioClip Clip(const std::string& name, double seconds = 1) {
    return test::Tone(seconds).Named(name);
  }
  std::vector<std::string> Audible() { return Machine().SpeakerTwin().Audible(); }
};

TEST_F(Sounds, AClipWaitsOutItsDelayThenEndsOnce) {
  EXPECT_FALSE(Manager().Play({}, Note("none")));
  const auto sound = Manager().Play(Clip("cat"), 0.5, Note("ended"));
  EXPECT_EQ(sound->GetNode().Path(), "Container.SoundManager/cat");
  // The delay is 0.5, so nothing is heard at 0.45. At 1.45 the clip has played 0.95 of its second,
  // and by 1.65 it has ended.
  Wait(0.45);
  EXPECT_THAT(Audible(), IsEmpty());
  Wait(1);
  EXPECT_NEAR(sound->m_AudioSource->PlayTime(), 0.95, 0.02);
  EXPECT_THAT(shell->calls, IsEmpty());
  Wait(0.2);
  EXPECT_FALSE(sound);
  Wait(2);
  EXPECT_THAT(shell->calls, ElementsAre("ended"));
  EXPECT_THAT(Manager().m_PlaySoundList, IsEmpty());
}

TEST_F(Sounds, StoppingRunsTheEndActionAtTheEndOfTheFrameUnlessDropped) {
  const auto stopped = Manager().Play(Clip("a"), Note("a"));
  // Passing false drops the end action, so "b" is never noted.
  Manager().Play(Clip("b"), Note("b"))->Stop(false);
  // This end action plays a new clip while everything is being stopped. The new one must outlive
  // that sweep and be the only sound left.
  Manager().Play(Clip("c"), true, 0, 1, Do([] { Manager().Play(Clip("next")); }));
  Node& gone = App::Root().Add("Gone");
  Manager().Play(Clip("d"), {&gone, [] { FAIL() << "its owner is gone"; }});
  gone.Destroy();

  // The same sound is stopped three times over, yet its action may run only once.
  stopped->Stop(true);
  Manager().StopSound(stopped);
  Manager().StopAllSound();
  EXPECT_THAT(shell->calls, IsEmpty());
  Step();
  EXPECT_THAT(shell->calls, ElementsAre("a"));
  EXPECT_THAT(Audible(), ElementsAre("next"));
  Manager().StopSound(stopped);
}

TEST_F(Sounds, APausedClipStaysAndGoesOnWhereItWas) {
  const auto sound = Manager().Play(Clip("song", 3), Note("ended"));
  sound->m_AudioSource->SetPlayTime(1);
  Wait(1);
  sound->Pause();
  // The pause lasts longer than the whole clip, so a sound that ended by elapsed time would be
  // gone.
  Wait(5);
  ASSERT_TRUE(sound);
  sound->Reaume();
  EXPECT_NEAR(sound->m_AudioSource->PlayTime(), 2, 0.02);
  Wait(1.2);
  EXPECT_THAT(shell->calls, ElementsAre("ended"));
}

TEST_F(Sounds, ThePitchIsTheTimeScaleAtTheStartButNeverZero) {
  Time::SetScale(2);
  const auto fast = Manager().Play(Clip("fast", 4));
  Time::SetScale(0);
  Manager().Play(Clip("under a popup"), Note("ended"));
  // "fast" keeps the speed it started with, so 1.5 seconds play 3, though the scale is now zero.
  // The other started at zero and still plays through.
  Wait(1.5);
  EXPECT_NEAR(fast->m_AudioSource->PlayTime(), 3, 0.05);
  EXPECT_THAT(Audible(), ElementsAre("fast"));
  Time::SetScale(1);
  Wait(0.2);
  EXPECT_THAT(shell->calls, ElementsAre("ended"));
}

TEST_F(Sounds, CopiesAreLimitedByClipAndStoppedByName) {
  const AudioClip pop = Clip("pop");
  for (const char* name : {"1", "2", "3"}) Manager().Play(pop, Note(name));
  Manager().Play(Clip("pop"), Note("namesake"));
  // Room is made for the new copy: "1" and "2" stop and "3" stays. The namesake is another clip
  // and is not counted.
  Manager().PlayByMaxCount(pop, 2);
  Step();
  EXPECT_THAT(shell->TakeCalls(), ElementsAre("2", "1"));
  // With false, "3" stops while "namesake" plays on; with true, nothing of that name is left.
  Manager().StopSoundByName("pop", false);
  Step();
  EXPECT_THAT(shell->TakeCalls(), ElementsAre("3"));
  Manager().StopSoundByName("pop", true);
  Step();
  EXPECT_THAT(Audible(), IsEmpty());
}

TEST_F(Sounds, OneTrackOfMusicLoopsAndTheSettingOnlyBarsNewOnes) {
  Manager().arBGM = {Clip("fun"), Clip("excited"), Clip("urgent"), Clip("calm")};
  Manager().PlayBGM(BGM_Type::Fun);
  Manager().PlayBGM(BGM_Type::Calm);
  // End has no track and leaves Calm playing. The wait of three seconds outlasts the one-second
  // clip, so it must be looping.
  Manager().PlayBGM(BGM_Type::End);
  SettingManager::Instance().Info.IsPlayBGM = false;
  Manager().PlayRandomBGM();
  Wait(3);
  EXPECT_THAT(Audible(), ElementsAre("calm"));
  EXPECT_FLOAT_EQ(Manager().CurBGM->m_AudioSource->Volume(), 0.15);
  Manager().StopAllSound();
  Step();
  Manager().StopBGM();
  EXPECT_THAT(Audible(), IsEmpty());
}

TEST_F(Sounds, TheAppsOwnAreFoundByNameAndAMissingOneIsLoggedOnce) {
  files::MakeFolders(resources + "/sounds/common");
  test::Ffmpeg("-f lavfi -i sine=d=0.5", resources + "/sounds/common/Try again_M.mp3");
  EXPECT_EQ(Sound("common/Try again_M").Name(), "Try again_M");
  EXPECT_EQ(Sound("common/Try again_M"), Sound("common/Try again_M"));
  EXPECT_FALSE(Sound("common/nope"));
  EXPECT_FALSE(Sound("common/nope"));
  EXPECT_EQ(Log(), "Missing sound: common/nope\n");
}

}  // namespace
}  // namespace lyrabee::Container
