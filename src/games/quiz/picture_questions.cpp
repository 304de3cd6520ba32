/*
 * Draws the picture questions of a lesson and keeps the list of those still open. SetQuestion
 * makes one question for each entry of the word list; the questions share a pool, from which each
 * removes its true word, so no entry is asked twice. Question list and position list run in
 * parallel and must change together.
 */
#include "games/quiz/picture_questions.h"

#include <algorithm>

#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "engine/random.h"
#include "shell/widgets/shuffle_utill.h"

namespace lyrabee::Quiz {
namespace {

using Container::WordData;

constexpr int kFirstLessonToRecall = 3;
constexpr int kShipLooks = 2;

}  // namespace

// The pool must not be empty. When the lesson before joins in, the list can grow past
// maxWordDataCount, but the true word still gets a number below that count: with 3 pictures and 8
// words it sits at 0, 1 or 2, so the first three include it.
Question::Question(int maxWordDataCount, WordPool& pool, const Container::LessonData& lesson,
                   const Container::LessonData* before) {
  const auto picked = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
  _trueWord = *picked;
  pool.erase(picked);

  _wordDataList = lesson.GetRandomWordList(maxWordDataCount - 1, _trueWord.Index);
  if (before) {
    // A word of the lesson before that reads like one already here would be a second right picture.
    for (const WordData& word : before->WordList) {
      const auto same = [&word](const WordData& other) { return other.Word == word.Word; };
      if (word.Word != _trueWord.Word && std::ranges::none_of(_wordDataList, same))
        _wordDataList.push_back(word);
    }
    // Mixes before the true word goes in; a later shuffle would make _trueWordNumber wrong.
    ShuffleUtill::ShuffleList(_wordDataList);
  }
  // The cap keeps the insertion inside the list when there are fewer other words than asked for.
  _trueWordNumber = std::min(Random::Range(0, maxWordDataCount), static_cast<int>(_wordDataList.size()));
  _wordDataList.insert(_wordDataList.begin() + _trueWordNumber, _trueWord);
  for (int i = 0; i < maxWordDataCount; ++i) {
    _spaceShipSpriteList.push_back("SpaceShip0" + std::to_string(Random::Range(0, kShipLooks)));
  }
}

bool QuestionManager::SetQuestion() {
  // Questions left from an earlier showing are kept, so a stage shown again goes on with them.
  if (!_questionList.empty()) return true;
  const auto lesson = Container::DataManager::Instance().GetCurLessonData();
  if (!lesson || std::ssize(lesson->WordList) < kFewestWords || sets_.empty()) return false;

  std::shared_ptr<Container::LessonData> before;
  if (Container::LessonManager::Instance().CurLesson >= kFirstLessonToRecall) {
    before = Container::DataManager::Instance().GetBeforeLessonData();
  }
  WordPool pool = lesson->WordList;
  // Fixed before the loop because the pool shrinks with each question; testing its live size would
  // end a lesson of 6 words after 3 questions.
  const int count = static_cast<int>(pool.size());
  _positionItems.clear();
  for (int i = 0; i < count; ++i) {
    _questionList.emplace_back(kItemCount, pool, *lesson, before.get());
    const int set =
        placing_ == Placing::kInTurn ? i % std::ssize(sets_) : Random::Range(0, std::ssize(sets_));
    _positionItems.push_back(sets_[set]);
  }
  drawn_ = _questionList;
  _currentquestion = 0;
  return true;
}

void QuestionManager::RemoveQuestion(int questionNumber) {
  if (questionNumber < 0 || questionNumber >= QuestionCount()) return;
  // The cursor stays put, so the following question moves up under it. If the last one goes,
  // Currentquestion wraps to 0.
  _questionList.erase(_questionList.begin() + questionNumber);
  _positionItems.erase(_positionItems.begin() + questionNumber);
}

void QuestionManager::ClearQuestion() {
  _questionList.clear();
  _positionItems.clear();
  _currentquestion = 0;
}

int QuestionManager::Currentquestion() {
  if (_currentquestion >= QuestionCount()) _currentquestion = 0;
  return _currentquestion;
}

}  // namespace lyrabee::Quiz
