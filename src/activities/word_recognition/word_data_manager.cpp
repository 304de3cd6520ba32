/*
 * Draws a word not yet asked, mixes it in among other words of the lesson, and crosses it off.
 */
#include "activities/word_recognition/word_data_manager.h"

#include "engine/random.h"

namespace lyrabee::ListenAndChoose {

void WordDataManager::InitWord(const Container::LessonData& lesson) {
  if (_trueWordList.empty()) _trueWordList = lesson.WordList;
  const auto drawn = _trueWordList.begin() + Random::Range(0, static_cast<int>(_trueWordList.size()));

  _wordDataList = lesson.GetRandomWordList(_maxWordCount - 1, drawn->Index);
  // With two other words the result is 0, 1 or 2, so the true word can also stand last.
  _trueWordNumber = Random::Range(0, WordCount() + 1);
  _wordDataList.insert(_wordDataList.begin() + _trueWordNumber, *drawn);
  // Comes last, because erasing ends the iterator that the lines above read from.
  _trueWordList.erase(drawn);
}

}  // namespace lyrabee::ListenAndChoose
