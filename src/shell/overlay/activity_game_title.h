#pragma once

#include <array>

#include "core/account/global.h"
#include "engine/node.h"
#include "platform/audio_clip.h"

namespace lyrabee {
namespace Container {
class SoundObject;
}

/// The card that announces a game's stage. Showing it is also what starts the stage on the server.
class ActivityGameTitle : public Component {
 public:
  struct Setup {
    Ref<Node> ImgStage;
    std::array<Ref<Node>, GLOBAL::GAME_STAGE_COUNT> arStageNum;
    AudioClip acTitle;
    std::array<AudioClip, GLOBAL::GAME_STAGE_COUNT> arStage;
  };
  explicit ActivityGameTitle(Setup setup) : ui_(std::move(setup)) {}

  void Init();
  /// `stage` is 1, 2 or 3. `onfinish` runs when the card has gone, and never if the server refuses.
  void Show(int stage, Action<> onfinish);
  void SetAlpha(float alpha) { GetNode().SetAlpha(alpha); }
  /// Works from the end of the fade-in until the last voice has ended.
  void SkipTitle();

 private:
  Routine CoShowTitle(int stage);
  Routine CoHideTitle();
  Routine CoSay(AudioClip voice);
  void DropIn(Node& picture, Action<> then);

  Setup ui_;
  Tween CurTitleTween;
  Ref<Container::SoundObject> CurTitleSound;
  bool IsShowTitle = false;
  bool IsHiding = false;
  Action<> OnFinish;
};

/// The card that every game uses, hidden until `Show`. It takes no presses.
Placed<ActivityGameTitle> AddActivityGameTitle(Node& parent);

}  // namespace lyrabee
