#pragma once

#include <array>
#include <vector>

#include "engine/ease.h"
#include "engine/widgets/label.h"
#include "platform/audio_clip.h"

namespace lyrabee::StoryBook {

/// A line's score runs to 100; from here on it was read well.
inline constexpr int kGoodScore = 50;

enum class StoryBook_Feedback_Type { Happy, Joy, Sad, End };

/// The burst that answers a recorded line, with a word of praise or comfort that is both shown and spoken.
class StoryBook_Feedback : public Component {
 public:
  struct Burst {
    Ref<Node> objFeedback;
    Ref<Label> txtFeedback;
    /// A clip's name, up to its first "_", is what it says.
    std::vector<AudioClip> arSound;
  };
  struct Setup {
    /// By type.
    std::array<Burst, static_cast<int>(StoryBook_Feedback_Type::End)> arFeedback;
  };

  explicit StoryBook_Feedback(Setup setup) : ui_(std::move(setup)) {}

  static StoryBook_Feedback_Type GetFeedbackType_ByScore(int score);
  /// `onFinish` runs when it has faded, after 1.5 s.
  void ShowFeedback(int score, Action<> onFinish);

 private:
  const Burst& BurstOf(StoryBook_Feedback_Type type) const { return ui_.arFeedback[static_cast<int>(type)]; }
  AudioClip GetRandomFeedbackSound(StoryBook_Feedback_Type type) const;
  void SetFeedbackText_ByClip(StoryBook_Feedback_Type type, const AudioClip& clip) const;
  Routine CoShowFeedback(Action<> onFinish);

  Setup ui_;
};

/// Scales a node through `scales`, a tenth of a second each, after `delay`.
void Wobble(Node& node, const std::vector<Vec2>& scales, double delay, Ease ease);

}  // namespace lyrabee::StoryBook
