#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "core/content/lesson_data.h"

// The questions of a sound or word stage: one for each word of the lesson, each with three pictures, one of
// which is the word's. Missed questions come back after the others, with the same pictures in the same
// places, until each has been answered right.
namespace lyrabee::Quiz {

/// A question has this many pictures to choose from.
inline constexpr int kItemCount = 3;
/// A lesson with fewer words cannot make a question.
inline constexpr int kFewestWords = 3;

/// The pool of true words that a question set draws from, one word for each question.
using WordPool = std::vector<Container::WordData>;

class Question {
 public:
  /// Draws the true word out of `pool`, and two other pictures.
  Question(int maxWordDataCount, WordPool& pool, const Container::LessonData& lesson,
           const Container::LessonData* before);

  const Container::WordData& TrueWord() const { return _trueWord; }
  int TrueWordNumber() const { return _trueWordNumber; }
  const Container::WordData& GetWord(int number) const { return _wordDataList.at(number); }
  bool CompareData(int selectedObjectNumber) const { return selectedObjectNumber == _trueWordNumber; }

  /// The space game's ships: "SpaceShip0" followed by 0 or 1, one for each item.
  const std::string& GetShipSpriteNumber(int itemNumber) const { return _spaceShipSpriteList.at(itemNumber); }

 private:
  std::vector<Container::WordData> _wordDataList;
  Container::WordData _trueWord;
  int _trueWordNumber = 0;
  std::vector<std::string> _spaceShipSpriteList;
};

/// The points at which a question's three items stand.
struct PositionItem {
  std::vector<Vec2> _position;

  Vec2 GetPosition(int number) const { return _position.at(number % _position.size()); }
};

/// The question list of a stage, its cursor and the position set of each question.
class QuestionManager {
 public:
  /// How a question's position set is chosen from the stage's sets.
  enum class Placing {
    /// Set i for question i, or i mod count when there are fewer sets than questions.
    kInTurn,
    /// Any set, repeats allowed.
    kAtRandom,
  };

  QuestionManager(std::vector<PositionItem> sets, Placing placing)
      : sets_(std::move(sets)), placing_(placing) {}

  /// Draws a new list when the list is empty. False when the lesson is too thin for questions.
  [[nodiscard]] bool SetQuestion();
  void RemoveQuestion(int questionNumber);
  /// Empties the list, so that the next showing draws anew.
  void ClearQuestion();

  /// Wraps to 0 past the end.
  int Currentquestion();
  void SetCurrentquestion(int value) { _currentquestion = value; }
  int QuestionCount() const { return static_cast<int>(_questionList.size()); }
  const Question& GetQuestion(int questionNumber) const { return _questionList.at(questionNumber); }
  const Question& GetCurrentQuestion() { return GetQuestion(Currentquestion()); }
  const PositionItem& GetPositionData(int questionNumber) const { return _positionItems.at(questionNumber); }
  /// A copy of the list as it was drawn, for the scenes that show every question at the end.
  const std::vector<Question>& DrawnList() const { return drawn_; }

 private:
  std::vector<PositionItem> sets_;
  Placing placing_;
  std::vector<Question> _questionList;
  std::vector<Question> drawn_;
  std::vector<PositionItem> _positionItems;
  int _currentquestion = 0;
};

}  // namespace lyrabee::Quiz
