#pragma once

#include <vector>

#include "engine/node.h"
#include "platform/audio_clip.h"
#include "shell/overlay/overlay_types.h"

namespace lyrabee {
class Label;
}

namespace lyrabee::Container {

/// The fireworks at the end of a stage or an activity.
class CommonUI_Feedback_Complete : public Component {
 public:
  /// Each action plays one particle system.
  using Design = std::vector<Action<>>;

  struct Setup {
    std::vector<Design> arParticlesTypes;
    AudioClip acComplete;
  };
  explicit CommonUI_Feedback_Complete(Setup setup) : ui_(std::move(setup)) {}

  void Show(Action<> callback);

 protected:
  void OnDisable() override { running_ = 0; }

 private:
  Routine CoBurst(Action<> callback);

  Setup ui_;
  int running_ = 0;
};

/// What the overlay says to an answer. It takes no presses, and two feedbacks that overlap both call back.
class CommonUI_Feedback : public Component {
 public:
  struct Setup {
    /// Holds the two pieces that carry words.
    Ref<Node> objPlace;
    Ref<Node> objTryAgain;
    std::vector<AudioClip> arTryAgainSound;
    Ref<Label> Txt_Worng;
    Ref<Node> objRight;
    Ref<Label> txtRight;
    Ref<CommonUI_Feedback_Complete> objComplete;
  };
  explicit CommonUI_Feedback(Setup setup) : ui_(std::move(setup)) {}

  void ShowFeedback(FeedbackType type, Action<> callback = {});
  /// Where praise and "try again" appear, for an activity that has a face or a picture in the middle.
  void PlaceWords(Vec2 position, float scale = 1);
  /// Ends what is running, without its action, and brings the words back to the middle.
  void Hide();

 private:
  Routine CoTryAgain(Action<> callback);
  Routine CoRight(Action<> callback);

  Setup ui_;
};

}  // namespace lyrabee::Container
