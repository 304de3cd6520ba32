/*
 * Fills a run's record from a lesson. For words, `mixNum` shuffles places in `selectWords`, so
 * `Question` looks up twice.
 */
#include "games/stage_template/stage_data.h"

#include "shell/widgets/game_content.h"

namespace lyrabee {

bool WordStageData::Draw(const Container::LessonData& lesson, const Container::LessonData* before) {
  wordList = lesson.WordList;
  beforeWords.clear();
  if (before) beforeWords = before->WordList;
  beforeWords.insert(beforeWords.end(), wordList.begin(), wordList.end());

  selectWords = DrawSome(wordList, rules.questions);
  mixNum = DrawOrder(static_cast<int>(selectWords.size()));
  // Three choices take three different words, so a lesson with two is refused, though the lists
  // are filled by then.
  return CountDifferentWords(wordList) >= rules.choices;
}

std::vector<Container::WordData> WordStageData::DrawChoices(int level, int answerNum) const {
  auto choices = DrawDistractors(beforeWords, Question(level), rules.choices - 1);
  // With three choices there are two distractors; an `answerNum` of 1 puts the answer between
  // them, and it may not exceed 2.
  choices.insert(choices.begin() + answerNum, Question(level));
  return choices;
}

bool SentenceStageData::Draw(const Container::LessonData& lesson) {
  sentenceList = PlayableSentences(lesson);
  selectSentence = DrawSome(sentenceList, kQuestions);
  mixSentence = DrawSome(selectSentence, kQuestions);
  return !mixSentence.empty();
}

}  // namespace lyrabee
