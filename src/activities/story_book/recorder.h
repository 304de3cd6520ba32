#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/story_book/feedback.h"
#include "shell/overlay/panels.h"

namespace lyrabee::StoryBook {

/// What one try at a line comes to.
struct Verdict {
  int score = 0;
  bool earns_point = false;
  bool try_again = false;

  bool operator==(const Verdict&) const = default;
};

/// `heard` is the scorer's answer, from 0 to 1, if it gave one. A line that scores nothing gets a second try,
/// at which a short one always passes: two words give the scorer little to go on.
Verdict JudgeTry(std::optional<float> heard, int word_count, bool is_second_try);

/// The popup that counts down, records one line for as long as the story's voice took, and has it scored.
class StoryBook_Record : public UIPanelObject {
 public:
  struct Setup {
    /// The body that slides in from above, to where it stands now.
    Ref<Node> objPopup;
    Ref<Node> objMic;
    Ref<Label> txtCount;
    /// Greys the popup out until the count begins.
    Ref<Node> objGray;
    /// The level bars, each from the centre outwards.
    std::vector<Ref<Node>> Spectrum_Left;
    std::vector<Ref<Node>> Spectrum_Right;
    Ref<StoryBook_Feedback> popupFeedback;
    AudioClip acRecordBeep;
  };

  explicit StoryBook_Record(Setup setup);

  void Init() override;
  using UIPanelObject::Show;
  /// Slides in for a line's first try.
  void Show(const std::string& talk, float voice_seconds);
  /// Asked for while the popup slides in, it starts when that has arrived.
  void StartRecord() { StartRoutine(CoRecord()); }
  /// Slides out, unless it is sliding already.
  void Hide() override;

  /// Once for each line, with its recording (none if nothing was heard) and its score.
  Action<const AudioClip&, int> OnFinish;

 protected:
  void OnDisable() override { IsMotion = false; }
  void OnDestroy() override;

 private:
  Routine CoShowMotion();
  Routine CoHideMotion();
  Routine CoRecord();
  Routine CoCountDown();
  Routine CoScore();
  void ShowLevel(float level) const;
  void OnScored(std::optional<float> heard);
  void Conclude(Verdict verdict, bool recognised);

  Setup ui_;
  float oriPos_Y;
  bool IsMotion = false;
  int TryCount = 0;
  std::string stTalk;
  int TalkLen = 0;
  float record_time = 0;
  AudioClip recording_;
};

}  // namespace lyrabee::StoryBook
