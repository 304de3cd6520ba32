#pragma once

#include <vector>

#include "core/content/lesson_data.h"

// The questions of one run of a stage. A lesson that has fewer than the stage would like gives fewer.
namespace lyrabee {

/// What tells one sound or word stage's questions from another's.
struct WordStageRules {
  int questions = 5;
  /// The pictures to choose from, the right one included.
  int choices = 3;
  /// From lesson 3 on, the lesson studied before lends its words as distractors.
  bool recalls_previous_lesson = true;
};

struct WordStageData {
  /// Draws afresh. `before` may be null. False when there are too few words to make a question.
  [[nodiscard]] bool Draw(const Container::LessonData& lesson, const Container::LessonData* before);

  int QuestionCount() const { return static_cast<int>(mixNum.size()); }
  const Container::WordData& Question(int level) const { return selectWords.at(mixNum.at(level)); }
  /// The words to choose from: the question's at `answerNum`, and a different distractor in each other place.
  std::vector<Container::WordData> DrawChoices(int level, int answerNum) const;

  WordStageRules rules;
  /// The pool of distractors.
  std::vector<Container::WordData> beforeWords;
  std::vector<Container::WordData> selectWords;
  std::vector<Container::WordData> wordList;
  /// The order of asking, as places in `selectWords`.
  std::vector<int> mixNum;
};

struct SentenceStageData {
  static constexpr int kQuestions = 3;

  /// Draws afresh. False when the lesson has no sentence that can be played.
  [[nodiscard]] bool Draw(const Container::LessonData& lesson);

  int QuestionCount() const { return static_cast<int>(mixSentence.size()); }

  std::vector<Container::SentenceData> selectSentence;
  std::vector<Container::SentenceData> sentenceList;
  /// `selectSentence` in the order of asking.
  std::vector<Container::SentenceData> mixSentence;
};

}  // namespace lyrabee
