#pragma once

#include <algorithm>

#include "core/account/lesson_manager.h"
#include "engine/widgets/button.h"
#include "games/ski/ski_manager.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::gameSki {

using Container::FeedbackType;

inline constexpr int kHeartsPerWord = 2;
inline constexpr int kHeartsPerSentence = 1;
/// Choices come and go in this time.
inline constexpr double kFadeSeconds = 0.2;

inline Container::CommonUI& Overlay() { return Container::CommonUI::Instance(); }
inline Container::LessonManager& Flow() { return Container::LessonManager::Instance(); }

/// Shows the node and fades it in from nothing.
Tween FadeIn(Node& node);

/// The current question waits until the others have been asked.
template <class Question>
void PutOff(std::vector<Question>& questions) {
  std::ranges::rotate(questions, questions.begin() + 1);
}

/// What the manager asks of a stage. It sits on the stage's root, which is hidden until it is set.
class SkiStage : public Component {
 public:
  /// Prepares the current question, and before it a new run if none is under way.
  void fn_setStage();
  /// Asks the prepared question.
  virtual void fn_play() = 0;

  Ref<gameSkiManager> gm;
  /// Null in the stage whose question is read.
  Ref<Button> btnListen;
  /// Where praise and "try again" appear, and how large.
  Vec2 feedback_place;
  float feedback_scale = 1;

 protected:
  /// Resets the stage and draws its questions.
  virtual void fn_init() = 0;
  virtual void SetQuestion() = 0;

  static bool checkHeart() { return Overlay().GetCurHeart() > 0; }
  /// The two ends of the sound and the word stage: end screen, score and result.
  Routine CoWin();
  Routine CoLose();

  bool isInit = false;
};

}  // namespace lyrabee::gameSki
