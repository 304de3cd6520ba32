#pragma once

#include "core/content/lesson_data.h"

namespace lyrabee::ListenAndChoose {

using Container::WordData;

/// Builds a game's questions. No word is asked again before every word of the lesson has had its turn.
class WordDataManager {
 public:
  explicit WordDataManager(int choices) : _maxWordCount(choices) {}

  /// Draws the next question from a lesson that has words. A short lesson gives fewer choices.
  void InitWord(const Container::LessonData& lesson);
  /// Makes all words due again.
  void ClearTrueList() { _trueWordList.clear(); }

  int WordCount() const { return static_cast<int>(_wordDataList.size()); }
  const WordData& GetWord(int number) const { return _wordDataList.at(number); }
  const WordData& TrueWord() const { return GetWord(_trueWordNumber); }
  int TrueWordNumber() const { return _trueWordNumber; }

 private:
  int _maxWordCount;
  /// The words that have not been asked yet.
  std::vector<WordData> _trueWordList;
  /// The choices, as they stand on the screen.
  std::vector<WordData> _wordDataList;
  int _trueWordNumber = 0;
};

}  // namespace lyrabee::ListenAndChoose
