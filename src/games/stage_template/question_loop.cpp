/*
 * Asks levels 0 to `question_count_` - 1 in a first pass, then cycles through the missed ones;
 * `isReplayCheck` tells the two passes apart.
 */
#include "games/stage_template/question_loop.h"

namespace lyrabee {

void QuestionLoop::Reset(int question_count) {
  question_count_ = question_count;
  gameLevel = 0;
  isReplayCheck = false;
  rePlayGameLevels.clear();
  if (kind_ == Kind::kWords) rePlayCount = 0;
}

int QuestionLoop::Select() {
  if (isReplayCheck) {
    // A miss moves the place on and a right answer erases an entry, so the place can pass the end.
    // With levels {1, 3}, missing 1 and then getting 3 right leaves {1} and place 1, which wraps
    // to 0.
    if (rePlayCount >= std::ssize(rePlayGameLevels)) rePlayCount = 0;
    gameLevel = rePlayGameLevels.at(rePlayCount);
  }
  return gameLevel;
}

void QuestionLoop::Judge(bool right) {
  // A sentence's first miss sets this; its second finds it set, clears it and falls through to be
  // queued.
  questionCheck = kind_ == Kind::kSentences && !right && !questionCheck;
  if (right) {
    std::erase(rePlayGameLevels, gameLevel);
  } else if (questionCheck) {
    return;
  } else if (isReplayCheck) {
    ++rePlayCount;
  } else {
    rePlayGameLevels.push_back(gameLevel);
  }
}

void QuestionLoop::Advance() {
  if (questionCheck) return;
  if (++gameLevel >= question_count_) isReplayCheck = true;
}

bool QuestionLoop::IsLastQuestion() const {
  if (isReplayCheck) return rePlayGameLevels.size() == 1;
  return gameLevel == question_count_ - 1 && rePlayGameLevels.empty();
}

}  // namespace lyrabee
