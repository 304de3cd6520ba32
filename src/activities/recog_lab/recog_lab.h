#pragma once

#include "engine/node.h"
#include "platform/audio_clip.h"

// A developer's lab for the speech scorer, opened from the debug launcher.

namespace lyrabee {

class Button;
class Label;

/// Keeps the scorer running for as long as the scene stands.
class RecogTest : public Component {
 protected:
  void OnStart() override;
  void OnDestroy() override;
};

/// One row: records its word, has it scored, and plays it back.
class RecogSampleItem : public Component {
 public:
  struct Setup {
    Ref<Button> btnRec;
    Ref<Button> btnRecStop;
    Ref<Button> btnPlay;
    Ref<Label> txtWord;
    Ref<Label> txtScore;
  };
  explicit RecogSampleItem(Setup setup) : ui_(std::move(setup)) {}

  void OnStartRecord();
  void OnStopRecord();
  void OnPlayRecord();

 protected:
  void OnAttach() override;
  void OnDestroy() override;

 private:
  void SetRecording(bool recording);
  void SetPlaying(bool playing);
  void ShowScore(float score);

  Setup ui_;
  AudioClip RecordClip;
  bool IsRecording = false;
  Tween time_limit_;
};

/// Calls the native bridge with no method, to see that it survives that.
class PluginTest : public Component {
 public:
  void OnClickedPluginCall();
};

/// Marks the lab's place for sharing, which needs no work of its own: the bridge does all of it.
class ShareManager : public Component {};

}  // namespace lyrabee
