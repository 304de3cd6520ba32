#pragma once

#include <vector>

namespace lyrabee {

/// The order in which a stage asks: every question once, then the missed ones in turn until each has been
/// answered right. For each question call `Select`, then `Judge`, then `Advance`.
class QuestionLoop {
 public:
  enum class Kind {
    kWords,
    /// A first miss asks the same sentence again at once; only the second puts it off until later.
    kSentences,
  };

  explicit QuestionLoop(Kind kind) : kind_(kind) {}

  /// Begins a run. A sentence stage carries a pending second try, and its place in the replay, over into it.
  void Reset(int question_count);
  /// The level to ask, from 0.
  int Select();
  void Judge(bool right);
  void Advance();

  Kind GetKind() const { return kind_; }
  int QuestionCount() const { return question_count_; }
  bool IsReplaying() const { return isReplayCheck; }
  /// Nothing is left to ask.
  bool IsCleared() const { return isReplayCheck && rePlayGameLevels.empty(); }
  /// A right answer to the selected question would clear the stage.
  bool IsLastQuestion() const;

 private:
  Kind kind_;
  int question_count_ = 0;
  int gameLevel = 0;
  bool isReplayCheck = false;
  /// The missed levels, in the order missed, and the place among them of the one being asked again.
  std::vector<int> rePlayGameLevels;
  int rePlayCount = 0;
  /// The sentence has been missed once.
  bool questionCheck = false;
};

}  // namespace lyrabee
