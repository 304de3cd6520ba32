#pragma once

#include "engine/node.h"

namespace lyrabee {
class AudioSource;
class Label;
}  // namespace lyrabee

namespace lyrabee::Container {

/// The load scene, after a sign-in: study record, built-in tables, avatars and their pictures. It goes on to
/// the main scene when there is just one avatar, and to the profile scene otherwise.
class Container_Load : public Component {
 public:
  struct Setup {
    Ref<Label> txtLoadLog;
    Ref<AudioSource> music;
  };
  explicit Container_Load(Setup setup) : ui_(std::move(setup)) {}

 protected:
  void OnStart() override;

 private:
  enum class LoadState { Account, PhonemeData, FeedbackData, LessonData };

  void OnStudyList();
  Routine CoLoadData();
  void Load(LoadState state);
  void LoadAvatar();
  void LoadAvatar_Success() { StartRoutine(CoLoadProfile()); }
  /// This scene has no controls, so a refused list must lead somewhere.
  void LoadAvatar_Fail();
  Routine CoLoadProfile();
  void Finish();

  Setup ui_;
};

}  // namespace lyrabee::Container
