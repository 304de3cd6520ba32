#pragma once

#include "engine/node.h"

namespace lyrabee {
class AudioSource;
}

namespace lyrabee::Container {

class Container_First : public Component {
 protected:
  void OnStart() override;
};

class Container_Init : public Component {
 protected:
  void OnStart() override;
};

/// The start scene: title, guide page, and on the first launch consent and onboarding. Then it opens a
/// session, and signs in again if the device may.
class Container_Start : public Component {
 public:
  struct Setup {
    Ref<Node> Obj_Title;
    Ref<Node> Obj_ARGuide;
    /// Builds the onboarding pages, which hide their node when they are closed.
    Template objSplash;
    Ref<AudioSource> music;
  };
  explicit Container_Start(Setup setup) : ui_(std::move(setup)) {}

  void OnClick_Next() { ui_.Obj_ARGuide->SetActive(false); }

 protected:
  void OnStart() override;

 private:
  Routine CoStart();
  Routine CoShowGuide();
  Routine CoAskPushConsent();
  Routine CoShowOnboarding();
  void Finish();
  void SessonStart_Success();
  void SessonStart_Fail();

  Setup ui_;
  bool IsDone = false;
  bool consent_answered_ = false;
};

}  // namespace lyrabee::Container
