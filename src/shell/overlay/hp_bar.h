#pragma once

#include <array>

#include "engine/node.h"
#include "platform/audio_clip.h"

namespace lyrabee {
class Label;
}

namespace lyrabee::Container {

/// A game's hearts, and its running score.
class CommonUI_HPBar : public Component {
 public:
  static constexpr int MAX_HEART_COUNT = 6;

  struct Setup {
    Ref<Label> txtScore;
    std::array<Ref<Node>, MAX_HEART_COUNT> arHearts;
    AudioClip acLoss;
    /// For effects: told of each heart that goes out, and of each change of the score.
    Action<Node&> on_heart_lost;
    Action<> on_score_changed;
  };
  explicit CommonUI_HPBar(Setup setup) : ui_(std::move(setup)) {}

  /// Also refills the hearts.
  void Show();
  void Hide() { SetActive(false); }
  void ResetHeart();
  void SubHeart(int subCount);
  bool IsFull() const { return CurHeart == MAX_HEART_COUNT; }
  void SetScoreText(int score);

  /// May drop below 0.
  int CurHeart = MAX_HEART_COUNT;

 private:
  Setup ui_;
};

}  // namespace lyrabee::Container
